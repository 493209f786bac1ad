/*
 * Runs the kit on GTK 3: it builds windows from their models, runs timers and dialogs, and owns
 * the main loop. Input callbacks turn what GTK reports into GuiEvents and only queue them; one
 * main loop source delivers the queue later, so the program's handlers do not run inside a GTK
 * input signal. In the other direction the model's changes reach the widgets through the peer's
 * methods, which read the current values back from the model. guiMain() has to initialise GTK and
 * install the back end before the application starts.
 */
#include "GuiGtk.h"

#include "GuiApp.h"
#include "GuiBackend.h"
#include "GuiCanvasPane.h"
#include "GuiCmdWindow.h"
#include "GuiDisplayText.h"
#include "GuiKeys.h"
#include "GuiModal.h"
#include "GuiTimer.h"
#include "GuiWait.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// --- event delivery -----------------------------------------------------

guint deliverySource = 0;

gboolean deliverQueued(gpointer)
{
    // Cleared before delivery, because this source ends when the function returns. An event queued
    // while the program handles one, or while a dialog it opened runs its own loop, then finds 0
    // and adds a fresh source; with the old id still set it would wait for a source that is
    // already spent.
    deliverySource = 0;
    guiDeliverQueued();
    return G_SOURCE_REMOVE;
}

// Queues an event from one of GTK's callbacks; the main loop delivers it.
void queueEvent(const GuiEvent& e)
{
    guiQueueEvent(e);
    // One pending source serves a whole burst of events. It runs at default priority, not at the
    // lower idle priority, so queued input is delivered ahead of GTK's redrawing.
    if (deliverySource == 0)
        deliverySource = g_idle_add_full(G_PRIORITY_DEFAULT, deliverQueued, nullptr, nullptr);
}

// The meaning of a, b and c depends on the kind: width and height for a resize, x, y and button
// for the mouse, the id and its origin for a command, and the key code in a for a key.
void queueWindowEvent(GuiEventKind kind, GuiCmdWindow* window, int a = 0, int b = 0, int c = 0,
                      unsigned mods = 0)
{
    GuiEvent e;
    e.kind = kind;
    e.window = window;
    e.a = a;
    e.b = b;
    e.c = c;
    e.mods = mods;
    queueEvent(e);
}

// --- the command window ---------------------------------------------------

const char* cursorName(GuiCursor c)
{
    // These are the CSS cursor names that gdk_cursor_new_from_name() looks up. The arrow leaves
    // the switch and shares "default" with any value not listed.
    switch (c) {
    case GuiCursor::hand: return "pointer";
    case GuiCursor::ibeam: return "text";
    case GuiCursor::cross: return "crosshair";
    case GuiCursor::wait: return "wait";
    case GuiCursor::arrow: break;
    }
    return "default";
}

// The GTK side of one command window. It keeps a reference to the model, so the model has to
// outlive it, and it passes its own address to each signal handler it connects. After close() the
// widget pointers are null and the methods that may still be called test for that.
class GtkWindowPeer : public GuiWindowPeer {
public:
    explicit GtkWindowPeer(GuiCmdWindow& window);
    ~GtkWindowPeer() override;

    void titleChanged() override;
    void controlChanged(int id) override;
    void paneDrawn() override;
    void scrollBarsChanged() override;
    void cursorChanged() override;
    void close() override;
    bool widgetBox(int id, int& x, int& y, int& width, int& height) const override;

    GtkWindow* gtkWindow() const { return GTK_WINDOW(window_); }

private:
    // Tells controlChanged() which GTK setter fits the widget, since a menu item, a tool button
    // and a label each take their text through a different call.
    enum class Kind { menuEntry, topMenu, toolButton, toolText, statusField };
    struct Control {
        Kind kind;
        GtkWidget* widget;
    };

    void buildMenuBar(GtkWidget* box);
    void buildToolBar(GtkWidget* box);
    void buildPane(GtkWidget* box);
    void buildStatusBar(GtkWidget* box);
    void connect(gpointer instance, const char* signal, GCallback callback);

    static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean onKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);
    static gboolean onKeyRelease(GtkWidget*, GdkEventKey* event, gpointer self);
    static void onCommit(GtkIMContext*, const gchar* text, gpointer self);
    static void onMenuActivate(GtkMenuItem* item, gpointer self);
    static void onToolClicked(GtkToolButton* button, gpointer self);
    static gboolean onDraw(GtkWidget* widget, cairo_t* cr, gpointer self);
    static void onSizeAllocate(GtkWidget*, GdkRectangle* allocation, gpointer self);
    static void onRoomAllocate(GtkWidget*, GdkRectangle* allocation, gpointer self);
    static void onRealize(GtkWidget*, gpointer self);
    static gboolean onButtonPress(GtkWidget*, GdkEventButton* event, gpointer self);
    static gboolean onButtonRelease(GtkWidget*, GdkEventButton* event, gpointer self);
    static gboolean onMotion(GtkWidget*, GdkEventMotion* event, gpointer self);
    static gboolean onScroll(GtkWidget*, GdkEventScroll* event, gpointer self);
    static gboolean onFocusIn(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean onFocusOut(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean onChangeValue(GtkRange* range, GtkScrollType scroll, gdouble value, gpointer self);

    GuiCmdWindow& model_;
    // Null means closed; close() and the methods that touch the window test it.
    GtkWidget* window_ = nullptr;
    // Stays null, as do the two bars, when the model has no canvas pane.
    GtkWidget* area_ = nullptr;
    GtkWidget* hbar_ = nullptr;
    GtkWidget* vbar_ = nullptr;
    // A multimap, because a menu entry and a tool button may carry the same id; a change to that
    // id has to reach both widgets.
    std::multimap<int, Control> controls_;
    // Each connected object with its handler id, kept so that close() can undo the connections.
    std::vector<std::pair<gpointer, gulong>> handlers_;
    GtkIMContext* im_ = nullptr;  // dead keys and compose sequences
    unsigned keyState_ = 0;       // modifiers of the key being composed
    // Set by the first size allocation, which sends a resize event even if the size already
    // matches the pane's.
    bool allocated_ = false;
    // True while scrollBarsChanged() adjusts the bars, so that onChangeValue() does not report the
    // program's own change as the user's.
    bool settingBars_ = false;
};

// Connects with this object as the user data and records the handler. A signal connected around
// this method would escape close() and could later call into a destroyed peer.
void GtkWindowPeer::connect(gpointer instance, const char* signal, GCallback callback)
{
    handlers_.emplace_back(instance, g_signal_connect(instance, signal, callback, this));
}

GtkWindowPeer::GtkWindowPeer(GuiCmdWindow& window) : model_(window)
{
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // Takes a reference of the peer's own on top of GTK's, so window_ stays a valid pointer after
    // gtk_widget_destroy() until close() gives it up.
    g_object_ref_sink(window_);
    gtk_window_set_title(GTK_WINDOW(window_), guiToDisplay(model_.title()).c_str());
    gtk_window_set_default_size(GTK_WINDOW(window_), model_.initialWidth(), model_.initialHeight());
    connect(window_, "delete-event", G_CALLBACK(onDelete));
    // Connected handlers run before GtkWindow's own key handling, so Tab
    // reaches the program before GTK's focus moves.
    connect(window_, "key-press-event", G_CALLBACK(onKeyPress));
    connect(window_, "key-release-event", G_CALLBACK(onKeyRelease));
    im_ = gtk_im_context_simple_new();
    connect(im_, "commit", G_CALLBACK(onCommit));

    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(window_), box);
    if (model_.hasMenuBar())
        buildMenuBar(box);
    if (model_.hasToolBar())
        buildToolBar(box);
    if (model_.canvasPane())
        buildPane(box);
    if (model_.hasStatusBar())
        buildStatusBar(box);
    // Everything is connected by now, because showing the window realises and allocates the
    // widgets, and onRealize(), onSizeAllocate() and onRoomAllocate() must see that first round.
    // It also creates the GdkWindow that the input method needs on the next line.
    gtk_widget_show_all(window_);
    gtk_im_context_set_client_window(im_, gtk_widget_get_window(window_));
    gtk_im_context_focus_in(im_);
    if (area_) {
        // gtk_widget_show_all() passed over the bars, so their visibility is taken from the pane
        // here.
        scrollBarsChanged();
        gtk_widget_grab_focus(area_);
    }
}

