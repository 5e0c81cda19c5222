#pragma once
// Pictures that Image controls name: each is a paint function that draws into the
// control's rectangle, reading what it needs from its form (a diagram's scale, say).

#include "ui/form.h"

#include <QRect>

#include <functional>
#include <string>

class QPainter;

using picture_painter = std::function<void(QPainter& painter, const QRect& area, const Form& form)>;

// the painter registered under name; null when there is none
const picture_painter* find_picture(const std::string& name);
// adds or replaces a picture; an empty painter removes it
void register_picture(const std::string& name, picture_painter painter);

// the about box banner: the program's name over a stylised station and its radio waves
void draw_banner(QPainter& painter, const QRect& area, const Form& form);
