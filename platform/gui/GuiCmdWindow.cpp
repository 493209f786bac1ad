/*
 * Holds the window's menus, tools and status fields as plain data, found by command id, beside an
 * optional native peer. Setters change the data first and tell the peer only the id, so everything
 * also works before show or without a back end. The constructor registers the window with the
 * dispatcher and the destructor removes it, which decides whether events for it are still
 * delivered. Commands and keys go on to the application unless a subclass overrides the hooks.
 */
#include "GuiCmdWindow.h"

#include "GuiApp.h"
#include "GuiBackend.h"
#include "GuiCanvasPane.h"

GuiCmdWindow::GuiCmdWindow(const char* title, int width, int height)
    : title_(title ? title : ""), width_(width), height_(height)
{
    guiRegisterWindow(this);
}

GuiCmdWindow::~GuiCmdWindow()
{
    // Unregistering comes first: events posted or still queued for this window are dropped from
    // here on, while the rest is torn down. The native window then closes before the pane is
    // destroyed.
    guiUnregisterWindow(this);
    if (GuiApp* app = guiTheApp())
        app->forgetWindow(this);
    closeNative();
    pane_.reset();
    if (ownsInfo_)
        delete info_;
}

void GuiCmdWindow::addMenuBar(const std::vector<GuiMenuItem>& menus)
{
    menus_ = menus;
    hasMenuBar_ = true;
}

void GuiCmdWindow::addToolBar(const std::vector<GuiToolItem>& items)
{
    tools_ = items;
    hasToolBar_ = true;
}

void GuiCmdWindow::addCanvasPane(GuiCanvasPane* pane)
{
    pane_.reset(pane);
    if (pane_)
        pane_->attach(this);
}

void GuiCmdWindow::addStatusBar(const std::vector<GuiStatusField>& fields)
{
    status_ = fields;
    hasStatusBar_ = true;
}

void GuiCmdWindow::show()
{
    // shown_ stays set after closeNative, so a closed window cannot be shown again.
    if (shown_)
        return;
    shown_ = true;
    // A pane without a size yet takes the window's, so it has a surface before the first resize
    // event.
    if (pane_ && pane_->width() == 0 && pane_->height() == 0)
        pane_->setSize(width_, height_);
    if (GuiBackend* b = guiBackend())
        peer_ = b->openWindow(*this);
}

void GuiCmdWindow::closeNative()
{
    if (peer_) {
        // Moving the peer out first makes peer() null while close() runs, so a nested closeNative
        // does nothing. The peer is destroyed at the end of this block.
        std::unique_ptr<GuiWindowPeer> peer = std::move(peer_);
        peer->close();
    }
}

void GuiCmdWindow::windowCommand(int id, int value, int kind)
{
    if (GuiApp* app = guiTheApp())
        app->appCommand(this, id, value, kind);
}

void GuiCmdWindow::keyIn(int key, unsigned modifiers)
{
    if (GuiApp* app = guiTheApp())
        app->keyIn(this, key, modifiers);
}

// The search does not stop at the first match, because a menu entry and a toolbar button may share
// an id: with both present, f runs twice and the result is 2. Menus are searched two levels deep,
// then tools, then status fields. f gets references and may change the control.
template <class F> int GuiCmdWindow::forEachControl(int id, F f)
{
    int n = 0;
    for (GuiMenuItem& top : menus_) {
        if (top.id == id) {
            f(top.label, top.sensitive);
            ++n;
        }
        for (GuiMenuItem& entry : top.entries) {
            if (entry.id == id) {
                f(entry.label, entry.sensitive);
                ++n;
            }
        }
    }
    for (GuiToolItem& item : tools_) {
        if (item.id == id) {
            f(item.title, item.sensitive);
            ++n;
        }
    }
    for (GuiStatusField& field : status_) {
        if (field.id == id) {
            f(field.text, field.sensitive);
            ++n;
        }
    }
    return n;
}

void GuiCmdWindow::setString(int id, const char* text)
{
    const std::string value = text ? text : "";
    bool changed = false;
    forEachControl(id, [&](std::string& t, bool&) {
        if (t != value) {
            t = value;
            changed = true;
        }
    });
    // One notice covers all controls with this id; setting the same text again sends none.
    if (changed && peer_)
        peer_->controlChanged(id);
}

void GuiCmdWindow::setSensitive(int id, bool sensitive)
{
    bool changed = false;
    forEachControl(id, [&](std::string&, bool& s) {
        if (s != sensitive) {
            s = sensitive;
            changed = true;
        }
    });
    if (changed && peer_)
        peer_->controlChanged(id);
}

void GuiCmdWindow::setAlert(int id, bool alert)
{
    bool changed = false;
    for (GuiStatusField& field : status_) {
        if (field.id == id && field.alert != alert) {
            field.alert = alert;
            changed = true;
        }
    }
    if (changed && peer_)
        peer_->controlChanged(id);
}

void GuiCmdWindow::setTitle(const char* title)
{
    title_ = title ? title : "";
    if (peer_)
        peer_->titleChanged();
}

bool GuiCmdWindow::widgetBox(int id, int& x, int& y, int& width, int& height) const
{
    return peer_ && peer_->widgetBox(id, x, y, width, height);
}

std::string GuiCmdWindow::getString(int id) const
{
    std::string out;
    bool found = false;
    const_cast<GuiCmdWindow*>(this)->forEachControl(id, [&](std::string& t, bool&) {
        // The first match wins, even when its text is empty; a menu label thus comes before a
        // button's title.
        if (!found)
            out = t;
        found = true;
    });
    return out;
}

bool GuiCmdWindow::isSensitive(int id) const
{
    bool any = false;
    // One sensitive control is enough, even if others with the same id are not.
    const_cast<GuiCmdWindow*>(this)->forEachControl(id, [&](std::string&, bool& s) { any = any || s; });
    return any;
}

bool GuiCmdWindow::isAlert(int id) const
{
    for (const GuiStatusField& field : status_)
        if (field.id == id && field.alert)
            return true;
    return false;
}

bool GuiCmdWindow::hasControl(int id) const
{
    return const_cast<GuiCmdWindow*>(this)->forEachControl(id, [](std::string&, bool&) {}) > 0;
}

bool GuiCmdWindow::isActiveCommand(int id) const
{
    // Stricter than isSensitive: top menus themselves, text fields and status fields never count,
    // and an insensitive top menu disables its entries.
    for (const GuiMenuItem& top : menus_)
        for (const GuiMenuItem& entry : top.entries)
            if (entry.id == id && entry.sensitive && top.sensitive)
                return true;
    for (const GuiToolItem& item : tools_)
        if (item.kind == GuiToolItem::button && item.id == id && item.sensitive)
            return true;
    return false;
}

void GuiCmdWindow::setWinInfo(GuiAppWinInfo* info, bool owned)
{
    // Passing the current pointer again deletes nothing and only changes who owns it.
    if (ownsInfo_ && info_ != info)
        delete info_;
    info_ = info;
    ownsInfo_ = owned;
}
