/*
 * Keeps a table from picture names to paint functions and draws the banner. Registering and
 * looking up go through the same table, so a drawing added under a name already present takes that
 * one's place. The banner is painted back to front: sky, far hills, near hills, station, waves,
 * then the text. Its sizes follow the area's width and height, and the painter's state is saved
 * and restored around it.
 */
#include "app/version.h"
#include "qt/pictures.h"
#include "qt/translation.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <map>

namespace {
// Built on the first call, so a registration made during another source's static initialisation
// still finds a complete table.
std::map<std::string, picture_painter>& registry() {
    // the pictures every build carries; other drawings register themselves at start-up
    static std::map<std::string, picture_painter> pictures{
        {"banner", draw_banner},
        {"gsm_timing", draw_gsm_timing},
        {"budget_bar", draw_budget_bar},
    };
    return pictures;
}
} // namespace

// The pointer leads into the map's own entry: adding other names leaves it valid, erasing this
// name does not.
const picture_painter* find_picture(const std::string& name) {
    auto& pictures = registry();
    auto found = pictures.find(name);
    if (found == pictures.end() || !found->second) return nullptr;
    return &found->second;
}

void register_picture(const std::string& name, picture_painter painter) {
    if (!painter) {
        registry().erase(name);
        return;
    }
    registry()[name] = std::move(painter);
}

void draw_banner(QPainter& painter, const QRect& area, const Image&) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // evening sky over a line of hills
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(0x12, 0x3a, 0x5e));
    sky.setColorAt(1.0, QColor(0x2f, 0x7d, 0x9c));
    painter.fillRect(area, sky);

    const double w = area.width();
    const double h = area.height();
    // Turns fractions of the area into points: in an area of 400 by 100 at the origin, at(0.55,
    // 0.70) is (220, 70).
    auto at = [&](double x, double y) { return QPointF(area.left() + x * w, area.top() + y * h); };

    QPainterPath far_hills(at(0, 0.82));
    far_hills.cubicTo(at(0.2, 0.62), at(0.35, 0.78), at(0.55, 0.70));
    far_hills.cubicTo(at(0.75, 0.62), at(0.9, 0.74), at(1, 0.68));
    far_hills.lineTo(at(1, 1));
    far_hills.lineTo(at(0, 1));
    far_hills.closeSubpath();
    painter.fillPath(far_hills, QColor(0x1d, 0x5b, 0x55));

    QPainterPath near_hills(at(0, 0.92));
    near_hills.cubicTo(at(0.3, 0.80), at(0.55, 0.95), at(0.8, 0.84));
    near_hills.cubicTo(at(0.9, 0.80), at(0.95, 0.86), at(1, 0.86));
    near_hills.lineTo(at(1, 1));
    near_hills.lineTo(at(0, 1));
    near_hills.closeSubpath();
    painter.fillPath(near_hills, QColor(0x14, 0x42, 0x3d));

    // a station on its mast, sending
    const QPointF foot = at(0.83, 0.84);
    // With h = 100 the mast is 48 high, from 84 below the area's top up to 36.
    const double mast = h * 0.48;
    QPen steel(QColor(0xdd, 0xe6, 0xea), std::max(2.0, h / 80));
    painter.setPen(steel);
    painter.drawLine(foot, foot - QPointF(0, mast));
    painter.drawLine(foot + QPointF(-h * 0.06, 0), foot - QPointF(0, mast * 0.55));
    painter.drawLine(foot + QPointF(h * 0.06, 0), foot - QPointF(0, mast * 0.55));
    const QRectF box(foot.x() - h * 0.045, foot.y() - mast * 0.42, h * 0.09, h * 0.11);
    painter.fillRect(box, QColor(0xf2, 0xb1, 0x34));
    painter.drawRect(box);

    const QPointF antenna = foot - QPointF(0, mast);
    painter.setBrush(Qt::NoBrush);
    // Each wave is wider and fainter: the radius grows by 0.07 h, the alpha falls through 155, 110
    // and 65.
    for (int wave = 1; wave <= 3; ++wave) {
        QColor colour(0xff, 0xff, 0xff, 200 - wave * 45);
        painter.setPen(QPen(colour, std::max(1.5, h / 100)));
        const double r = h * 0.07 * wave;
        const QRectF ring(antenna.x() - r, antenna.y() - r, 2 * r, 2 * r);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: 20 to
        // 70 degrees here, then its mirror image, 110 to 160.
        painter.drawArc(ring, 20 * 16, 50 * 16);
        painter.drawArc(ring, 110 * 16, 50 * 16);
    }

    // the program's name and what it is for
    QFont title("DejaVu Sans");
    title.setBold(true);
    // The floor keeps the name legible in a low area: h = 50 would give 10 pixels and gets 12.
    title.setPixelSize(std::max(12, static_cast<int>(h * 0.2)));
    painter.setFont(title);
    const QRectF text_area(area.left() + w * 0.05, area.top() + h * 0.14, w * 0.7, h * 0.3);
    // The shadow goes first, two pixels off, so the white text covers it.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(text_area.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(program_name));
    painter.setPen(Qt::white);
    painter.drawText(text_area, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(program_name));

    QFont subtitle("DejaVu Sans");
    subtitle.setPixelSize(std::max(9, static_cast<int>(h * 0.075)));
    painter.setFont(subtitle);
    painter.setPen(QColor(0xd6, 0xe9, 0xf0));
    const QRectF sub_area(text_area.left() + 2, text_area.bottom(), w * 0.7, h * 0.14);
    painter.drawText(sub_area, Qt::AlignLeft | Qt::AlignTop,
                     ui_tr("pictures", "Setup of GSM data-logging stations"));
    painter.restore();
}