// Inside a destructor this call resolves to this class's own close(), which does nothing if the
// window was closed before.
GtkWindowPeer::~GtkWindowPeer() { close(); }

// Takes the window down once; a second call returns at the null test. The handlers go first, since
// destroying a window that has the focus can still emit signals, and these must not reach a peer
// that is half dismantled.
void GtkWindowPeer::close()
{
    if (!window_)
        return;
    // The connected objects are all still alive at this point: the widgets belong to the window
    // and im_ is released only below. Moving this loop after either release would touch freed
    // objects.
    for (auto& h : handlers_)
        if (g_signal_handler_is_connected(h.first, h.second))
            g_signal_handler_disconnect(h.first, h.second);
    handlers_.clear();
    gtk_im_context_set_client_window(im_, nullptr);
    g_object_unref(im_);
    im_ = nullptr;
    gtk_widget_destroy(window_);
    g_object_unref(window_);
    window_ = nullptr;
    area_ = hbar_ = vbar_ = nullptr;
    controls_.clear();
}

// Builds two levels, top menus and their entries. Only the entries get an activate handler; a top
// menu is recorded so that its label and sensitivity can change and widgetBox() can find it.
void GtkWindowPeer::buildMenuBar(GtkWidget* box)
{
    GtkWidget* bar = gtk_menu_bar_new();
    for (const GuiMenuItem& top : model_.menus()) {
        GtkWidget* item = gtk_menu_item_new_with_label(guiToDisplay(top.label).c_str());
        gtk_widget_set_sensitive(item, top.sensitive);
        controls_.insert({top.id, {Kind::topMenu, item}});
        GtkWidget* menu = gtk_menu_new();
        for (const GuiMenuItem& entry : top.entries) {
            GtkWidget* e = gtk_menu_item_new_with_label(guiToDisplay(entry.label).c_str());
            gtk_widget_set_sensitive(e, entry.sensitive);
            // The handler receives only the widget and the peer, so the id travels on the widget,
            // packed into a pointer; onMenuActivate() unpacks it.
            g_object_set_data(G_OBJECT(e), "velomar-id", GINT_TO_POINTER(entry.id));
            connect(e, "activate", G_CALLBACK(onMenuActivate));
            controls_.insert({entry.id, {Kind::menuEntry, e}});
            gtk_menu_shell_append(GTK_MENU_SHELL(menu), e);
        }
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
        gtk_menu_shell_append(GTK_MENU_SHELL(bar), item);
    }
    gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);
}

// The toolbar's row: the buttons in a GtkToolbar, each as wide as its own
// label, and the text fields beside it in a box of their own that takes the
// rest of the row. A text field always keeps room for 24 characters, so a
// status text stays readable in a narrow window: buttons that do not fit
// move into the toolbar's overflow menu, never the text.
namespace {

// Tool buttons with the padding of a compact toolbar.
GtkCssProvider* compactButtons()
{
    // The static makes one provider on first use, shared by the buttons of all windows and kept
    // for the life of the program. The -1 below says that the CSS text ends at its zero byte.
    static GtkCssProvider* css = [] {
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider, "button { padding-left: 5px; padding-right: 5px; }",
                                        -1, nullptr);
        return provider;
    }();
    return css;
}

} // namespace

