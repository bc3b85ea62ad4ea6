/*
 * Drives a Qt application from tests the way a user and a desktop would. It maps framework
 * controls and windows to their Qt widgets, sends synthetic mouse, key, wheel, drag-and-drop and
 * accessibility input, and reads back geometry, fonts, palette colours, menus and focus. Control
 * functions go through requireWidget, which throws when a control has no widget. Window queries
 * instead check nativeWindow for null and answer with an empty or false value. Waiting spins Qt's
 * event loop through qWait, qWaitFor and timers, and desktop changes to palette, font, style or
 * style sheet are followed by processEvents so widgets see them before the next query.
 * startHeadless writes the environment Qt reads at start-up and only then calls runtime::init.
 */
#include "framework/test_driver.h"

#include "framework/control.h"
#include "framework/runtime.h"
#include "framework/window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fw::testing {

namespace {
// May return null when the control has no widget; inspect relies on that to answer with a default
// WidgetInfo instead of throwing.
QWidget* widgetOf(const Ref<Object>& object) {
    auto control = checkedCast<Control>(object);
    return deref(control).nativeWidget();
}

// The throwing form, used by every action that needs a real widget to send events to or read from.
QWidget* requireWidget(const Ref<Object>& object) {
    QWidget* w = widgetOf(object);
    if (!w) throw NilObjectException("control has no widget");
    return w;
}

// As the window system delivers a click: to the top-level window, where modality applies.
void clickInWindow(QWidget* w) {
    // The control's centre is mapped into the top-level widget's coordinates; if that window has
    // no native handle yet, no click is sent at all.
    QWidget* top = w->window();
    if (QWindow* handle = top->windowHandle())
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, w->mapTo(top, w->rect().center()));
}

// Incoming::Null gives no data, Incoming::Text gives data holding the text, and any other value
// gives an empty QMimeData; the caller owns the result.
std::unique_ptr<QMimeData> mimeData(Incoming data, const std::string& text) {
    if (data == Incoming::Null) return nullptr;
    auto mime = std::make_unique<QMimeData>();
    if (data == Incoming::Text) mime->setText(QString::fromStdString(text));
    return mime;
}

// Packs a colour as 0xRRGGBB and drops alpha: red 255, green 128, blue 0 gives 0xFF8000.
unsigned rgbOf(const QColor& c) { return (unsigned(c.red()) << 16) | (unsigned(c.green()) << 8) | unsigned(c.blue()); }
} // namespace

// Picks the offscreen platform only when none is already set, so a run can still choose its own.
// Both variables must be in the environment before runtime::init, which is why they are set first.
void startHeadless() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder; a headless run has none of its own.
        static const std::string folder = "/tmp/vantoro-tests-" + std::to_string(getuid());
        // The folder is keyed by user id; chmod repeats mode 0700 because mkdir leaves an existing
        // folder as it is and applies the umask to a new one.
        mkdir(folder.c_str(), 0700);
        chmod(folder.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    // Static so argc and argv outlive this call, since the application object built from them may
    // keep referring to them.
    static int argc = 1;
    static char name[] = "vantoro_tests";
    static char* argv[] = {name, nullptr};
    runtime::init(argc, argv);
}

// Clicks the widget directly at its centre, bypassing the window; clickThroughWindow instead goes
// through the top-level window so that modal blocking applies.
void click(const Ref<Object>& control) {
    QWidget* w = requireWidget(control);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
}

void clickThroughWindow(const Ref<Object>& control) { clickInWindow(requireWidget(control)); }

// Does nothing for a control that isn't a combo box or is disabled. setCurrentIndex alone raises
// only the index-change signal, so activated is emitted by hand as a user's choice would, and it
// fires even when row was already current.
void chooseRow(const Ref<Object>& popup, int row) {
    auto* combo = qobject_cast<QComboBox*>(requireWidget(popup));
    if (!combo || !combo->isEnabled()) return;
    combo->setCurrentIndex(row);
    emit combo->activated(row);
}

