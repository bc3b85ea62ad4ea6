#include "framework/look.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QObject>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <iterator>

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

// Names under which a widget carries its own colours and font, and a window
// the scale its native size was last given at.
constexpr char kOwnPalette[] = "fwOwnPalette";
constexpr char kOwnFont[] = "fwOwnFont";
constexpr char kScale[] = "fwScale";

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

QRgb lightColour(QPalette::ColorGroup group, QPalette::ColorRole role) {
    for (const RoleColours& row : kLight)
        if (row.role == role) return group == QPalette::Disabled ? row.disabled : row.enabled;
    return 0;
}

// Whether a palette shows the light colours in every role and state, where
// `own` (if any) does not give colours of its own.
bool isLight(const QPalette& palette, const QPalette* own = nullptr) {
    for (const QPalette::ColorGroup group : kGroups)
        for (const RoleColours& row : kLight) {
            if (own && own->isBrushSet(group, row.role)) continue;
            if (palette.color(group, row.role).rgba() != lightColour(group, row.role)) return false;
        }
    return true;
}

// Whether the application's palette is the light one. Its key changes with
// every change of its colours, so it is compared again only then.
bool appIsLight() {
    static qint64 checked = 0;
    static bool light = false;
    const QPalette& palette = QGuiApplication::palette();
    if (palette.cacheKey() != checked) {
        checked = palette.cacheKey();
        light = isLight(palette);
    }
    return light;
}

// The style the application draws with, under a style sheet's if one is set:
// a sheet's style draws over the style it was given, which it owns.
QStyle* drawingStyle() {
    QStyle* style = QApplication::style();
    if (!style->inherits("QStyleSheetStyle")) return style;
    return style->findChild<QStyle*>(QString(), Qt::FindDirectChildrenOnly);
}

// Whether the widget shows the colours it was given: its own over the light
// palette, or, with none, the light palette that every widget shares.
bool keepsPalette(const QWidget& widget) {
    const QVariant own = widget.property(kOwnPalette);
    const QPalette& now = widget.palette();
    // Most widgets share the application's palette, which is checked once.
    if (!own.isValid()) return now.isCopyOf(QGuiApplication::palette()) ? appIsLight() : isLight(now);
    const QPalette wanted = own.value<QPalette>();
    if (now.resolveMask() != wanted.resolveMask()) return false;
    for (const QPalette::ColorGroup group : kGroups)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            if (wanted.isBrushSet(group, role) && now.brush(group, role) != wanted.brush(group, role)) return false;
        }
    return isLight(now, &wanted);
}

// The own font that a widget shows: its own, or that of the nearest widget
// it would inherit a font from, through windows that take their parent's as a
// popup's list takes its popup's. A style sheet stops Qt from handing fonts
// on, so they are handed on here. No giver: the widget follows the desktop's.
struct GivenFont {
    const QWidget* giver = nullptr;
    QFont font;
};
GivenFont givenFont(const QWidget& widget) {
    for (const QWidget* w = &widget; w; w = w->parentWidget()) {
        const QVariant own = w->property(kOwnFont);
        if (own.isValid()) return {w, own.value<QFont>()};
        if (w->isWindow() && !w->testAttribute(Qt::WA_WindowPropagation)) break;
    }
    return {};
}

// Whether the widget shows the font it was given: the attributes set in the
// font that it or its giver owns, or, with none, the font Qt gives it.
bool keepsFont(const QWidget& widget, const GivenFont& given) {
    if (!given.giver) return !widget.testAttribute(Qt::WA_SetFont);
    if (given.giver == &widget && !widget.testAttribute(Qt::WA_SetFont)) return false;
    const QFont& now = widget.font();
    return given.font.resolve(now) == now;
}
bool keepsFont(const QWidget& widget) { return keepsFont(widget, givenFont(widget)); }

