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
// the station dialog's GSM timing diagram: pulses to the scale of the form's ed_gsm_interval
// (hours) and ed_gsm_duration (minutes) as typed
void draw_gsm_timing(QPainter& painter, const QRect& area, const Form& form);
