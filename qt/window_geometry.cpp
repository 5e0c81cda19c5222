/*
 * Saves a window's rectangle and later turns it back into one that fits the screens now present.
 * apply_placement() gathers the free areas and reachable_geometry() picks a screen and then a
 * size. The size comes before the position, because fitted_start() needs the final width and
 * height.
 */
#include "qt/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// the area the two rectangles share, in square pixels (wide enough for any desktop)
long long shared_area(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    // Without overlap the area is 0, so a screen that shows nothing of the window never beats the
    // starting best of 0.
    if (both.isEmpty()) return 0;
    return static_cast<long long>(both.width()) * both.height();
}

// the start of a span of length size on [low, low + room): inside when it fits, else at low
int fitted_start(int wanted, int size, int low, int room) {
    if (size >= room) return low;
    // For example 1800 wanted, size 800, low 0 and room 1920 gives 1120, so the far edge ends at
    // 1920.
    return std::clamp(wanted, low, low + room - size);
}

} // namespace

QRect reachable_geometry(const QRect& wanted, const QList<QRect>& screens, const QSize& smallest) {
    if (screens.isEmpty()) return wanted;
    QRect screen = screens.first();
    long long best = 0;
    for (const QRect& candidate : screens) {
        const long long area = shared_area(wanted, candidate);
        // On equal areas the earlier screen stays.
        if (area > best) {
            best = area;
            screen = candidate;
        }
    }
    // The minimum is applied last and wins over the screen's size.
    const QSize size = wanted.size().boundedTo(screen.size()).expandedTo(smallest);
    return QRect(QPoint(fitted_start(wanted.x(), size.width(), screen.x(), screen.width()),
                        fitted_start(wanted.y(), size.height(), screen.y(), screen.height())),
                 size);
}

window_placement placement_of(const QWidget& window) {
    const QRect normal = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    window_placement placement;
    placement.x = normal.x();
    placement.y = normal.y();
    placement.width = normal.width();
    placement.height = normal.height();
    placement.maximized = window.isMaximized();
    return placement;
}

bool apply_placement(QWidget& window, const window_placement& placement) {
    if (!placement.known()) return false;
    QList<QRect> screens;
    // The primary screen goes first because reachable_geometry() falls back on the first entry.
    if (QScreen* primary = QGuiApplication::primaryScreen()) screens << primary->availableGeometry();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) screens << screen->availableGeometry();
    }
    const QRect wanted(placement.x, placement.y, placement.width, placement.height);
    window.setGeometry(reachable_geometry(wanted, screens, window.minimumSize()));
    return placement.maximized;
}
