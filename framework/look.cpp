#include "framework/look.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <iterator>
#include <utility>
#include <vector>

namespace fw::look {

namespace {

struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled;  // active and inactive windows alike
    QRgb disabled; // a disabled control's
};

// The palette a light desktop gives, with one change: disabled text is a
// darker gray than the usual #BEBEBE, which reads at 1.6:1 on a disabled
// control's face. A locked popup shows the user's pick, so it must be read:
// #5E5E5E reads at 5.6:1 on the #EFEFEF face, and still at 4.5:1 or more
// where small text is drawn lighter by its smoothed edges, and it looks
// clearly lighter than the black of enabled text.
constexpr RoleColours kLight[] = {
    {QPalette::WindowText, 0xFF000000, 0xFF5E5E5E},
    {QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
    {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text, 0xFF000000, 0xFF5E5E5E},
    {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText, 0xFF000000, 0xFF5E5E5E},
    {QPalette::Base, 0xFFFFFFFF, 0xFFEFEFEF},
    {QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight, 0xFF308CC6, 0xFF919191},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::NoRole, 0xFF000000, 0xFF000000},
    {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText, 0xFF000000, 0xFF000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    {QPalette::Accent, 0xFF308CC6, 0xFF919191},
#endif
};
// Every role is set in every group, so nothing of the desktop's palette can
// show through where the table is silent.
static_assert(std::size(kLight) == QPalette::NColorRoles, "every colour role has its row");

void paint(QPalette& p) {
    for (const RoleColours& row : kLight) {
        p.setColor(QPalette::Active, row.role, QColor::fromRgba(row.enabled));
        p.setColor(QPalette::Inactive, row.role, QColor::fromRgba(row.enabled));
        p.setColor(QPalette::Disabled, row.role, QColor::fromRgba(row.disabled));
    }
}

// The desktop's own style, drawing exactly as it does, whose base palette is
// the light one. Qt asks the style for the base palette at start and again
// whenever the desktop's theme changes, so a theme switch lands here too.
//
// The palette reaches the application as its base palette, with no colours
// marked as set, rather than through QApplication::setPalette: a palette the
// application sets carries that mark, and Qt then gives every widget a copy of
// its own. The style caches what it draws under the palette's key, so every
// control of every new window would draw afresh and keep its drawings cached:
// each Restart would keep them. A base palette is shared by every widget.
class LightStyle : public QProxyStyle {
public:
    explicit LightStyle(QStyle* desktopStyle) : QProxyStyle(desktopStyle) {
        // A settings tool that looks its style up by name to make it anew
        // finds it, so a style chosen there reaches the program.
        setObjectName(desktopStyle->objectName());
    }

    using QProxyStyle::polish;
    void polish(QPalette& palette) override {
        QProxyStyle::polish(palette);
        paint(palette);
        palette.setResolveMask(0);
    }
};

// Wraps the application's style, the desktop's or one a tool set, in the
// light one: the application owns the light style, and it the wrapped one.
QStyle* lightenStyle() {
    auto* light = new LightStyle(QApplication::style());
    QApplication::setStyle(light);
    return light;
}

// Names under which a widget carries its own colours and font.
constexpr char kOwnPalette[] = "fwOwnPalette";
constexpr char kOwnFont[] = "fwOwnFont";

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// Whether the widget shows the palette it was given: its own colours, or,
// with none, the shared light one.
bool keepsPalette(const QWidget& widget) {
    const QVariant own = widget.property(kOwnPalette);
    if (!own.isValid()) return !widget.testAttribute(Qt::WA_SetPalette);
    const QPalette wanted = own.value<QPalette>();
    const QPalette& now = widget.palette();
    if (now.resolveMask() != wanted.resolveMask()) return false;
    for (const QPalette::ColorGroup group : kGroups)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            if (wanted.isBrushSet(group, role) && now.brush(group, role) != wanted.brush(group, role)) return false;
        }
    return true;
}

// The widget whose font Qt gives a widget without one of its own: a popup
// list (a window) takes the font of the control it belongs to. Any other
// widget inherits its parent's, or a window the application's.
const QWidget* fontGiver(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return widget.isWindow() && parent && parent->property(kOwnFont).isValid() ? parent : nullptr;
}

// Whether the widget shows the font it was given: the attributes of its own
// font, or, with none, the font Qt gives it.
bool keepsFont(const QWidget& widget) {
    const QVariant own = widget.property(kOwnFont);
    const QFont& now = widget.font();
    if (own.isValid()) return widget.testAttribute(Qt::WA_SetFont) && own.value<QFont>().resolve(now) == now;
    if (!widget.testAttribute(Qt::WA_SetFont)) return true;
    const QWidget* giver = fontGiver(widget);
    return giver && now == giver->font();
}

void restore(QWidget& widget) {
    if (!keepsPalette(widget)) {
        const QVariant own = widget.property(kOwnPalette);
        widget.setPalette(own.isValid() ? own.value<QPalette>() : QPalette());
    }
    if (!keepsFont(widget)) {
        const QVariant own = widget.property(kOwnFont);
        const QWidget* giver = fontGiver(widget);
        widget.setFont(own.isValid() ? own.value<QFont>() : giver ? giver->font() : QFont());
    }
}

// Turns back what a settings tool of the desktop changes while the program
// runs: a palette set on the application, a palette or font set on a widget,
// a new style. A tool changes them one after another in one call (a new
// style, the application's palette, then every widget's), so the keeper notes
// each change and turns them all back once the call has returned: after the
// tool, before the next paint, which comes later in the event queue.
class Keeper : public QObject {
public:
    explicit Keeper(QStyle* light) : light_(light) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // What turning back changes in its turn is the keeper's own doing.
        if (restoring_) return false;
        switch (event->type()) {
        case QEvent::ApplicationPaletteChange:
            if (target == QCoreApplication::instance() && QApplication::palette().resolveMask() != 0) later();
            break;
        case QEvent::StyleChange:
            if (styleReplaced()) later();
            break;
        case QEvent::PaletteChange:
        case QEvent::FontChange:
            if (target->isWidgetType()) {
                auto* widget = static_cast<QWidget*>(target);
                if (!keepsPalette(*widget) || !keepsFont(*widget)) {
                    changed_.emplace_back(widget);
                    later();
                }
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A style sheet wraps the style in one of its own: that style is not new.
    bool styleReplaced() const { return QApplication::style() != light_ && qApp->styleSheet().isEmpty(); }

    void later() {
        if (posted_) return;
        posted_ = true;
        QMetaObject::invokeMethod(this, [this] { turnBack(); }, Qt::QueuedConnection);
    }

    void turnBack() {
        posted_ = false;
        restoring_ = true;
        // The new style, drawing as the tool chose, gets the light palette.
        if (styleReplaced()) light_ = lightenStyle();
        // Setting one with no colours marked brings back the base palette.
        if (QApplication::palette().resolveMask() != 0) QApplication::setPalette(QPalette());
        for (const QPointer<QWidget>& widget : std::exchange(changed_, {}))
            if (widget) restore(*widget);
        restoring_ = false;
    }

    QPointer<QStyle> light_;
    std::vector<QPointer<QWidget>> changed_;
    bool posted_ = false;
    bool restoring_ = false;
};

} // namespace

std::unique_ptr<QObject> install() {
    auto* app = QCoreApplication::instance();
    if (!app) return nullptr;
    auto keeper = std::make_unique<Keeper>(lightenStyle());
    app->installEventFilter(keeper.get());
    return keeper;
}

void setOwnColours(QWidget& widget, std::initializer_list<OwnColour> colours) {
    QPalette own;
    for (const OwnColour& c : colours) own.setColor(c.role, c.colour);
    widget.setProperty(kOwnPalette, QVariant::fromValue(own));
    widget.setPalette(own);
}

void setOwnFont(QWidget& widget, const QFont& font) {
    widget.setProperty(kOwnFont, QVariant::fromValue(font));
    widget.setFont(font);
}

} // namespace fw::look
