#pragma once
// The main window as the program's start-up sees it: made on a Platform and started on what
// a run that ended left behind and on the file the command line names. Only the window's own
// units know its class.

#include "ui/form.h"
#include "ui/platform.h"

#include <memory>
#include <string>
#include <vector>

class TFmain;

// makes the main window (it runs New); the result owns it, made is the window itself
std::unique_ptr<Form> make_main_window(Platform& platform, TFmain*& made);
// once the window is up: the unsaved changes of a run that ended are offered, then the file
// named ("" : none) is opened, after the unsaved-changes question
void start_main_window(TFmain& window, const std::string& file);
// the other forms that show the setup's texts (null ones left out) read them in the encoding
// of the window's document, from now on
void show_document_in(TFmain& window, const std::vector<Form*>& forms);