// Splits the model's items between two containers: buttons go into the toolbar, everything else
// into the box of texts at its right. Order is kept within each group but not across them, so a
// button listed after a text still appears to the left of it.
void GtkWindowPeer::buildToolBar(GtkWidget* box)
{
    GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    GtkWidget* bar = gtk_toolbar_new();
    gtk_toolbar_set_style(GTK_TOOLBAR(bar), GTK_TOOLBAR_TEXT);
    gtk_toolbar_set_show_arrow(GTK_TOOLBAR(bar), TRUE);
    GtkWidget* texts = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_style_context_add_class(gtk_widget_get_style_context(texts), GTK_STYLE_CLASS_TOOLBAR);
    for (const GuiToolItem& t : model_.toolItems()) {
        if (t.kind == GuiToolItem::button) {
            GtkToolItem* item = gtk_tool_button_new(nullptr, guiToDisplay(t.title).c_str());
            gtk_tool_item_set_is_important(item, TRUE);
            gtk_tool_item_set_homogeneous(item, FALSE);
            if (!t.tip.empty())
                gtk_tool_item_set_tooltip_text(item, guiToDisplay(t.tip).c_str());
            // Buttons never take the keyboard focus: keys stay with the pane.
            if (GtkWidget* button = gtk_bin_get_child(GTK_BIN(item))) {
                // Both settings are needed: the first keeps Tab and focus requests away from the
                // button, the second keeps a click from moving the focus.
                gtk_widget_set_can_focus(button, FALSE);
                gtk_widget_set_focus_on_click(button, FALSE);
                gtk_style_context_add_provider(gtk_widget_get_style_context(button),
                                               GTK_STYLE_PROVIDER(compactButtons()),
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
            }
            g_object_set_data(G_OBJECT(item), "velomar-id", GINT_TO_POINTER(t.id));
            connect(item, "clicked", G_CALLBACK(onToolClicked));
            controls_.insert({t.id, {Kind::toolButton, GTK_WIDGET(item)}});
            gtk_widget_set_sensitive(GTK_WIDGET(item), t.sensitive);
            gtk_toolbar_insert(GTK_TOOLBAR(bar), item, -1);
        } else {
            // The label sits in a box of its own, whose sensitivity is the field's.
            GtkWidget* field = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
            GtkWidget* label = gtk_label_new(guiToDisplay(t.title).c_str());
            gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
            gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
            // Ellipsizing alone would let the label shrink to little more than its dots; this
            // width puts a floor under it.
            gtk_label_set_width_chars(GTK_LABEL(label), 24);
            gtk_widget_set_margin_start(label, 8);
            gtk_widget_set_margin_end(label, 8);
            gtk_box_pack_start(GTK_BOX(field), label, TRUE, TRUE, 0);
            gtk_widget_set_sensitive(field, t.sensitive);
            gtk_box_pack_start(GTK_BOX(texts), field, TRUE, TRUE, 0);
            // The label is recorded, not the box around it, because the text changes more directly
            // there; controlChanged() steps up to the parent when it sets the sensitivity.
            controls_.insert({t.id, {Kind::toolText, label}});
        }
    }
    gtk_box_pack_start(GTK_BOX(row), bar, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(row), texts, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(box), row, FALSE, FALSE, 0);
}

void GtkWindowPeer::buildPane(GtkWidget* box)
{
    GtkWidget* grid = gtk_grid_new();
    area_ = gtk_drawing_area_new();
    gtk_widget_set_hexpand(area_, TRUE);
    gtk_widget_set_vexpand(area_, TRUE);
    // A drawing area does not accept the focus by default, and gtk_widget_grab_focus() would then
    // have no effect.
    gtk_widget_set_can_focus(area_, TRUE);
    // A drawing area has to ask for these events. GDK_SCROLL_MASK without its smooth variant makes
    // the wheel arrive as the discrete up and down steps that onScroll() reads.
    gtk_widget_add_events(area_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                     GDK_POINTER_MOTION_MASK | GDK_SCROLL_MASK |
                                     GDK_FOCUS_CHANGE_MASK);
    connect(area_, "draw", G_CALLBACK(onDraw));
    connect(area_, "size-allocate", G_CALLBACK(onSizeAllocate));
    connect(area_, "realize", G_CALLBACK(onRealize));
    connect(area_, "button-press-event", G_CALLBACK(onButtonPress));
    connect(area_, "button-release-event", G_CALLBACK(onButtonRelease));
    connect(area_, "motion-notify-event", G_CALLBACK(onMotion));
    connect(area_, "scroll-event", G_CALLBACK(onScroll));
    connect(area_, "focus-in-event", G_CALLBACK(onFocusIn));
    connect(area_, "focus-out-event", G_CALLBACK(onFocusOut));

    // Both bars work in percent of the content, 0 to 100. They start with a page of 100, meaning
    // that everything is visible, until scrollBarsChanged() sets the real values.
    hbar_ = gtk_scrollbar_new(GTK_ORIENTATION_HORIZONTAL, gtk_adjustment_new(0, 0, 100, 1, 10, 100));
    vbar_ = gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, gtk_adjustment_new(0, 0, 100, 1, 10, 100));
    // Keeps gtk_widget_show_all() from showing the bars; only scrollBarsChanged() decides whether
    // they are visible.
    gtk_widget_set_no_show_all(hbar_, TRUE);
    gtk_widget_set_no_show_all(vbar_, TRUE);
    connect(hbar_, "change-value", G_CALLBACK(onChangeValue));
    connect(vbar_, "change-value", G_CALLBACK(onChangeValue));

    // The grid's room is what the pane and its bars share.
    connect(grid, "size-allocate", G_CALLBACK(onRoomAllocate));

    gtk_grid_attach(GTK_GRID(grid), area_, 0, 0, 1, 1);
    gtk_grid_attach(GTK_GRID(grid), vbar_, 1, 0, 1, 1);
    gtk_grid_attach(GTK_GRID(grid), hbar_, 0, 1, 1, 1);
    gtk_box_pack_start(GTK_BOX(box), grid, TRUE, TRUE, 0);
}

// A status field's text in red while it tells of something the user must
// know, else in the theme's colour.
void showAlert(GtkWidget* label, bool alert)
{
    // Without an alert the list stays empty but is set all the same: that is what replaces the red
    // of an earlier alert.
    PangoAttrList* attributes = pango_attr_list_new();
    if (alert)
        pango_attr_list_insert(attributes, pango_attr_foreground_new(0xcccc, 0, 0));
    gtk_label_set_attributes(GTK_LABEL(label), attributes);
    pango_attr_list_unref(attributes);
}

void GtkWindowPeer::buildStatusBar(GtkWidget* box)
{
    GtkWidget* bar = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 2);
    gtk_widget_set_margin_start(bar, 2);
    gtk_widget_set_margin_end(bar, 2);
    gtk_widget_set_margin_top(bar, 2);
    gtk_widget_set_margin_bottom(bar, 2);
    for (const GuiStatusField& f : model_.statusFields()) {
        GtkWidget* frame = gtk_frame_new(nullptr);
        gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_IN);
        GtkWidget* label = gtk_label_new(guiToDisplay(f.text).c_str());
        gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
        gtk_widget_set_margin_start(label, 4);
        gtk_widget_set_margin_end(label, 4);
        // The width is a minimum in pixels, so a longer text widens the field; -1 leaves the
        // height to the label.
        gtk_widget_set_size_request(label, f.width, -1);
        gtk_widget_set_sensitive(label, f.sensitive);
        showAlert(label, f.alert);
        gtk_container_add(GTK_CONTAINER(frame), label);
        gtk_box_pack_start(GTK_BOX(bar), frame, FALSE, FALSE, 0);
        controls_.insert({f.id, {Kind::statusField, label}});
    }
    // Packed from the end, which keeps the bar at the bottom edge of the window while the pane
    // takes the spare height.
    gtk_box_pack_end(GTK_BOX(box), bar, FALSE, FALSE, 0);
}

