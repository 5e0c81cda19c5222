#pragma once
// Pictures that Image controls name: each is a paint function that draws into the
// control's rectangle, to the proportion its Image model holds.

#include "ui/controls.h"

#include <QRect>

#include <functional>
#include <string>

class QPainter;

using picture_painter = std::function<void(QPainter& painter, const QRect& area, const Image& image)>;

// the painter registered under name; null when there is none
const picture_painter* find_picture(const std::string& name);
// adds or replaces a picture; an empty painter removes it
void register_picture(const std::string& name, picture_painter painter);

// the about box banner: the program's name over a stylised station and its radio waves
void draw_banner(QPainter& painter, const QRect& area, const Image& image);
// the station dialog's GSM timing diagram: two pulses, each the image's proportion of the
// interval between them
void draw_gsm_timing(QPainter& painter, const QRect& area, const Image& image);
// the station dialog's battery estimate: a bar of the consumers, each the image's share
void draw_budget_bar(QPainter& painter, const QRect& area, const Image& image);