// Focus is set first so the widget is in the state it would be in when a user types into it.
void typeText(const Ref<Object>& control, const std::string& text) {
    QWidget* w = requireWidget(control);
    w->setFocus();
    QTest::keyClicks(w, QString::fromStdString(text));
}

// A press without a release, at widget-local coordinates, so tests can observe what happens while
// the button is held.
void pressMouse(const Ref<Object>& control, int x, int y) {
    QTest::mousePress(requireWidget(control), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

// Keeps processing events while it waits, unlike a plain sleep.
void wait(int ms) { QTest::qWait(ms); }

void processEvents() { QCoreApplication::processEvents(); }

// Reads the VmRSS line of the process status, whose value is in kB. For example "VmRSS:    10240
// kB" yields 10240, because stol skips the leading blanks and stops at the space. Returns -1 when
// the file or the line is absent.
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Processes events while polling and returns true as soon as holds does, or false once deadlineMs
// has passed without it.
bool waitUntil(const std::function<bool()>& holds, int deadlineMs) { return QTest::qWaitFor(holds, deadlineMs); }

// The polling timer and the clock that measures the deadline, kept together behind poll_.
struct Watch::Poll {
    QTimer timer;
    QElapsedTimer since;
};

// Polls holds every 10 ms on the event loop without blocking the caller. When it holds, action
// runs; when deadlineMs passes first, expired runs. The timer stops before either runs, so at most
// one of them runs, once. The connection's context is the timer inside poll_, so destroying the
// Watch also drops the connection and no callback fires afterwards.
Watch::Watch(std::function<bool()> holds, std::function<void()> action, std::function<void()> expired, int deadlineMs)
    : poll_(std::make_unique<Poll>()) {
    poll_->since.start();
    poll_->timer.setInterval(10);
    QObject::connect(&poll_->timer, &QTimer::timeout, &poll_->timer,
                     [this, holds = std::move(holds), action = std::move(action), expired = std::move(expired),
                      deadlineMs] {
                         const bool held = holds();
                         // Example: with deadlineMs 50 and holds never true, the ticks near 10,
                         // 20, 30 and 40 ms return here, and the first tick after 50 ms goes on to
                         // run expired.
                         if (!held && !poll_->since.hasExpired(deadlineMs)) return;
                         poll_->timer.stop();
                         // A copy: what runs may end the watch itself.
                         const std::function<void()> run = held ? action : expired;
                         if (run) run();
                     });
    poll_->timer.start();
}

// Defaulted here, where Poll is a complete type, as unique_ptr requires for its deletion.
Watch::~Watch() = default;

// False when there is no native window, or when it isn't exposed within kDeadlineMs.
bool waitUntilExposed(const Window& window) {
    QMainWindow* native = window.nativeWindow();
    return native && QTest::qWaitForWindowExposed(native, kDeadlineMs);
}

// The control's centre in global screen coordinates.
ScreenPoint screenCenter(const Ref<Object>& control) {
    QWidget* w = requireWidget(control);
    const QPoint p = w->mapToGlobal(w->rect().center());
    return {p.x(), p.y()};
}

// Returns a default WidgetInfo unchanged when the control has no widget. Position is relative to
// the parent. pixelSize is -1 when the font was given in points, and family is the family
// QFontInfo actually resolved, not the one requested. Colours start as window text on window and
// are replaced below for some kinds of widget.
WidgetInfo inspect(const Ref<Object>& control) {
    WidgetInfo info;
    QWidget* w = widgetOf(control);
    if (!w) return info;
    info.left = w->x();
    info.top = w->y();
    info.width = w->width();
    info.height = w->height();
    info.enabled = w->isEnabled();
    // isHidden rather than isVisible, so a control still counts as shown while its window or an
    // ancestor is hidden.
    info.shown = !w->isHidden();
    info.pixelSize = w->font().pixelSize();
    info.family = QFontInfo(w->font()).family().toStdString();
    info.bold = w->font().bold();
    info.underline = w->font().underline();
    // The palette's colours in the control's present state (enabled or not).
    const QPalette& palette = w->palette();
    info.foreground = rgbOf(palette.color(QPalette::WindowText));
    info.face = rgbOf(palette.color(QPalette::Window));
    if (auto* label = qobject_cast<QLabel*>(w)) {
        info.text = label->text().toStdString();
        // 1 only for horizontal centring; left and right alignment both read 0.
        info.alignment = label->alignment().testFlag(Qt::AlignHCenter) ? 1 : 0;
        info.wordWrap = label->wordWrap();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        info.text = button->text().toStdString();
        info.checked = button->isChecked();
        // A check box's caption stands on the window; a push button's on its face.
        if (qobject_cast<QPushButton*>(w)) {
            info.foreground = rgbOf(palette.color(QPalette::ButtonText));
            info.face = rgbOf(palette.color(QPalette::Button));
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        info.text = edit->text().toStdString();
        info.background = rgbOf(palette.color(QPalette::Base));
        info.foreground = rgbOf(palette.color(QPalette::Text));
        info.face = info.background;
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        info.text = combo->currentText().toStdString();
        // A closed popup draws its row's text with the text pen on a button face.
        info.foreground = rgbOf(palette.color(QPalette::Text));
        info.face = rgbOf(palette.color(QPalette::Button));
    } else if (auto* area = qobject_cast<QTextEdit*>(w)) {
        info.text = area->toPlainText().toStdString();
    }
    return info;
}

// This and the window queries below answer empty, false or 0 when there is no native window or
// content widget.
std::string nativeTitle(const Window& window) {
    return window.nativeWindow() ? window.nativeWindow()->windowTitle().toStdString() : std::string();
}
bool nativeShown(const Window& window) { return window.nativeWindow() && window.nativeWindow()->isVisible(); }
int contentWidth(const Window& window) { return window.contentWidget() ? window.contentWidget()->width() : 0; }
int contentHeight(const Window& window) { return window.contentWidget() ? window.contentWidget()->height() : 0; }
bool hasCloseBox(const Window& window) {
    return window.nativeWindow() && window.nativeWindow()->windowFlags().testFlag(Qt::WindowCloseButtonHint);
}
bool hasMinimizeBox(const Window& window) {
    return window.nativeWindow() && window.nativeWindow()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
}
// Resizable when minimum and maximum size differ or a maximise button is offered; a window fixed
// at 400x300 without that button is not resizable.
bool isResizable(const Window& window) {
    const QMainWindow* w = window.nativeWindow();
    return w && (w->minimumSize() != w->maximumSize() || w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// Returns a default TopLevelInfo when there is no native window. menuBarHeight keeps its initial
// value when the menu widget isn't a QMenuBar, and is 0 when the bar is hidden.
TopLevelInfo topLevel(const Window& window) {
    TopLevelInfo info;
    QMainWindow* w = window.nativeWindow();
    if (!w) return info;
    info.width = w->width();
    info.height = w->height();
    info.minWidth = w->minimumWidth();
    info.minHeight = w->minimumHeight();
    info.maxWidth = w->maximumWidth();
    info.maxHeight = w->maximumHeight();
    // menuWidget is read rather than menuBar, because QMainWindow::menuBar would create an empty
    // bar where none exists.
    if (QMenuBar* bar = w->menuWidget() ? qobject_cast<QMenuBar*>(w->menuWidget()) : nullptr)
        info.menuBarHeight = bar->isVisible() ? bar->height() : 0;
    const Qt::WindowFlags flags = w->windowFlags();
    info.closeBox = flags.testFlag(Qt::WindowCloseButtonHint);
    info.minimizeBox = flags.testFlag(Qt::WindowMinimizeButtonHint);
    info.maximizeBox = flags.testFlag(Qt::WindowMaximizeButtonHint);
    info.minimized = w->isMinimized();
    info.maximized = w->isMaximized();
    info.active = w->isActiveWindow();
    return info;
}

namespace {
// As the title bar that Qt draws on Wayland asks: the state of the native
// window, not of the widget. The window system's answer comes as a state
// change that it reports itself.
bool askToMaximize(QWindow* handle) {
    // Toggles the state: a maximised window is asked to return to normal, and any other window is
    // asked to maximise.
    if (!handle) return false;
    struct Answer : QObject {
        bool came = false;
        bool eventFilter(QObject*, QEvent* event) override {
            // Only a spontaneous state change counts, meaning one the window system sent rather
            // than one Qt raises itself when the state is set.
            if (event->type() == QEvent::WindowStateChange && event->spontaneous()) came = true;
            // Returns false so the event still reaches the window.
            return false;
        }
    } answer;
    handle->installEventFilter(&answer);
    handle->setWindowState(handle->windowStates() & Qt::WindowMaximized ? Qt::WindowNoState : Qt::WindowMaximized);
    // Waits with waitUntil's default deadline; the filter is removed before answer goes out of
    // scope, so no event reaches a destroyed object.
    const bool answered = waitUntil([&] { return answer.came; });
    handle->removeEventFilter(&answer);
    return answered;
}
} // namespace

bool askToMaximize(const Window& window) {
    QMainWindow* native = window.nativeWindow();
    return native && askToMaximize(native->windowHandle());
}

// Works on whichever modal widget is active, and also requires that widget to be exposed again
// after the window system answers.
bool askToMaximizeModalBox() {
    QWidget* box = QApplication::activeModalWidget();
    return box && askToMaximize(box->windowHandle()) && QTest::qWaitForWindowExposed(box, kDeadlineMs);
}

std::string platformName() { return QGuiApplication::platformName().toStdString(); }

void minimize(const Window& window) {
    QMainWindow* w = window.nativeWindow();
    if (!w) return;
    // A window manager minimises only a window that it has put on screen.
    if (!QTest::qWaitForWindowExposed(w, kDeadlineMs)) return;
    w->showMinimized();
    // Handles the resulting events once so that isMinimized can be read straight after.
    QCoreApplication::processEvents();
}

// Counts visible top-level windows, leaving out menus, which are top-level popups while they are
// open.
int shownTopLevelWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !qobject_cast<QMenu*>(w)) ++n;
    return n;
}

// Flattens the bar one level deep: each entry is one item of a top-level menu, and separators get
// the text "-". A nested submenu appears only as its own item, not with its contents, and bar
// actions without a menu are skipped.
std::vector<NativeMenuItem> nativeMenu(const Window& window) {
    std::vector<NativeMenuItem> out;
    QMainWindow* native = window.nativeWindow();
    if (!native || !native->menuBar()) return out;
    for (QAction* top : native->menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu) continue;
        for (QAction* a : menu->actions()) {
            out.push_back({menu->title().toStdString(), a->isSeparator() ? "-" : a->text().toStdString(),
                           a->objectName().toStdString(), a->shortcut().toString().toStdString(), a->isEnabled()});
        }
    }
    return out;
}

// Counts QMenu objects parented directly to the bar, not the bar's actions, so a menu added to the
// bar with some other parent isn't counted.
int nativeMenuCount(const Window& window) {
    QMainWindow* native = window.nativeWindow();
    if (!native || !native->menuBar()) return 0;
    return static_cast<int>(native->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size());
}

// Items are matched by objectName, not by visible text, and the first match in bar order is
// triggered.
bool chooseMenu(const Window& window, const std::string& itemName) {
    QMainWindow* native = window.nativeWindow();
    if (!native || !native->menuBar()) return false;
    for (QAction* top : native->menuBar()->actions())
        if (QMenu* menu = top->menu())
            for (QAction* a : menu->actions())
                if (a->objectName().toStdString() == itemName) {
                    a->trigger();
                    return true;
                }
    return false;
}

// keys is parsed as portable key-sequence text such as "Ctrl+S", and only its first chord is sent;
// an empty or unparsable string sends nothing. The key goes to the main window widget after it is
// activated.
void pressKeys(const Window& window, const std::string& keys) {
    QMainWindow* native = window.nativeWindow();
    if (!native) return;
    const QKeySequence seq(QString::fromStdString(keys));
    if (seq.isEmpty()) return;
    const QKeyCombination combo = seq[0];
    native->activateWindow();
    QTest::keyClick(native, combo.key(), combo.keyboardModifiers());
}

void closeBox(const Window& window) {
    if (QMainWindow* native = window.nativeWindow()) native->close();
}

// Activates the window first, so the focus request applies in the active window.
void focus(const Ref<Object>& control) {
    QWidget* w = requireWidget(control);
    w->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

bool hasFocus(const Ref<Object>& control) { return requireWidget(control)->hasFocus(); }

// Like pressKeys, but the key goes straight to the control's widget, with no window activation.
void pressKeysIn(const Ref<Object>& control, const std::string& keys) {
    const QKeySequence seq(QString::fromStdString(keys));
    if (seq.isEmpty()) return;
    QTest::keyClick(requireWidget(control), seq[0].key(), seq[0].keyboardModifiers());
}

// Collects the text of each range that is drawn with a spell-check underline in pure red; other
// underline styles and colours are ignored. It reads the layouts' additional formats, where
// highlighters put theirs, not the character formats stored in the document.
std::vector<std::string> misspeltMarks(const Ref<Object>& control) {
    std::vector<std::string> marks;
    auto* area = qobject_cast<QTextEdit*>(requireWidget(control));
    if (!area) return marks;
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline &&
                range.format.underlineColor() == QColor(Qt::red))
                marks.push_back(block.text().mid(range.start, range.length).toStdString());
    return marks;
}

// Sends to the QWindow rather than a widget, so Qt routes the key to whichever widget has focus,
// as a real keystroke would be routed.
void pressKeysOnFocus(const Window& window, const std::string& keys) {
    QMainWindow* native = window.nativeWindow();
    if (!native || !native->windowHandle()) return;
    const QKeySequence seq(QString::fromStdString(keys));
    if (seq.isEmpty()) return;
    const QKeyCombination combo = seq[0];
    QTest::keyClick(native->windowHandle(), combo.key(), combo.keyboardModifiers());
}

// Maps the window's focus widget back to the first control whose widget is that widget or contains
// it, so focus inside a compound widget, such as a combo box's line edit, is reported as the combo
// box. Returns null when nothing has focus or the focus lies outside every control.
Ref<Object> focusedControl(const Window& window) {
    QMainWindow* native = window.nativeWindow();
    QWidget* focused = native ? native->focusWidget() : nullptr;
    if (!focused) return nullptr;
    for (const Ref<Control>& c : window.controls()) {
        QWidget* w = c->nativeWidget();
        if (w && (w == focused || w->isAncestorOf(focused))) return Ref<Object>(c.get());
    }
    return nullptr;
}

// True while the drop-down list of a combo box is showing; false for any other control.
bool listOpen(const Ref<Object>& popup) {
    auto* combo = qobject_cast<QComboBox*>(requireWidget(popup));
    return combo && combo->view()->isVisible();
}

// Reads the font of the drop-down list's view, which can differ from the combo box's own font;
// only size, family and bold are filled.
WidgetInfo inspectList(const Ref<Object>& popup) {
    WidgetInfo info;
    auto* combo = qobject_cast<QComboBox*>(requireWidget(popup));
    if (!combo) return info;
    const QFont font = combo->view()->font();
    info.pixelSize = font.pixelSize();
    info.family = QFontInfo(font).family().toStdString();
    info.bold = font.bold();
    return info;
}

// One notch is 120 units of angle delta, and positive notches send negative delta, which scrolls
// down: 2 notches give -240. The event is sent directly to the widget rather than to whatever lies
// under the pointer.
void turnWheel(const Ref<Object>& control, int notches) {
    QWidget* w = requireWidget(control);
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// Clicks the bar at the title of the menu whose objectName matches, then hides the menu again, so
// the opening click is exercised without leaving a popup on screen.
bool openMenu(const Window& window, const std::string& menuName) {
    QMainWindow* native = window.nativeWindow();
    if (!native || !native->menuBar()) return false;
    for (QAction* top : native->menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu || menu->objectName().toStdString() != menuName) continue;
        QTest::mouseClick(native->menuBar(), Qt::LeftButton, Qt::NoModifier,
                          native->menuBar()->actionGeometry(top).center());
        menu->hide();
        return true;
    }
    return false;
}

// Renders the widget tree into a pixmap rather than capturing the screen, so it also works
// offscreen; false if there is no window or saving fails.
bool screenshot(const Window& window, const std::string& path) {
    QMainWindow* native = window.nativeWindow();
    if (!native) return false;
    return native->grab().save(QString::fromStdString(path), "PNG");
}

// Empty when the active modal widget isn't a message box or there is none.
std::string modalBoxText() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box ? box->text().toStdString() : std::string();
}

// Only for a message box that has an Ok button; the click goes through the window, as a user's
// would.
bool clickModalBoxOk() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr;
    if (!ok) return false;
    clickInWindow(ok);
    return true;
}