void GtkWindowPeer::titleChanged()
{
    if (window_)
        gtk_window_set_title(GTK_WINDOW(window_), guiToDisplay(model_.title()).c_str());
}

// Gives the position and size of the pane, a tool button or a top menu, measured from the window
// widget. Menu entries and text fields are not looked up; if an id belongs to several matching
// widgets, the last one found is used. The outputs hold a full answer only when the result is
// true, which needs a widget that is mapped.
bool GtkWindowPeer::widgetBox(int id, int& x, int& y, int& width, int& height) const
{
    GtkWidget* widget = nullptr;
    if (id == GUI_PANE_ID) {
        widget = area_;
    } else {
        auto range = controls_.equal_range(id);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second.kind == Kind::toolButton || it->second.kind == Kind::topMenu)
                widget = it->second.widget;
    }
    if (!widget || !window_ || !gtk_widget_get_mapped(widget)) return false;
    if (!gtk_widget_translate_coordinates(widget, window_, 0, 0, &x, &y)) return false;
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    width = allocation.width;
    height = allocation.height;
    return true;
}

// Brings each widget of this id up to date with the model, which must already hold the new text
// and state when this is called. An id without a widget changes nothing.
void GtkWindowPeer::controlChanged(int id)
{
    const std::string text = guiToDisplay(model_.getString(id));
    const bool sensitive = model_.isSensitive(id);
    auto range = controls_.equal_range(id);
    for (auto it = range.first; it != range.second; ++it) {
        GtkWidget* w = it->second.widget;
        switch (it->second.kind) {
        case Kind::menuEntry:
        case Kind::topMenu: gtk_menu_item_set_label(GTK_MENU_ITEM(w), text.c_str()); break;
        case Kind::toolButton: gtk_tool_button_set_label(GTK_TOOL_BUTTON(w), text.c_str()); break;
        case Kind::toolText: gtk_label_set_text(GTK_LABEL(w), text.c_str()); break;
        case Kind::statusField:
            gtk_label_set_text(GTK_LABEL(w), text.c_str());
            showAlert(w, model_.isAlert(id));
            break;
        }
        // For a text field w is the label, while the sensitivity belongs to the box built around
        // it.
        if (it->second.kind == Kind::toolText)
            w = gtk_widget_get_parent(w);
        gtk_widget_set_sensitive(w, sensitive);
    }
}

// Only asks GTK for a redraw; the image reaches the screen when onDraw() runs, from the main loop
// or from paintPending().
void GtkWindowPeer::paneDrawn()
{
    if (area_)
        gtk_widget_queue_draw(area_);
}

// Copies the pane's scroll state, in percent, to both bars. With 25 shown and a top of 50 the
// thumb covers 50 to 75 of the 100.
void GtkWindowPeer::scrollBarsChanged()
{
    GuiCanvasPane* pane = model_.canvasPane();
    if (!pane || !hbar_)
        return;
    settingBars_ = true;
    auto set = [](GtkWidget* bar, int shown, int top, bool visible) {
        GtkAdjustment* adj = gtk_range_get_adjustment(GTK_RANGE(bar));
        // A page of at least 1 keeps a thumb and a page step even if the pane reports 0 shown.
        const double page = shown < 1 ? 1 : shown;
        gtk_adjustment_configure(adj, top, 0, 100, 1, page, page);
        gtk_widget_set_visible(bar, visible);
    };
    set(hbar_, pane->hScrollShown(), pane->hScrollTop(), pane->hScrollVisible());
    set(vbar_, pane->vScrollShown(), pane->vScrollTop(), pane->vScrollVisible());
    settingBars_ = false;
}

// Needs the GdkWindow that exists only once the pane is realised. A cursor chosen earlier is not
// lost: onRealize() calls this again and reads it from the model.
void GtkWindowPeer::cursorChanged()
{
    if (!area_ || !gtk_widget_get_realized(area_) || !model_.canvasPane())
        return;
    GdkWindow* w = gtk_widget_get_window(area_);
    GdkCursor* c = gdk_cursor_new_from_name(gdk_window_get_display(w),
                                            cursorName(model_.canvasPane()->cursor()));
    // A cursor name unknown to the theme gives null, and the pane then shows its parent window's
    // cursor. The GdkWindow holds a reference of its own, so ours can be dropped right after.
    gdk_window_set_cursor(w, c);
    if (c)
        g_object_unref(c);
}

gboolean GtkWindowPeer::onDelete(GtkWidget*, GdkEvent*, gpointer self)
{
    queueWindowEvent(GuiEventKind::close, &static_cast<GtkWindowPeer*>(self)->model_);
    return TRUE; // the application decides
}

// Keys come here before GtkWindow's own handling (focus moves, mnemonics).
// Keys with a code of their own (Tab, Enter, arrows, F-keys) go to the
// program at once; characters pass the input method first, so that dead
// keys and compose sequences give their character.
gboolean GtkWindowPeer::onKeyPress(GtkWidget*, GdkEventKey* event, gpointer self)
{
    auto* p = static_cast<GtkWindowPeer*>(self);
    GuiKeyEvent k;
    k.keysym = event->keyval;
    k.unicode = gdk_keyval_to_unicode(event->keyval);
    k.state = event->state;
    k.isModifier = event->is_modifier != 0;
    GuiKey key;
    const bool translated = guiTranslateKey(k, &key);
    // Separates keys from characters. An arrow has no character, so its unicode is 0 and it counts
    // as named; "a" is 0x61 and, translated to a code up to 0xff, goes on to the input method.
    const bool named = translated && (k.unicode < 0x20 || k.unicode == 0x7f || key.key > 0xff);
    // With Ctrl or Alt held the input method is passed over, so a shortcut arrives as a key with
    // its modifiers and is not taken for text.
    if (!named && !(event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK))) {
        // The commit signal carries only text, so the modifiers are put aside here for onCommit().
        p->keyState_ = event->state;
        // If the input method takes the key, it either holds it for a sequence or emits commit,
        // and onCommit() queues the character. Going on from here would deliver that key twice.
        if (gtk_im_context_filter_keypress(p->im_, event))
            return TRUE;
    }
    // A key the program has no code for is left to GTK's own handling.
    if (!translated)
        return FALSE;
    queueWindowEvent(GuiEventKind::key, &p->model_, key.key, 0, 0, key.modifiers);
    return TRUE;
}

