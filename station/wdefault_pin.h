#pragma once
// The default PIN code dialog: sets the PIN that every new station receives.

#include "ui/dialog_form.h"

#include <optional>
#include <string>

class Platform;

// the default PIN the platform keeps between runs: under default_pin_key, or, when that
// holds nothing, under the key of the previous build (former_default_pin_key); nullopt when
// neither holds one
std::optional<std::string> stored_default_pin(Platform& platform);

class TFdefault_pin : public dialog_form {
public:
    // builds the dialog, hidden
    explicit TFdefault_pin(Platform& platform);

    // Shows the dialog on the current default PIN and waits for the user. True when the
    // user ended it with OK: the typed PIN is then the default PIN setting, stored through
    // the platform under default_pin_key when it differs from the former one (a failure to
    // keep it is shown; the setting holds for this run all the same). False, with the
    // setting untouched, for any other ending (Cancel, Escape, close box).
    bool edit_default_pin();

    Label lb_pin_help{"lb_pin_help"};
    Label lb_pin{"lb_pin"};
    Edit ed_pin{"ed_pin"};
    Button Button1{"Button1"}; // "OK"
    Button Button2{"Button2"}; // "Cancel"

private:
    Platform& platform_;
};
