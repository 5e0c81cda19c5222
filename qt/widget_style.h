#pragma once
// Details of how widgets show a control's model that Qt does not give by default: a masked
// edit shows one "*" per character, a wrapped caption takes the width that lays it over a
// given number of lines, and a model's colour tints a widget.

#include <QColor>

#include <cstdint>

class QFont;
class QLineEdit;
class QString;
class QWidget;

// masked: the box shows one "*" per character, whatever the style's own mask character;
// otherwise the text as it is
void set_masked(QLineEdit* line, bool masked);

// the narrowest width, in pixels, at which text wrapped at word boundaries in font takes
// at most lines lines; the width of the text on one line when even that takes more (a
// caption with line breaks of its own)
int width_for_lines(const QFont& font, const QString& text, int lines);

// the width, in pixels, of a one-line caption with an access key ("SMS-&Text") as a label draws
// it, when that is more than its measured width: the underlined letter is drawn as a run of its
// own, so the pairs beside it lose their kerning ("-T" widens by up to three pixels, enough to
// cut a last "g" into a "c"); 0 when the caption is drawn no wider than measured
int caption_drawn_width(const QFont& font, const QString& caption);

// a model's colour 0xRRGGBB
QColor to_qcolor(int32_t rgb);
// fills a widget's background with a colour, or gives it back its parent's (no_color)
void set_background(QWidget* widget, int32_t color);