gboolean GtkWindowPeer::onKeyRelease(GtkWidget*, GdkEventKey* event, gpointer self)
{
    // The input method gets releases as well as presses, to follow its sequences; no event is
    // queued for a release.
    return gtk_im_context_filter_keypress(static_cast<GtkWindowPeer*>(self)->im_, event);
}

// Characters the input method made: each as the key of its Windows-1252
// byte (one the code page lacks is dropped).
void GtkWindowPeer::onCommit(GtkIMContext*, const gchar* text, gpointer self)
{
    auto* p = static_cast<GtkWindowPeer*>(self);
    // A commit may hold several characters. The step is one whole UTF-8 sequence, so each
    // character becomes one key event.
    for (const gchar* c = text; c && *c; c = g_utf8_next_char(c)) {
        GuiKeyEvent k;
        k.unicode = g_utf8_get_char(c);
        k.state = p->keyState_;
        GuiKey key;
        if (guiTranslateKey(k, &key))
            queueWindowEvent(GuiEventKind::key, &p->model_, key.key, 0, 0, key.modifiers);
    }
}

void GtkWindowPeer::onMenuActivate(GtkMenuItem* item, gpointer self)
{
    const int id = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), "velomar-id"));
    // The last argument tells the program where the command came from: a menu here, a button in
    // onToolClicked(), with the same id in a.
    queueWindowEvent(GuiEventKind::command, &static_cast<GtkWindowPeer*>(self)->model_, id, 0,
                     GUI_CMD_MENU);
}

void GtkWindowPeer::onToolClicked(GtkToolButton* button, gpointer self)
{
    const int id = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(button), "velomar-id"));
    queueWindowEvent(GuiEventKind::command, &static_cast<GtkWindowPeer*>(self)->model_, id, 0,
                     GUI_CMD_BUTTON);
}

// Paints the pane's image; nothing of the program runs here.
gboolean GtkWindowPeer::onDraw(GtkWidget*, cairo_t* cr, gpointer self)
{
    auto* p = static_cast<GtkWindowPeer*>(self);
    // The white ground covers what the image does not. After the window grows, the image keeps its
    // old size until the queued resize event is handled.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    GuiCanvasPane* pane = p->model_.canvasPane();
    if (pane && pane->surface()) {
        // Finishes drawing still pending on the pane's surface before it is read as a source.
        cairo_surface_flush(pane->surface());
        cairo_set_source_surface(cr, pane->surface(), 0, 0);
        cairo_rectangle(cr, 0, 0, pane->width(), pane->height());
        cairo_fill(cr);
    }
    return TRUE;
}

void GtkWindowPeer::onSizeAllocate(GtkWidget*, GdkRectangle* a, gpointer self)
{
    // Only queues the new size; the pane itself is not resized here. With a pane of 640 by 480, an
    // allocation of 800 by 480 queues a resize with those two numbers, while one of 640 by 480
    // after the first queues nothing.
    auto* p = static_cast<GtkWindowPeer*>(self);
    GuiCanvasPane* pane = p->model_.canvasPane();
    if (!pane)
        return;
    // The first allocation is the pane being shown: it is drawn at its size.
    if (!p->allocated_ || a->width != pane->width() || a->height != pane->height())
        queueWindowEvent(GuiEventKind::resize, &p->model_, a->width, a->height);
    p->allocated_ = true;
}

// The room of the pane and its bars, and what a bar takes of it when shown,
// so that the program shows a bar only for content that does not fit
// (handed to the pane's model; nothing of the program runs here).
void GtkWindowPeer::onRoomAllocate(GtkWidget*, GdkRectangle* a, gpointer self)
{
    auto* p = static_cast<GtkWindowPeer*>(self);
    GuiCanvasPane* pane = p->model_.canvasPane();
    if (!pane || !p->hbar_ || !p->vbar_)
        return;
    int barWidth = 0;
    int barHeight = 0;
    // Asks for the natural size across each bar: the width of the vertical one and the height of
    // the horizontal one. The allocation passed in is the grid's, which, unlike the drawing
    // area's, still includes the space of bars already shown.
    gtk_widget_get_preferred_width(p->vbar_, nullptr, &barWidth);
    gtk_widget_get_preferred_height(p->hbar_, nullptr, &barHeight);
    pane->setRoom(a->width, a->height, barWidth, barHeight);
}

void GtkWindowPeer::onRealize(GtkWidget*, gpointer self) { static_cast<GtkWindowPeer*>(self)->cursorChanged(); }

gboolean GtkWindowPeer::onButtonPress(GtkWidget* widget, GdkEventButton* e, gpointer self)
{
    // GDK reports the second click of a double click as a plain press too, and this event comes on
    // top of it, so no click is lost.
    if (e->type != GDK_BUTTON_PRESS)
        return TRUE; // the extra double- and triple-click events
    gtk_widget_grab_focus(widget);
    // floor() and not a bare cast, since a drag can leave the pane: -0.5 becomes -1, outside,
    // where a cast would give 0, inside.
    queueWindowEvent(GuiEventKind::mouseDown, &static_cast<GtkWindowPeer*>(self)->model_,
                     static_cast<int>(std::floor(e->x)), static_cast<int>(std::floor(e->y)),
                     static_cast<int>(e->button));
    return TRUE;
}

gboolean GtkWindowPeer::onButtonRelease(GtkWidget*, GdkEventButton* e, gpointer self)
{
    queueWindowEvent(GuiEventKind::mouseUp, &static_cast<GtkWindowPeer*>(self)->model_,
                     static_cast<int>(std::floor(e->x)), static_cast<int>(std::floor(e->y)),
                     static_cast<int>(e->button));
    return TRUE;
}

