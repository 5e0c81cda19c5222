#include "ui/dialog_form.h"

void dialog_form::bind_ok_cancel(Button& ok, Button& cancel) {
    ok_button_ = &ok;
    ok.on_click = [this] { ok_click(); };
    cancel.on_click = [this] { cancel_click(); };
    on_key_down = [this](int key) { dialog_key_down(key); };
}

void dialog_form::ok_click() {
    // a disabled OK (nothing to apply yet) does not end the dialog, whoever clicks it
    if (ok_button_ && !ok_button_->enabled) return;
    end_modal(modal::ok);
}

void dialog_form::cancel_click() {
    end_modal(modal::cancel);
}

void dialog_form::dialog_key_down(int key) {
    if (key == key_escape) cancel_click();
}