// A window follows a change of the screen's scale as if it had been opened
// at the new one. Qt draws it at the new scale but keeps its size in native
// pixels, and the size limits the window manager was told: it would be cut
// off. So the window is drawn once at another size and then given its own,
// the design's fixed one or the last it had, its limits let go meanwhile:
// the drawing surface, the native window and the limits all take the new
// scale. On X11 only: Qt's Wayland windows follow a scale by themselves.
void followScale(QWidget& window) {
    const qreal scale = window.devicePixelRatioF();
    const QVariant was = window.property(kScale);
    if (was.isValid() && qFuzzyCompare(was.toReal(), scale)) return;
    window.setProperty(kScale, scale);
    if (!was.isValid() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const QSize min = window.minimumSize(), max = window.maximumSize();
    const QSize size = min == max ? min : window.size();
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.resize(size + QSize(1, 1));
    window.repaint();
    window.resize(size);
    window.setMinimumSize(min);
    window.setMaximumSize(max);
}

// Brings the application back to the look of the design, whatever a desktop
// or a settings tool changed, in one step that does not ask what changed: the
// light style at the bottom of whatever draws, no palette set on the
// application, every widget its own colours and font over the light palette
// and the desktop's font, every shown window its native size at the screen's
// scale. A tool changes several of these in one call (a new style, the
// application's palette, a style sheet, every widget's palette), so the step
// runs once that call has returned, before the next paint, which comes later
// in the event queue. What it changes itself is not noticed again.
class Reconciler : public QObject {
public:
    Reconciler() {
        const auto watch = [this](QScreen* screen) {
            connect(screen, &QScreen::logicalDotsPerInchChanged, this, &Reconciler::later);
            connect(screen, &QScreen::physicalDotsPerInchChanged, this, &Reconciler::later);
            connect(screen, &QScreen::geometryChanged, this, &Reconciler::later);
        };
        for (QScreen* screen : QGuiApplication::screens()) watch(screen);
        connect(qApp, &QGuiApplication::screenAdded, this, watch);
        reconcile();
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (reconciling_) return false;
        switch (event->type()) {
        case QEvent::ApplicationPaletteChange:
        case QEvent::ApplicationFontChange:
        case QEvent::StyleChange:
        case QEvent::ThemeChange:
        case QEvent::ScreenChangeInternal:
            later();
            break;
        case QEvent::Show:
            if (target->isWidgetType() && static_cast<QWidget*>(target)->isWindow()) {
                connect(target, &QObject::destroyed, this, &Reconciler::windowGone, Qt::UniqueConnection);
                later();
            }
            break;
        case QEvent::PaletteChange:
        case QEvent::FontChange:
            if (target->isWidgetType()) {
                const auto* widget = static_cast<QWidget*>(target);
                if (!keepsPalette(*widget) || !keepsFont(*widget)) later();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void windowGone() {
        windowsGone_ = true;
        later();
    }

    void later() {
        if (posted_) return;
        posted_ = true;
        QMetaObject::invokeMethod(this, [this] { reconcile(); }, Qt::QueuedConnection);
    }

    void reconcile() {
        posted_ = false;
        reconciling_ = true;
        bool restyled = false;
        // A new style, or one that a sheet now draws over, gets the light
        // palette: setting a style asks it for the base palette anew.
        if (QStyle* drawing = drawingStyle(); drawing && !dynamic_cast<LightStyle*>(drawing)) {
            QApplication::setStyle(new LightStyle(drawing));
            restyled = true;
        }
        // Setting one with no colours marked brings back the base palette.
        if (QApplication::palette().resolveMask() != 0 || !appIsLight()) {
            QApplication::setPalette(QPalette());
            restyled = true;
        }
        mendWidgets();
        // A style sheet keeps what it worked out for each widget from the
        // colours the application had then, and for widgets long gone, such
        // as those of a window that Restart closed: worked out again, from
        // the light colours and for the widgets there are, it may set a
        // widget's palette.
        if ((restyled || windowsGone_) && !qApp->styleSheet().isEmpty()) {
            qApp->setStyleSheet(qApp->styleSheet());
            mendWidgets();
        }
        windowsGone_ = false;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) followScale(*window);
        reconciling_ = false;
    }

    // Gives every widget back its colours and font.
    static void mendWidgets() {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (!keepsPalette(*widget)) {
                const QVariant own = widget->property(kOwnPalette);
                widget->setPalette(own.isValid() ? own.value<QPalette>() : QPalette());
            }
            const GivenFont given = givenFont(*widget);
            if (!keepsFont(*widget, given)) widget->setFont(given.giver ? given.font : QFont());
        }
    }

    bool posted_ = false;
    bool reconciling_ = false;
    bool windowsGone_ = false;
};

} // namespace

std::unique_ptr<QObject> install() {
    auto* app = QCoreApplication::instance();
    if (!app) return nullptr;
    auto keeper = std::make_unique<Reconciler>();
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