gboolean GtkWindowPeer::onMotion(GtkWidget*, GdkEventMotion* e, gpointer self)
{
    auto* p = static_cast<GtkWindowPeer*>(self);
    const int x = static_cast<int>(std::floor(e->x));
    const int y = static_cast<int>(std::floor(e->y));
    // One button is reported even if several are held, the lowest number first: left and right
    // together give 1. A move with a button is a mouseMove, one without is a mouseMotion.
    int button = 0;
    if (e->state & GDK_BUTTON1_MASK)
        button = 1;
    else if (e->state & GDK_BUTTON2_MASK)
        button = 2;
    else if (e->state & GDK_BUTTON3_MASK)
        button = 3;
    if (button)
        queueWindowEvent(GuiEventKind::mouseMove, &p->model_, x, y, button);
    else
        queueWindowEvent(GuiEventKind::mouseMotion, &p->model_, x, y);
    return TRUE;
}

// The wheel steps the vertical bar as its arrows do.
gboolean GtkWindowPeer::onScroll(GtkWidget*, GdkEventScroll* e, gpointer self)
{
    auto* p = static_cast<GtkWindowPeer*>(self);
    // Each notch of the wheel is one step of -1 or 1. Sideways directions queue nothing but still
    // count as handled.
    if (e->direction == GDK_SCROLL_UP)
        queueWindowEvent(GuiEventKind::vScroll, &p->model_, -1);
    else if (e->direction == GDK_SCROLL_DOWN)
        queueWindowEvent(GuiEventKind::vScroll, &p->model_, 1);
    return TRUE;
}

gboolean GtkWindowPeer::onFocusIn(GtkWidget*, GdkEvent*, gpointer self)
{
    queueWindowEvent(GuiEventKind::focusIn, &static_cast<GtkWindowPeer*>(self)->model_);
    // FALSE lets GTK go on with its own handling of the focus change; focus-out does the same.
    return FALSE;
}

gboolean GtkWindowPeer::onFocusOut(GtkWidget*, GdkEvent*, gpointer self)
{
    queueWindowEvent(GuiEventKind::focusOut, &static_cast<GtkWindowPeer*>(self)->model_);
    return FALSE;
}

// The user moved a scroll bar: arrows step, anything else pages to the
// thumb's position in percent. GTK then moves the thumb as it would.
gboolean GtkWindowPeer::onChangeValue(GtkRange* range, GtkScrollType scroll, gdouble value,
                                      gpointer self)
{
    auto* p = static_cast<GtkWindowPeer*>(self);
    GuiCanvasPane* pane = p->model_.canvasPane();
    if (p->settingBars_ || !pane)
        return FALSE;
    // Both bars share this handler, so the range itself tells which one moved.
    const bool horizontal = GTK_WIDGET(range) == p->hbar_;
    switch (scroll) {
    case GTK_SCROLL_STEP_BACKWARD:
    case GTK_SCROLL_STEP_LEFT:
    case GTK_SCROLL_STEP_UP:
        queueWindowEvent(horizontal ? GuiEventKind::hScroll : GuiEventKind::vScroll, &p->model_, -1);
        break;
    case GTK_SCROLL_STEP_FORWARD:
    case GTK_SCROLL_STEP_RIGHT:
    case GTK_SCROLL_STEP_DOWN:
        queueWindowEvent(horizontal ? GuiEventKind::hScroll : GuiEventKind::vScroll, &p->model_, 1);
        break;
    default: {
        GtkAdjustment* adj = gtk_range_get_adjustment(range);
        const double page = gtk_adjustment_get_page_size(adj);
        double top = value;
        // The value is the raw position asked for and may lie beyond the end. With a page of 25
        // the top can be 75 at most, so 90 is queued as page 25 and top 75; adding 0.5 rounds to
        // the nearest whole percent.
        if (top > 100 - page)
            top = 100 - page;
        if (top < 0)
            top = 0;
        queueWindowEvent(horizontal ? GuiEventKind::hPage : GuiEventKind::vPage, &p->model_,
                         static_cast<int>(page + 0.5), static_cast<int>(top + 0.5));
        break;
    }
    }
    return FALSE;
}

// --- timers ----------------------------------------------------------------

class GtkTimerPeer : public GuiTimerPeer {
public:
    // The timer must outlive this object, which hands out the timer's address in each tick event.
    GtkTimerPeer(GuiTimer& timer, int periodMs) : timer_(timer)
    {
        source_ = g_timeout_add(static_cast<guint>(periodMs), onTimeout, this);
    }
    ~GtkTimerPeer() override
    {
        // Removing the source stops further calls to onTimeout(), whose user data is this object.
        if (source_)
            g_source_remove(source_);
    }

private:
    static gboolean onTimeout(gpointer self)
    {
        GuiEvent e;
        e.kind = GuiEventKind::tick;
        e.timer = &static_cast<GtkTimerPeer*>(self)->timer_;
        // The tick takes the same queue as input, so it reaches the program in order with the
        // other events. G_SOURCE_CONTINUE then keeps the timer repeating until the peer is
        // destroyed.
        queueEvent(e);
        return G_SOURCE_CONTINUE;
    }
    GuiTimer& timer_;
    guint source_ = 0;
};

// --- dialogs -----------------------------------------------------------------

GtkWindow* ownerWindow(GuiCmdWindow* owner)
{
    // A missing owner, an owner without a peer and a peer of another back end all end as null; the
    // dialog then opens without a parent.
    auto* peer = owner ? dynamic_cast<GtkWindowPeer*>(owner->peer()) : nullptr;
    return peer ? peer->gtkWindow() : nullptr;
}

GtkMessageType messageType(GuiIcon icon)
{
    switch (icon) {
    case GuiIcon::information: return GTK_MESSAGE_INFO;
    case GuiIcon::exclamation: return GTK_MESSAGE_WARNING;
    case GuiIcon::question: return GTK_MESSAGE_QUESTION;
    case GuiIcon::error: return GTK_MESSAGE_ERROR;
    case GuiIcon::none: break;
    }
    // Reached by GuiIcon::none; GTK shows no icon for this type.
    return GTK_MESSAGE_OTHER;
}

