#pragma once
// Puts a window back where the user left it, but always where the user can reach it: a
// screen unplugged since, or a smaller desktop, must not leave the window out of sight.

#include "ui/window_placement.h"

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

// the inside of the window for a remembered rectangle: on the screen that shows the most of
// it (the first screen when none does), no larger than that screen's free area and no
// smaller than smallest, and wholly on it (the top left corner first, when it cannot fit);
// screens: the free area of each screen, the main one first; none: wanted as it is
QRect reachable_geometry(const QRect& wanted, const QList<QRect>& screens, const QSize& smallest);

// the window's place and size as it is now (the size it goes back to when maximized)
window_placement placement_of(const QWidget& window);
// moves and sizes a window not yet shown to a remembered placement, within reach of the
// screens there are; true when the window should then be shown maximized
bool apply_placement(QWidget& window, const window_placement& placement);
