// The station dialog's bar of a battery's consumers: one segment a consumer, its share of
// the charge a day, named inside when the name fits.

#include "qt/pictures.h"

#include <QFontMetrics>
#include <QPainter>

void draw_budget_bar(QPainter& painter, const QRect& area, const Image& image) {
    painter.save();
    // distinct and readable with black text, the largest consumer first
    static const QColor palette[] = {QColor(0x8e, 0xc0, 0xe4), QColor(0xf4, 0xb4, 0x7a),
                                     QColor(0xa8, 0xd5, 0x8f), QColor(0xe8, 0xa0, 0xa8),
                                     QColor(0xc9, 0xb3, 0xe0), QColor(0xe6, 0xd8, 0x7a)};
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QRect bar = area.adjusted(0, 2, -1, -3);
    painter.fillRect(bar, QColor(0xf0, 0xf0, 0xf0));
    double left = bar.left();
    for (size_t i = 0; i < image.shares.size(); ++i) {
        const double width = image.shares[i] * bar.width();
        const QRectF segment(left, bar.top(), width, bar.height());
        painter.fillRect(segment, palette[i % (sizeof palette / sizeof palette[0])]);
        if (i < image.share_names.size()) {
            const QString name = QString::fromStdString(image.share_names[i]);
            if (metrics.horizontalAdvance(name) + 4 <= width) {
                painter.setPen(QColor(0x10, 0x10, 0x10));
                painter.drawText(segment, Qt::AlignCenter, name);
            }
        }
        left += width;
    }
    painter.setPen(QColor(0x70, 0x70, 0x70));
    painter.drawRect(bar);
    painter.restore();
}