GuiModalAnswer runMessage(const GuiModalRequest& r, GtkWindow* owner)
{
    // A question has fixed buttons and a fixed icon; what the request says about either is used
    // for plain messages only.
    const GuiButtons buttons = r.kind == GuiModalKind::question ? GuiButtons::yesNoCancel : r.buttons;
    const GuiIcon icon = r.kind == GuiModalKind::question ? GuiIcon::question : r.icon;
    // The text is passed as an argument of "%s" and not as the format, so a percent sign in it is
    // shown as it is.
    GtkWidget* d = gtk_message_dialog_new(owner, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                          messageType(icon), GTK_BUTTONS_NONE, "%s",
                                          guiToDisplay(r.text).c_str());
    gtk_window_set_title(GTK_WINDOW(d), guiToDisplay(r.caption).c_str());
    switch (buttons) {
    case GuiButtons::ok:
        gtk_dialog_add_button(GTK_DIALOG(d), "_OK", GTK_RESPONSE_OK);
        gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
        break;
    case GuiButtons::okCancel:
        gtk_dialog_add_buttons(GTK_DIALOG(d), "_OK", GTK_RESPONSE_OK, "_Cancel", GTK_RESPONSE_CANCEL,
                               nullptr);
        gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
        break;
    case GuiButtons::yesNoCancel:
        gtk_dialog_add_buttons(GTK_DIALOG(d), "_Yes", GTK_RESPONSE_YES, "_No", GTK_RESPONSE_NO,
                               "_Cancel", GTK_RESPONSE_CANCEL, nullptr);
        gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_YES);
        break;
    }
    // Runs a nested main loop until the user answers. Timers and queued events are still delivered
    // meanwhile, so program code can run before this returns.
    const int response = gtk_dialog_run(GTK_DIALOG(d));
    gtk_widget_destroy(d);
    GuiModalAnswer a;
    switch (response) {
    case GTK_RESPONSE_YES: a.answer = GuiAnswer::yes; break;
    case GTK_RESPONSE_NO: a.answer = GuiAnswer::no; break;
    case GTK_RESPONSE_OK: a.answer = GuiAnswer::ok; break;
    // Also covers Escape and the window's close button. With only an OK button there is nothing to
    // cancel, so closing counts as OK; otherwise it is a cancel.
    default: a.answer = buttons == GuiButtons::ok ? GuiAnswer::ok : GuiAnswer::cancel; break;
    }
    return a;
}

