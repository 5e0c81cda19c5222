#pragma once
// A dialog that OK and Cancel end: OK ends its modal showing with ok (while the OK button
// is enabled), Cancel and Escape with cancel. Its OK button is Button1 and its Cancel button
// Button2; a dialog whose buttons do more defines handlers of the same names.

#include "ui/form.h"

#include <string>

class dialog_form : public Form {
public:
    // ends the showing with ok; nothing while the OK button is disabled
    void ok_click();
    // ends the showing with cancel
    void cancel_click();
    // Escape ends the showing with cancel; other keys are left to the controls
    void dialog_key_down(int key);

    // the handlers of the OK and Cancel buttons and of the keys the form sees
    void Button1Click() { ok_click(); }
    void Button2Click() { cancel_click(); }
    void FormKeyDown(int key) { dialog_key_down(key); }

protected:
    explicit dialog_form(std::string form_name) : Form(std::move(form_name)) {}
    // the buttons' clicks and the keys the form sees go to the handling above
    void bind_ok_cancel(Button& ok, Button& cancel);

private:
    Button* ok_button_ = nullptr;
};
