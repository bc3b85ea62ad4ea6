// The look every window of the program keeps, whatever the desktop's theme
// and whatever a desktop settings tool changes while the program runs.
//
// The design's colours (black label text, white fields and frame fills, the
// winner colour, the frame and link colours) were chosen for a light window;
// on a dark theme's window they would be black on dark gray. So the windows,
// message boxes, menus and popup lists stay light, and the colours and fonts
// that controls give their widgets (a winning score field's background and
// bold text, a label's text colour, the design's sizes) stay theirs. A tool
// may set a style, a style sheet, a palette on the application, a palette or
// font on every widget, or the screen may change its scale: after any of
// them one step brings everything back to the design, whatever the change
// was. A style or sheet the tool chose draws as it chose, over the light
// palette; the desktop's font reaches what has no font of its own.
#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>
#include <memory>

class QFont;
class QObject;
class QWidget;

namespace fw::look {

// Gives the application the light palette and keeps it, with every widget's
// own colours and font and every shown window's size at the screen's scale,
// for as long as the returned keeper lives. Called once, right after the GUI
// toolkit has started and before any window exists.
std::unique_ptr<QObject> install();

struct OwnColour {
    QPalette::ColorRole role;
    QColor colour;
};

// Colours of the widget's own over the light palette, in every state: what a
// control's design or handler gave it. The other roles stay the light ones.
void setOwnColours(QWidget& widget, std::initializer_list<OwnColour> colours);

// A font of the widget's own: the attributes set in it are kept, the rest
// follow the application's font. Windows that take the widget's font, as its
// popup list does, keep the same attributes.
void setOwnFont(QWidget& widget, const QFont& font);

} // namespace fw::look
