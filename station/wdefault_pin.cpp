/*
 * Lets the user change the PIN that new stations receive and keeps it in the platform's settings.
 * The dialog starts from the setting in memory; on OK that setting is replaced first and the
 * platform's copy written second, so a failed write loses the PIN only for later runs.
 */
#include "station/wdefault_pin.h"

#include "station/station.h"
#include "ui/platform.h"
#include "lib/lib_tr.h"

namespace {
const char* const not_kept_message =
    "Impossible d'enregistrer le code PIN par défaut ! Il ne vaut que jusqu'à la fermeture de l'éditeur.";
} // namespace

std::optional<std::string> stored_default_pin(Platform& platform) {
    // The test is on the optional, not on its text: an empty PIN stored under this key still wins
    // over the former key.
    if (std::optional<std::string> pin = platform.setting(default_pin_key)) return pin;
    // a PIN set with the previous build is not lost; the next change goes under the new key
    return platform.setting(former_default_pin_key);
}

TFdefault_pin::TFdefault_pin(Platform& platform) : dialog_form("Fdefault_pin"), platform_(platform) {
    caption = OSTREL_TR_NOOP("Fdefault_pin", "Default PIN code");
    key_preview = true;

    lb_pin.caption = OSTREL_TR_NOOP("Fdefault_pin", "PIN code");
    lb_pin.focus_control = &ed_pin;
    ed_pin.masked = true;
    ed_pin.width = 120;
    ed_pin.hint = OSTREL_TR_NOOP(
        "Fdefault_pin",
        "PIN code of the SIM card that every new station receives, in pin of its STATION; kept in the "
        "editor's own settings, not in the setup file");
    lb_pin_help.caption =
        OSTREL_TR_NOOP("Fdefault_pin", "PIN code of the SIM card that every new station receives");

    Button1.caption = OSTREL_TR_NOOP("Fdefault_pin", "OK");
    Button1.is_default = true;
    Button2.caption = OSTREL_TR_NOOP("Fdefault_pin", "Cancel");
    bind_ok_cancel(Button1, Button2);

    place(lb_pin_help, nullptr, 0, 0, 2);
    place(lb_pin, nullptr, 1, 0);
    place(ed_pin, nullptr, 1, 1);
    place(Button1, nullptr, 2, 0);
    place(Button2, nullptr, 2, 1);
    tab_order = {&ed_pin, &Button1, &Button2};
}

bool TFdefault_pin::edit_default_pin() {
    // Copied before the setting is replaced, since the comparison after OK needs the old PIN.
    std::string former = default_pin_setting();
    ed_pin.text = former;
    if (platform_.show_modal(*this) != modal::ok) return false;
    set_default_pin_setting(ed_pin.text);
    // A true result from set_setting is the failure case and leads to the message. The comparison
    // comes first, so confirming an unchanged PIN writes nothing.
    if (ed_pin.text != former && platform_.set_setting(default_pin_key, ed_pin.text)) {
        platform_.show_error(not_kept_message);
    }
    return true;
}
