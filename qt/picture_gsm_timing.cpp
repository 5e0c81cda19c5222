// The GSM timing diagram of the station dialog, drawn to the proportion its Image holds.

#include "qt/pictures.h"
#include "qt/translation.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

void arrow_head(QPainter& painter, QPointF tip, double direction, double size) {
    QPainterPath head(tip);
    head.lineTo(tip + QPointF(-direction * size, -size / 2));
    head.lineTo(tip + QPointF(-direction * size, size / 2));
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

// a dimension arrow between two x at height y; a span too short for its heads gets them
// outside, pointing in
void dimension(QPainter& painter, double left, double right, double y) {
    const double head = 6;
    if (right - left >= 3 * head) {
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        arrow_head(painter, QPointF(left, y), -1, head);
        arrow_head(painter, QPointF(right, y), 1, head);
        return;
    }
    painter.drawLine(QPointF(left - 3 * head, y), QPointF(right + 3 * head, y));
    arrow_head(painter, QPointF(left, y), 1, head);
    arrow_head(painter, QPointF(right, y), -1, head);
}

} // namespace

void draw_gsm_timing(QPainter& painter, const QRect& area, const Image& image) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x20, 0x20, 0x20);
    const QColor pulse_fill(0xc8, 0xe6, 0xc9);
    const QColor guide(0x70, 0x70, 0x70);

    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double line = metrics.height();

    const double left = area.left() + 8;
    const double axis_end = area.right() - metrics.horizontalAdvance(ui_tr("pictures", "TIME")) - 14;
    const double high = area.top() + 2 * line + 8;    // the GSM is on
    const double low = area.bottom() - 2 * line - 10; // off, and the time axis
    const double interval_y = low + line * 0.8;

    // two switch-ons to scale: the interval, and the pulse as its share of it
    const double first_rise = left + 24;
    const double interval = (axis_end - first_rise) * 0.55;
    // a duration not shorter than the interval: the pulse reaches the next switch-on and the
    // duration is drawn red, as its field is framed
    const bool wrong = !image.problem.empty();
    const double pulse = wrong ? interval : std::max(2.0, interval * std::clamp(image.proportion, 0.0, 1.0));
    const QColor problem_ink(0xd0, 0x00, 0x00);
    const QColor problem_fill(0xff, 0xcd, 0xd2);
    const double rises[2] = {first_rise, first_rise + interval};

    for (double rise : rises)
        painter.fillRect(QRectF(rise, high, pulse, low - high), wrong ? problem_fill : pulse_fill);

    // the signal: off, on for the pulse, off again, twice
    painter.setPen(QPen(ink, 2));
    QPainterPath signal(QPointF(left, low));
    for (double rise : rises) {
        signal.lineTo(rise, low);
        signal.lineTo(rise, high);
        signal.lineTo(rise + pulse, high);
        signal.lineTo(rise + pulse, low);
    }
    signal.lineTo(axis_end, low);
    painter.drawPath(signal);

    // the time axis
    painter.setPen(QPen(ink, 1));
    painter.drawLine(QPointF(left, low), QPointF(axis_end + 6, low));
    arrow_head(painter, QPointF(axis_end + 8, low), 1, 8);
    painter.drawText(QRectF(axis_end + 12, low - line / 2, area.right() - axis_end - 12, line),
                     Qt::AlignLeft | Qt::AlignVCenter, ui_tr("pictures", "TIME"));

    // GSM_DURATION across the first pulse, above it
    const double duration_y = high - 6;
    if (wrong) painter.setPen(QPen(problem_ink, 2));
    dimension(painter, rises[0], rises[0] + pulse, duration_y);
    const QString duration_name = QStringLiteral("GSM_DURATION");
    const double duration_width = metrics.horizontalAdvance(duration_name);
    const double duration_x = std::max<double>(area.left() + 2, rises[0] + pulse / 2 - duration_width / 2);
    painter.drawText(QRectF(duration_x, duration_y - 4 - line, duration_width + 2, line),
                     Qt::AlignLeft | Qt::AlignBottom, duration_name);
    painter.setPen(QPen(ink, 1));

    // what the pulse means, over the second one
    const QString ready = ui_tr("pictures", "GSM ready to communicate");
    const double ready_width = metrics.horizontalAdvance(ready);
    const double ready_x =
        std::min<double>(area.right() - ready_width - 2, rises[1] + pulse / 2 - ready_width / 2);
    painter.drawText(QRectF(ready_x, high - 4 - line, ready_width + 2, line), Qt::AlignLeft | Qt::AlignBottom,
                     ready);

    // GSM_INTERVAL from one rising edge to the next, under the axis
    painter.setPen(QPen(guide, 1, Qt::DashLine));
    for (double rise : rises)
        painter.drawLine(QPointF(rise, low), QPointF(rise, interval_y + 4));
    painter.setPen(QPen(ink, 1));
    dimension(painter, rises[0], rises[1], interval_y);
    painter.drawText(QRectF(rises[0], interval_y + 3, rises[1] - rises[0], line),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("GSM_INTERVAL"));

    painter.restore();
}
