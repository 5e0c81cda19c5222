/*
 * Sets how widgets look and works out the widths their texts need: asterisks in masked line edits,
 * wrapped texts, captions with an access key, and background colours. The functions share no
 * state. Those that change a widget look at its present state first, so repeating a call with the
 * same values changes nothing.
 */
#include "qt/widget_style.h"

#include "ui/controls.h"

#include <QFontMetrics>
#include <QtMath>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRect>
#include <QString>
#include <QWidget>

namespace {

// the application's style, but for the character that stands for each masked one
class AsteriskMaskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returned = nullptr) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The rectangle is made very tall so that only the width limits the text.
int wrapped_height(const QFontMetrics& metrics, const QString& text, int width) {
    return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
}

} // namespace

void set_masked(QLineEdit* line, bool masked) {
    if (!line) return;
    const QLineEdit::EchoMode mode = masked ? QLineEdit::Password : QLineEdit::Normal;
    // The check keeps repeated calls from stacking styles; the style stays after unmasking, where
    // the normal echo mode does not use it.
    if (masked && !dynamic_cast<AsteriskMaskStyle*>(line->style())) {
        // the widget does not own a style it is given: the style goes with the widget
        auto* style = new AsteriskMaskStyle;
        style->setParent(line);
        line->setStyle(style);
    }
    if (line->echoMode() != mode) line->setEchoMode(mode);
}

int width_for_lines(const QFont& font, const QString& text, int lines) {
    const QFontMetrics metrics(font);
    const int allowed = metrics.lineSpacing() * (lines > 0 ? lines : 1);
    int low = 1, high = metrics.horizontalAdvance(text) + 1;
    // Even unwrapped the text is too tall, as when it holds more line breaks than lines allows, so
    // no narrower width could help.
    if (wrapped_height(metrics, text, high) > allowed) return high;
    // the wrapped height only shrinks as the width grows: the narrowest width that fits
    while (low < high) {
        // high always fits and everything below low does not: from 1 and 101 the middle is 51, and
        // the search goes on in 1 to 51 or 52 to 101.
        const int middle = low + (high - low) / 2;
        if (wrapped_height(metrics, text, middle) <= allowed) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return high;
}

int caption_drawn_width(const QFont& font, const QString& caption) {
    // the access key: the first "&" that does not stand for itself ("&&")
    qsizetype key = -1;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) {
            key = i;
            break;
        }
        // Steps over the second half of "&&": in "Save && &Close" the pair at 5 and 6 is passed
        // and the key is found at 8.
        ++i;
    }
    if (key < 0) return 0;
    const QFontMetricsF metrics(font);
    const QString before = caption.left(key), letter = caption.mid(key + 1, 1), after = caption.mid(key + 2);
    const qreal measured = metrics.horizontalAdvance(before + letter + after);
    // The three pieces measured apart lose the kerning between them, so their sum can exceed the
    // whole: 40.6 against 40.2 gives 41, while 0 means no extra width is needed.
    const qreal drawn = metrics.horizontalAdvance(before) + metrics.horizontalAdvance(letter) +
                        metrics.horizontalAdvance(after);
    return drawn > measured ? qCeil(drawn) : 0;
}

QColor to_qcolor(int32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void set_background(QWidget* widget, int32_t color) {
    const bool tinted = color != no_color;
    if (!tinted && !widget->autoFillBackground()) return;
    if (tinted && widget->autoFillBackground() &&
        widget->palette().color(QPalette::Window) == to_qcolor(color)) {
        return;
    }
    widget->setAutoFillBackground(tinted);
    // Starting from an empty palette drops the earlier tint, and also any other colour set on this
    // widget's own palette.
    QPalette palette;
    if (tinted) palette.setColor(QPalette::Window, to_qcolor(color));
    widget->setPalette(palette);
}
