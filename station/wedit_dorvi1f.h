#pragma once
// The station configuration dialog: edits one STATION element through a detached working
// copy, completed with the values of a new station, and puts the copy back only on OK.

#include "station/station.h"
#include "ui/working_copy_dialog.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Platform;
class TiXmlElement;

class TFedit : public working_copy_dialog {
public:
    // builds the dialog, hidden, with an empty working copy
    explicit TFedit(Platform& platform);

    // Opens the dialog on a STATION element and waits for the user. True when the user
    // ended it with OK: the element then holds the edited station (changed in place, it
    // keeps its identity and its place among its siblings). False, with the element as it
    // was, for a null element (nothing shown) or any other ending (Cancel, Escape, close box).
    bool edit_station(TiXmlElement* station);
    // fills the controls from the working copy, then applies the display conditions
    void load_controls() override;
    // writes the controls into the working copy (times converted back to seconds)
    void save_controls() override;
    // the phone number to call is editable only while "GSM_CALL" is checked; then the
    // fields are checked again
    void setup_display_conditions();
    // marks each field whose text breaks a rule of the station (a red frame and the
    // problem as its tool tip); run at every change of a field. OK stays allowed.
    void mark_problems();
    // the next opening starts on this tab with this control focused (once; then the
    // "General" tab again)
    void open_next_on(int page, Control* focus);

    // The three sequence buttons open the acquisition sequence dialog on the slow, fast
    // and health sequence of the working copy (parts.slow, parts.fast, parts.health).
    void Button7Click();
    void Button3Click();
    void Button4Click();

    // a count field's text as OK stores it: hours or minutes (unit: 3600 or 60) read by the
    // decimal reader, in seconds, a product beyond 32 bits clamped to its nearest end
    static int32_t stored_seconds(const std::string& field_text, int32_t unit);
    // fills the battery estimate from the fields and the working copy's sequences; set by the
    // application (the energy budget is a fleet operation, above this dialog's layer). Run at
    // every change of a field and after a sequence dialog.
    std::function<void(TFedit&)> show_estimate;

    // CONFIGURATION and the three sequences of the working copy, set by every opening
    station_parts parts{};

    PageControl PageControl1{"PageControl1"}; // "General", "GSM timing", "Acquisitions"

    // "General"
    GroupBox gb_identification{"gb_identification"};
    Label lb_ID{"lb_ID"};
    Edit ed_ID{"ed_ID"};
    Label lb_ID_help{"lb_ID_help"};
    Label lb_phone_nbr{"lb_phone_nbr"};
    Edit ed_phone_nbr{"ed_phone_nbr"};
    Label lb_phone_nbr_help{"lb_phone_nbr_help"};
    Label lb_pin{"lb_pin"};
    Edit ed_pin{"ed_pin"};
    Label lb_pin_help{"lb_pin_help"};
    Label lb_description{"lb_description"};
    Edit ed_description{"ed_description"};
    Label lb_description_help{"lb_description_help"};

    // "GSM timing"
    GroupBox gb_gsm{"gb_gsm"};
    Label lb_sms{"lb_sms"};
    Edit ed_sms{"ed_sms"};
    Label lb_phone_number{"lb_phone_number"};
    Edit ed_phone_number{"ed_phone_number"};
    CheckBox cb_gsm_call{"cb_gsm_call"};
    Label lb_gsm_interval{"lb_gsm_interval"};
    Edit ed_gsm_interval{"ed_gsm_interval"};
    Label lb_gsm_interval_unit{"lb_gsm_interval_unit"};
    Label lb_gsm_interval_name{"lb_gsm_interval_name"};
    Label lb_gsm_duration{"lb_gsm_duration"};
    Edit ed_gsm_duration{"ed_gsm_duration"};
    Label lb_gsm_duration_unit{"lb_gsm_duration_unit"};
    Label lb_gsm_duration_name{"lb_gsm_duration_name"};
    Label lb_gsm_sms_duration{"lb_gsm_sms_duration"};
    Edit ed_gsm_sms_duration{"ed_gsm_sms_duration"};
    Label lb_gsm_sms_duration_unit{"lb_gsm_sms_duration_unit"};
    Label lb_gsm_sms_duration_name{"lb_gsm_sms_duration_name"};
    Image Image1{"Image1"}; // the timing diagram; its proportion follows the two fields above
    // beside the timing diagram, the battery estimate of the settings as typed: a summary, a
    // bar of the consumers and, below the service interval, the warning (it never blocks OK)
    GroupBox gb_budget{"gb_budget"};
    Label lb_budget{"lb_budget"};
    Image img_budget{"img_budget"};
    Label lb_budget_warning{"lb_budget_warning"};
    Label lb_sms_text_acq{"lb_sms_text_acq"};
    Edit ed_sms_text_acq{"ed_sms_text_acq"};
    Label lb_sms_text_eol{"lb_sms_text_eol"};
    Edit ed_sms_text_eol{"ed_sms_text_eol"};

    // "Acquisitions"
    GroupBox gb_slow{"gb_slow"};
    Label lb_acq_interval0{"lb_acq_interval0"};
    Edit ed_acq_interval0{"ed_acq_interval0"};
    Label lb_acq_interval0_unit{"lb_acq_interval0_unit"};
    Label lb_acq_interval0_name{"lb_acq_interval0_name"};
    Button Button7{"Button7"};
    GroupBox gb_fast{"gb_fast"};
    Label lb_acq_interval1{"lb_acq_interval1"};
    Edit ed_acq_interval1{"ed_acq_interval1"};
    Label lb_acq_interval1_unit{"lb_acq_interval1_unit"};
    Label lb_acq_interval1_name{"lb_acq_interval1_name"};
    Button Button3{"Button3"};
    GroupBox gb_health{"gb_health"};
    Button Button4{"Button4"};

    // below the tabs
    Button Button1{"Button1"}; // "OK"
    Button Button2{"Button2"}; // "Cancel"

private:
    struct field_row;
    // the fields whose words come from the field table, in the dialog's order
    std::vector<field_row> field_rows();
    // the steps of building the dialog: its own captions; the fields' captions, notes, units,
    // names and tool tips from the field table; sizes; handlers; the layout
    void set_captions();
    void set_field_words();
    void set_sizes();
    void connect_handlers();
    void build_layout();

    int next_page_ = 0;
    Control* next_focus_ = nullptr;
};
