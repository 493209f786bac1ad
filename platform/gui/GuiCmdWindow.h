// A command window: a menu bar, a toolbar, one canvas pane and a status bar,
// laid out top to bottom in that order (each optional). Panes are added
// before the window is shown.
//
// Texts are Windows-1252 (a text valid as UTF-8 as a whole is shown as it
// is). Every control carries a command id; a menu entry or toolbar button
// that the user activates arrives in windowCommand(id, 0, kind).
#pragma once

#include <memory>
#include <string>
#include <vector>

class GuiApp;
class GuiCanvasPane;
class GuiWindowPeer;
struct GuiAppWinInfo;

// A menu: a top menu holds entries; an entry holds none.
struct GuiMenuItem {
    std::string label;
    int id = 0;
    bool sensitive = true;
    std::vector<GuiMenuItem> entries;
};

struct GuiToolItem {
    enum Kind { button, text };
    Kind kind = button;
    std::string title;   // a button's title, a text field's text
    std::string tip;     // a button's tool tip
    int id = 0;
    bool sensitive = true;
    int size = 0;        // a text field's width in pixels (0: as its text)
};

struct GuiStatusField {
    std::string text;
    int id = 0;
    int width = 0;       // pixels (at least)
    bool sensitive = true;
    bool alert = false;  // the text shown in red: something the user must know
};

// Where a command came from (the kind argument of windowCommand).
enum : int { GUI_CMD_MENU = 1, GUI_CMD_BUTTON = 2 };

class GuiCmdWindow {
public:
    // A window of that title (Windows-1252) and size in pixels.
    GuiCmdWindow(const char* title, int width, int height);
    GuiCmdWindow(const GuiCmdWindow&) = delete;
    GuiCmdWindow& operator=(const GuiCmdWindow&) = delete;
    virtual ~GuiCmdWindow();

    // Panes. A second pane of a kind replaces the first; the window owns
    // the canvas pane.
    void addMenuBar(const std::vector<GuiMenuItem>& menus);
    void addToolBar(const std::vector<GuiToolItem>& items);
    void addCanvasPane(GuiCanvasPane* pane);
    void addStatusBar(const std::vector<GuiStatusField>& fields);

    // Makes the window appear (once); GuiApp::newAppWindow calls it.
    void show();
    bool isShown() const { return shown_; }

    // Hooks. Every menu and toolbar command arrives in windowCommand; by
    // default it goes to the application's appCommand. Every key arrives in
    // keyIn; by default it goes to the application's keyIn.
    virtual void windowCommand(int id, int value, int kind);
    virtual void keyIn(int key, unsigned modifiers);

    // The text of the control with that command id in whichever pane holds
    // it: a menu entry's label, a button's title, a text field's or a
    // status field's text. Unknown ids are ignored.
    void setString(int id, const char* text);
    void setSensitive(int id, bool sensitive);
    // Whether the status field with that command id shows its text in red.
    // Other ids are ignored.
    void setAlert(int id, bool alert);
    // The window's title (Windows-1252).
    void setTitle(const char* title);

    // Read back (ids unknown: "" and false).
    std::string getString(int id) const;
    bool isSensitive(int id) const;
    bool isAlert(int id) const;
    bool hasControl(int id) const;
    // A command the user can give now: a menu entry or button that exists
    // and is sensitive (and, for an entry, whose top menu is sensitive).
    bool isActiveCommand(int id) const;
    const std::string& title() const { return title_; }
    int initialWidth() const { return width_; }
    int initialHeight() const { return height_; }

    const std::vector<GuiMenuItem>& menus() const { return menus_; }
    const std::vector<GuiToolItem>& toolItems() const { return tools_; }
    const std::vector<GuiStatusField>& statusFields() const { return status_; }
    bool hasMenuBar() const { return hasMenuBar_; }
    bool hasToolBar() const { return hasToolBar_; }
    bool hasStatusBar() const { return hasStatusBar_; }
    GuiCanvasPane* canvasPane() const { return pane_.get(); }

    GuiAppWinInfo* winInfo() const { return info_; }
    void setWinInfo(GuiAppWinInfo* info, bool owned);

    // The window system's side; null while not shown or without a back end.
    GuiWindowPeer* peer() const { return peer_.get(); }
    // Where a toolbar button or top menu (by command id) or the drawing pane
    // (GUI_PANE_ID) lies in the native window; false without one.
    bool widgetBox(int id, int& x, int& y, int& width, int& height) const;
    // Hides the window for good (closing); the object lives on until deleted.
    void closeNative();

private:
    // Calls f(text, sensitive) for every control with that id; returns how
    // many there were.
    template <class F> int forEachControl(int id, F f);

    std::string title_;
    int width_;
    int height_;
    bool shown_ = false;
    bool hasMenuBar_ = false;
    bool hasToolBar_ = false;
    bool hasStatusBar_ = false;
    std::vector<GuiMenuItem> menus_;
    std::vector<GuiToolItem> tools_;
    std::vector<GuiStatusField> status_;
    std::unique_ptr<GuiCanvasPane> pane_;
    std::unique_ptr<GuiWindowPeer> peer_;
    GuiAppWinInfo* info_ = nullptr;
    bool ownsInfo_ = false;
};
