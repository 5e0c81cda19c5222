#pragma once
// Helpers for the Qt tests: screenshots written into the build tree for people to look
// at, and a user's action on the next modal window, run from inside its event loop.

#include <QString>

#include <functional>

class QWidget;

// the folder of this build tree where tests write their files, and its screenshots folder
QString test_output_folder();
QString screenshot_folder();

// grabs the widget (shown first, if need be) into <build>/test-output/screenshots/<name>.png;
// the path written, or an empty text when the file could not be written
QString save_screenshot(QWidget* widget, const QString& name);

// runs action on the modal window that the next exec() opens (a dialog or a message box),
// as soon as its event loop runs; the action closes it, by a click or a key
void on_next_modal(std::function<void(QWidget* modal_window)> action);