// Ends each active modal message box in turn with Ok as its result, until the active modal widget
// is no longer a message box.
void dismissModalBoxes() {
    while (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(QMessageBox::Ok);
}

// Runs action once after ms, on the event loop. The timer's context is the application object, so
// the call is dropped if that object is destroyed first.
void later(int ms, std::function<void()> action) {
    QTimer::singleShot(ms, QCoreApplication::instance(), [action = std::move(action)] { action(); });
}

// A label is measured in a very tall rectangle of its own width, with its alignment and wrapping,
// so wrapped text has to fit in height: three lines of 15 pixels need at least 45. Buttons and
// combo boxes need their text strictly narrower than the widget and one line's height within it.
// Any other widget counts as fitting.
bool textFits(const Ref<Object>& control) {
    QWidget* w = requireWidget(control);
    const QFontMetrics metrics(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect needed = metrics.boundingRect(QRect(0, 0, w->width(), 100000), flags, label->text());
        return needed.width() <= w->width() && needed.height() <= w->height();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return metrics.horizontalAdvance(button->text()) < w->width() && metrics.height() <= w->height();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return metrics.horizontalAdvance(combo->currentText()) < w->width() && metrics.height() <= w->height();
    return true;
}

// Predicts what the table draws in a cell: the item text, elided with the table's elide mode to
// the column width less a margin on each side, and whether the column lies wholly inside the
// viewport. Returns an empty DrawnCell for a non-table or an empty cell.
DrawnCell drawnCell(const Ref<Object>& list, int row, int column) {
    auto* table = qobject_cast<QTableWidget*>(requireWidget(list));
    QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
    if (!item) return {};
    // The style draws an item's text inside a margin on either side of its cell.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int left = table->columnViewportPosition(column);
    const int width = table->columnWidth(column);
    const QString shown = QFontMetrics(table->font()).elidedText(item->text(), table->textElideMode(), width - 2 * margin);
    return {shown.toStdString(), left >= 0 && left + width <= table->viewport()->width()};
}

// Returns the first fully selected row, or -1 when there is none or the control isn't a table;
// selectedRows lists only rows whose every column is selected.
int selectedRow(const Ref<Object>& list) {
    auto* table = qobject_cast<QTableWidget*>(requireWidget(list));
    const QModelIndexList rows = table ? table->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Asks the style where it draws the label's text inside the label's contents rectangle, then moves
// that box into parent coordinates. Throws for a control that isn't a label.
Box drawnText(const Ref<Object>& label) {
    auto* w = qobject_cast<QLabel*>(requireWidget(label));
    if (!w) throw NilObjectException("not a label");
    const int flags = int(w->alignment()) | (w->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect r = w->style()
                        ->itemTextRect(w->fontMetrics(), w->contentsRect(), flags, w->isEnabled(), w->text())
                        .translated(w->pos());
    return Box{r.x(), r.y(), r.width(), r.height()};
}

namespace {
// A desktop's scheme: `window` for every face, `text` for all text.
QPalette scheme(unsigned window, unsigned text) {
    // Every role is set: the seven text roles get text, and all others, highlight and shadow roles
    // included, get window.
    QPalette palette;
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = static_cast<QPalette::ColorRole>(r);
        const bool isText = role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText ||
                            role == QPalette::BrightText || role == QPalette::HighlightedText ||
                            role == QPalette::ToolTipText || role == QPalette::PlaceholderText;
        palette.setColor(role, QColor::fromRgb(isText ? text : window));
    }
    return palette;
}
} // namespace

// Sets the application palette and, with onEveryWidget, also each existing widget's own palette;
// widgets created later get only the application one.
void desktopSetsPalette(unsigned window, unsigned text, bool onEveryWidget) {
    const QPalette palette = scheme(window, text);
    QApplication::setPalette(palette);
    if (onEveryWidget)
        for (QWidget* w : QApplication::allWidgets()) w->setPalette(palette);
    QCoreApplication::processEvents();
}

// Sets the font on existing widgets only, not on the application, so widgets made later keep the
// default font.
void desktopSetsFont(const std::string& family, int pointSize) {
    const QFont font(QString::fromStdString(family), pointSize);
    for (QWidget* w : QApplication::allWidgets()) w->setFont(font);
    QCoreApplication::processEvents();
}

namespace {
// Throws when QStyleFactory knows no style by that name, so a mistyped name fails loudly instead
// of being ignored.
QStyle* madeStyle(const std::string& name) {
    QStyle* style = QStyleFactory::create(QString::fromStdString(name));
    if (!style) throw std::runtime_error("no style is named " + name);
    return style;
}
} // namespace

// Returns the name of the previous style so a test can restore it; the application takes ownership
// of the new style.
std::string desktopSetsStyle(const std::string& name) {
    const std::string before = QApplication::style()->objectName().toStdString();
    QApplication::setStyle(madeStyle(name));
    QCoreApplication::processEvents();
    return before;
}

// An empty style keeps the current one, and darkScheme applies a fixed dark palette. The style
// sheet is always set, so an empty one clears an earlier sheet. Every widget then receives a
// ThemeChange event.
void desktopApplies(const std::string& style, bool darkScheme, const std::string& styleSheet) {
    if (!style.empty()) QApplication::setStyle(madeStyle(style));
    if (darkScheme) QApplication::setPalette(scheme(0x222020, 0xF0F0F0));
    qApp->setStyleSheet(QString::fromStdString(styleSheet));
    for (QWidget* w : QApplication::allWidgets()) {
        QEvent change(QEvent::ThemeChange);
        QApplication::sendEvent(w, &change);
    }
    QCoreApplication::processEvents();
}

// The cache key changes whenever the palette does, so comparing keys shows whether a widget got a
// new palette.
long long paletteKey(const Ref<Object>& control) { return requireWidget(control)->palette().cacheKey(); }

// True only once the window becomes active within kDeadlineMs.
bool activate(const Window& window) {
    QMainWindow* native = window.nativeWindow();
    if (!native) return false;
    native->activateWindow();
    return QTest::qWaitForWindowActive(native, kDeadlineMs);
}

// The clipboard takes ownership of the data released here.
void setClipboard(Incoming data, const std::string& text) {
    QGuiApplication::clipboard()->setMimeData(mimeData(data, text).release());
}

// Sends the enter, move and drop events to the target in that order and stops at the first one not
// accepted, so false means the drop was refused at some stage. The MIME data stays alive until
// return, covering all three events.
bool drop(const Ref<Object>& control, Incoming data, const std::string& text) {
    QWidget* target = requireWidget(control);
    // Drops land where the text is: an area's viewport, a combo box's field.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) target = area->viewport();
    else if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) target = combo->lineEdit();
    const std::unique_ptr<QMimeData> mime = mimeData(data, text);
    const QPoint at = target->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(at, actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted()) return false;
    QDropEvent dropped(at, actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

namespace {
QAccessibleInterface* accessibleOf(const Ref<Object>& control) {
    return QAccessible::queryAccessibleInterface(requireWidget(control));
}

QAccessibleEditableTextInterface* editableTextOf(const Ref<Object>& control) {
    QAccessibleInterface* iface = accessibleOf(control);
    return iface ? iface->editableTextInterface() : nullptr;
}
} // namespace

// Requires editable-text support but sets the whole value through setText, so all existing content
// is replaced.
bool setAccessibleValue(const Ref<Object>& control, const std::string& text) {
    QAccessibleInterface* iface = accessibleOf(control);
    if (!iface || !iface->editableTextInterface()) return false;
    iface->setText(QAccessible::Value, QString::fromStdString(text));
    return true;
}

// at is a character offset. The result tells whether the control offers editable text, not whether
// the text changed.
bool insertAccessibleText(const Ref<Object>& control, int at, const std::string& text) {
    QAccessibleEditableTextInterface* edit = editableTextOf(control);
    if (edit) edit->insertText(at, QString::fromStdString(text));
    return edit != nullptr;
}

bool deleteAccessibleText(const Ref<Object>& control, int from, int to) {
    QAccessibleEditableTextInterface* edit = editableTextOf(control);
    if (edit) edit->deleteText(from, to);
    return edit != nullptr;
}

bool replaceAccessibleText(const Ref<Object>& control, int from, int to, const std::string& text) {
    QAccessibleEditableTextInterface* edit = editableTextOf(control);
    if (edit) edit->replaceText(from, to, QString::fromStdString(text));
    return edit != nullptr;
}

// Does only an action the interface lists by name; any other name returns false.
bool doAccessibleAction(const Ref<Object>& control, const std::string& action) {
    QAccessibleInterface* iface = accessibleOf(control);
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    const QString name = QString::fromStdString(action);
    if (!actions || !actions->actionNames().contains(name)) return false;
    actions->doAction(name);
    return true;
}

// operable is the focusable state. labelsShown starts true, so a control with no labels counts as
// shown; it turns false if any label isn't a widget or is hidden.
AccessibleInfo accessible(const Ref<Object>& control) {
    AccessibleInfo info;
    QAccessibleInterface* iface = accessibleOf(control);
    if (!iface) return info;
    info.name = iface->text(QAccessible::Name).toStdString();
    info.operable = iface->state().focusable;
    info.labelsShown = true;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
        info.labels.push_back(label->text(QAccessible::Name).toStdString());
        const auto* shown = qobject_cast<const QWidget*>(label->object());
        info.labelsShown = info.labelsShown && shown && !shown->isHidden();
    }
    return info;
}

// Counts the widgets, the window included, whose accessible interface reports an object other than
// the widget itself.
int foreignAccessibleInterfaces(const Window& window) {
    QMainWindow* native = window.nativeWindow();
    if (!native) return 0;
    QList<QWidget*> widgets = native->findChildren<QWidget*>();
    widgets.prepend(native);
    int foreign = 0;
    for (QWidget* w : widgets) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (iface && iface->object() != w) ++foreign;
    }
    return foreign;
}

} // namespace fw::testing