// "*.zel" matches ".ZEL" too: the letters of a pattern in either case.
std::string anyCase(const std::string& pattern)
{
    std::string out;
    for (char c : pattern) {
        // Each ASCII letter becomes a pair in brackets: "*.zel" turns into "*.[zZ][eE][lL]". Other
        // bytes are copied unchanged.
        if (g_ascii_isalpha(c)) {
            out += '[';
            out += g_ascii_tolower(c);
            out += g_ascii_toupper(c);
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

GuiModalAnswer runFileChooser(const GuiModalRequest& r, GtkWindow* owner)
{
    const bool save = r.kind == GuiModalKind::saveFile;
    const std::string title = guiToDisplay(r.text.empty() ? r.caption : r.text);
    GtkWidget* d = gtk_file_chooser_dialog_new(
        title.c_str(), owner, save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
        "_Cancel", GTK_RESPONSE_CANCEL, save ? "_Save" : "_Open", GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(d);
    gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_ACCEPT);
    // GTK asks by itself before an existing file is chosen, so the answer comes back only after
    // the user has agreed.
    if (save)
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    for (const std::string& pattern : r.filters) {
        GtkFileFilter* f = gtk_file_filter_new();
        // The user sees the pattern as the program wrote it; the bracketed form from anyCase() is
        // used only for matching.
        gtk_file_filter_set_name(f, guiToDisplay(pattern).c_str());
        gtk_file_filter_add_pattern(f, anyCase(pattern).c_str());
        gtk_file_chooser_add_filter(chooser, f);
    }
    if (!r.initialName.empty()) {
        // A name with a slash is taken as a path and selects that file. A bare name is only a
        // suggestion for saving and is ignored when opening. The path goes in unconverted because
        // GTK expects a file name in the file system's encoding there, while the suggested name is
        // UTF-8 text.
        if (r.initialName.find('/') != std::string::npos) {
            gtk_file_chooser_set_filename(chooser, r.initialName.c_str());
        } else if (save) {
            gtk_file_chooser_set_current_name(chooser, guiToDisplay(r.initialName).c_str());
        }
    }
    GuiModalAnswer a;
    if (gtk_dialog_run(GTK_DIALOG(d)) == GTK_RESPONSE_ACCEPT) {
        // Null when the choice has no local path; the answer then stays as constructed, as after a
        // cancel. The string is the caller's to free.
        if (char* name = gtk_file_chooser_get_filename(chooser)) {
            a.answer = GuiAnswer::ok;
            a.path = name;
            g_free(name);
        }
    }
    gtk_widget_destroy(d);
    return a;
}

// Sends a finished PDF to a printer and waits (bounded) until GTK has
// handed it over.
bool sendToPrinter(GtkPrinter* printer, GtkPrintSettings* settings, GtkPageSetup* setup,
                   const std::string& pdf)
{
    const char* name = g_get_application_name();
    GtkPrintJob* job = gtk_print_job_new(name ? name : "Velomar", printer, settings, setup);
    GError* error = nullptr;
    // The job needs a readable file before it can be sent; if it cannot be opened, the job is
    // released and the result is false.
    if (!gtk_print_job_set_source_file(job, pdf.c_str(), &error)) {
        if (error)
            g_error_free(error);
        g_object_unref(job);
        return false;
    }
    // Bounded: a print system that never answers does not hang the program.
    // The job keeps its token past a wait that gave up, so a late answer
    // lands in the token alone.
    const GuiWaitResult result = guiWaitBounded(
        [job](void* token) {
            gtk_print_job_send(
                job,
                [](GtkPrintJob*, gpointer data, const GError* err) { guiWaitComplete(data, err == nullptr); },
                token, guiWaitRelease);
        },
        120 * 1000);
    g_object_unref(job);
    // Only a completed hand-over counts; any other outcome of the wait gives false.
    return result == GuiWaitResult::done;
}

// Lets the user choose where to print, but prints nothing itself. An accepted answer carries
// either the path of the output file or a function that sends a finished PDF to the chosen
// printer; after a cancel it carries neither.
GuiModalAnswer runPrintDialog(const GuiModalRequest& r, GtkWindow* owner)
{
    GtkWidget* d = gtk_print_unix_dialog_new(guiToDisplay(r.caption).c_str(), owner);
    GtkPrintUnixDialog* dialog = GTK_PRINT_UNIX_DIALOG(d);
    // We make the PDF ourselves; one copy to start with, no selection.
    gtk_print_unix_dialog_set_manual_capabilities(dialog, GTK_PRINT_CAPABILITY_GENERATE_PDF);
    gtk_print_unix_dialog_set_support_selection(dialog, FALSE);
    gtk_print_unix_dialog_set_has_selection(dialog, FALSE);
    // -1 tells the dialog that there is no current page to offer.
    gtk_print_unix_dialog_set_current_page(dialog, -1);
    GtkPrintSettings* start = gtk_print_settings_new();
    gtk_print_settings_set_n_copies(start, 1);
    gtk_print_unix_dialog_set_settings(dialog, start);
    g_object_unref(start);
    GtkPaperSize* a4 = gtk_paper_size_new(GTK_PAPER_NAME_A4);
    GtkPageSetup* page = gtk_page_setup_new();
    gtk_page_setup_set_paper_size(page, a4);
    gtk_page_setup_set_orientation(page, GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_print_unix_dialog_set_page_setup(dialog, page);
    // The page setup has its own copy of the paper size and the dialog its own reference to the
    // setup, so both can be released here.
    gtk_paper_size_free(a4);
    g_object_unref(page);

    GuiModalAnswer a;
    if (gtk_dialog_run(GTK_DIALOG(d)) == GTK_RESPONSE_OK) {
        // The printer is only borrowed from the dialog, while the settings below come as a
        // reference of our own; hence only the settings are released at the end.
        GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog);
        GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
        // The whole job is printed: the dialog's page ranges are not offered.
        gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_ALL);
        if (printer && gtk_printer_is_virtual(printer)) {
            // "Print to File": the PDF lands in the chosen file.
            const char* uri = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI);
            // Without a URI, or with one that is no local file, the path is null and the answer is
            // not marked OK.
            char* path = uri ? g_filename_from_uri(uri, nullptr, nullptr) : nullptr;
            if (path) {
                a.answer = GuiAnswer::ok;
                a.print.outputFile = path;
                g_free(path);
            }
        } else if (printer) {
            GtkPageSetup* setup = gtk_page_setup_copy(gtk_print_unix_dialog_get_page_setup(dialog));
            // The send function runs after the dialog is gone, so it has to keep these three
            // objects alive itself. They are shared pointers because a std::function needs
            // captures that can be copied. The setup is already a copy of our own, so it is handed
            // over without another reference.
            std::shared_ptr<GtkPrinter> p(GTK_PRINTER(g_object_ref(printer)), g_object_unref);
            std::shared_ptr<GtkPrintSettings> s(GTK_PRINT_SETTINGS(g_object_ref(settings)), g_object_unref);
            std::shared_ptr<GtkPageSetup> ps(setup, g_object_unref);
            a.answer = GuiAnswer::ok;
            a.print.send = [p, s, ps](const std::string& pdf) {
                return sendToPrinter(p.get(), s.get(), ps.get(), pdf);
            };
        }
        if (settings)
            g_object_unref(settings);
    }
    gtk_widget_destroy(d);
    return a;
}

// --- the back end --------------------------------------------------------------

class GtkBackend : public GuiBackend {
public:
    std::unique_ptr<GuiWindowPeer> openWindow(GuiCmdWindow& window) override
    {
        return std::make_unique<GtkWindowPeer>(window);
    }

    std::unique_ptr<GuiTimerPeer> startTimer(GuiTimer& timer, int periodMs) override
    {
        return std::make_unique<GtkTimerPeer>(timer, periodMs);
    }

    // Blocks until the dialog is answered. An unknown kind opens nothing and returns an answer as
    // constructed.
    GuiModalAnswer runModal(const GuiModalRequest& request, GuiCmdWindow* owner) override
    {
        GtkWindow* parent = ownerWindow(owner);
        switch (request.kind) {
        case GuiModalKind::question:
        case GuiModalKind::message: return runMessage(request, parent);
        case GuiModalKind::openFile:
        case GuiModalKind::saveFile: return runFileChooser(request, parent);
        case GuiModalKind::printSetup: return runPrintDialog(request, parent);
        }
        return GuiModalAnswer();
    }

    // Lays out and paints every window now, without dispatching any input.
    void paintPending() override
    {
        GuiApp* app = guiTheApp();
        if (!app)
            return;
        for (GuiCmdWindow* w : app->windows()) {
            auto* peer = dynamic_cast<GtkWindowPeer*>(w->peer());
            if (!peer)
                continue;
            // The redraw has to be asked for before the updates are processed below, or the new
            // image would miss this pass.
            if (w->canvasPane() && w->canvasPane()->takeDrawn())
                peer->paneDrawn();
            GtkWidget* top = GTK_WIDGET(peer->gtkWindow());
            // A window not yet realised has no GdkWindow to update.
            if (!gtk_widget_get_realized(top))
                continue;
            // Layout comes first, so that the painting that follows uses the new sizes.
            gtk_container_check_resize(GTK_CONTAINER(top));
            G_GNUC_BEGIN_IGNORE_DEPRECATIONS
            gdk_window_process_updates(gtk_widget_get_window(top), TRUE);
            G_GNUC_END_IGNORE_DEPRECATIONS
        }
        // Sends the drawing requests out at once, since the main loop may not get a turn for a
        // while.
        gdk_display_flush(gdk_display_get_default());
    }

    void runLoop() override
    {
        // A quit asked for before the loop starts cannot end it, as quitLoop() does nothing at
        // level 0; this test catches that case and never enters the loop.
        if (!guiQuitRequested())
            gtk_main();
    }

    void quitLoop() override
    {
        // GTK complains about a quit with no loop running, so it is called only inside one.
        if (gtk_main_level() > 0)
            gtk_main_quit();
    }
};

} // namespace

int guiMain(int argc, char** argv)
{
    // Read before GTK starts, because gtk_init_check() may take its own options out of argc and
    // argv. The fallback serves an empty argument list.
    const char* program = argc > 0 && argv[0] ? argv[0] : "velomar";
    // The checking variant returns false where gtk_init() would end the process, which leaves room
    // for a message of our own and exit status 1.
    if (!gtk_init_check(&argc, &argv)) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "%s: cannot open the display (DISPLAY %s%s); a graphical session is needed\n",
                     program, display ? "is " : "is not set", display ? display : "");
        return 1;
    }
    // Allocated once and never deleted, so the back end stays valid while other static objects are
    // destroyed at exit. It is installed before the application runs because opening windows and
    // timers goes through it.
    static GtkBackend* backend = new GtkBackend;
    guiSetBackend(backend);
    return guiRunApplication(argc, argv, AppMain);
}
