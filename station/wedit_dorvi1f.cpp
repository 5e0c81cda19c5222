#include "station/wedit_dorvi1f.h"

#include "acquisition/wacquisition_sequence.h"
#include "lib/lib_text.h"
#include "lib/lib_xml.h"
#include "station/field_table.h"
#include "station/gsm_timing.h"
#include "station/station_rules.h"
#include "ui/platform.h"
#include "lib/lib_tr.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

namespace {

constexpr int32_t seconds_per_hour = 3600;
constexpr int32_t seconds_per_minute = 60;
// background of the slow and health groups, RGB(227, 223, 217)
constexpr int32_t sequence_group_tint = 0xE3DFD9;

// a number as the dialog reads it: the decimal reader without a length limit, its value
// taken even when it stops at a bad character (no digits gives 0)
int32_t read_number(const char* text) {
    int32_t value = 0;
    parse_int(text, &value); // the error flag is ignored on purpose: nothing is validated
    return value;
}

// plain signed decimal, as "%d" writes it
std::string decimal(int32_t value) {
    return std::to_string(value);
}

// seconds to whole hours or minutes, rounded toward zero (as C++ integer division does)
std::string seconds_to_field(const char* seconds, int32_t unit) {
    return decimal(read_number(seconds) / unit);
}

// hours or minutes back to seconds; a product beyond the 32-bit range is clamped to its
// nearest end, so a huge typed value never wraps to a small or negative time
std::string field_to_seconds(const std::string& field, int32_t unit) {
    int64_t seconds = static_cast<int64_t>(read_number(field.c_str())) * unit;
    if (seconds > std::numeric_limits<int32_t>::max()) seconds = std::numeric_limits<int32_t>::max();
    if (seconds < std::numeric_limits<int32_t>::min()) seconds = std::numeric_limits<int32_t>::min();
    return decimal(static_cast<int32_t>(seconds));
}

// switch values compare without regard to ASCII letter case
bool is_on(const char* value) {
    return ascii_equal_ignoring_case(value, "on");
}

} // namespace

TFedit::TFedit(Platform& platform) : working_copy_dialog("Fedit", platform, "STATION") {
    caption = OSTREL_TR_NOOP("Fedit", "Station configuration Editor");
    key_preview = true;

    PageControl1.tabs = {OSTREL_TR_NOOP("Fedit", "General"), OSTREL_TR_NOOP("Fedit", "GSM timing"),
                         OSTREL_TR_NOOP("Fedit", "Acquisitions")};

    // group, check box and button captions mark a keyboard mnemonic with "&", as their
    // widgets do: the doubled ampersand shows as one "&"
    gb_identification.caption = OSTREL_TR_NOOP("Fedit", "Identification && Communication");
    lb_ID.caption = OSTREL_TR_NOOP("Fedit", "Station ID");
    // each field's caption names it: its access key puts the focus there
    for (auto [label, field] : {std::pair<Label*, Control*>{&lb_ID, &ed_ID},
                                {&lb_phone_nbr, &ed_phone_nbr},
                                {&lb_pin, &ed_pin},
                                {&lb_description, &ed_description},
                                {&lb_sms, &ed_sms},
                                {&lb_phone_number, &ed_phone_number},
                                {&lb_gsm_interval, &ed_gsm_interval},
                                {&lb_gsm_duration, &ed_gsm_duration},
                                {&lb_gsm_sms_duration, &ed_gsm_sms_duration},
                                {&lb_sms_text_acq, &ed_sms_text_acq},
                                {&lb_sms_text_eol, &ed_sms_text_eol},
                                {&lb_acq_interval0, &ed_acq_interval0},
                                {&lb_acq_interval1, &ed_acq_interval1}})
        label->focus_control = field;
    lb_ID_help.caption = OSTREL_TR_NOOP("Fedit", "Unique number to identify the station. Chosen by the user");
    lb_phone_nbr.caption = OSTREL_TR_NOOP("Fedit", "Phone Number");
    lb_phone_nbr_help.caption = OSTREL_TR_NOOP("Fedit", "Phone number to call the station (SIM number)");
    lb_pin.caption = OSTREL_TR_NOOP("Fedit", "PIN code");
    ed_pin.masked = true;
    lb_pin_help.caption = OSTREL_TR_NOOP("Fedit", "PIN code of the SIM card in the module");
    lb_description.caption = OSTREL_TR_NOOP("Fedit", "Description");
    lb_description_help.caption = OSTREL_TR_NOOP("Fedit", "Free text that describes the station");
    ed_ID.width = 120;
    ed_phone_nbr.width = 120;
    ed_pin.width = 120;
    ed_description.width = 420;

    gb_gsm.caption = OSTREL_TR_NOOP("Fedit", "GSM");
    lb_sms.caption = OSTREL_TR_NOOP("Fedit", "Phone number where to send the SMS");
    lb_phone_number.caption = OSTREL_TR_NOOP(
        "Fedit",
        "Phone number that will be called by the station when the GSM is powered on (if gsm_call is on)");
    lb_phone_number.word_wrap = true;
    lb_phone_number.wrap_lines = 2;
    cb_gsm_call.caption = OSTREL_TR_NOOP("Fedit", "GSM_CALL");
    // the caption is the file's key: a reader says what the box does
    cb_gsm_call.accessible_name = OSTREL_TR_NOOP("Fedit", "Call the phone number when the GSM is powered on");
    lb_gsm_interval.caption = OSTREL_TR_NOOP("Fedit", "Interval between two GSM switch on");
    lb_gsm_interval_unit.caption = OSTREL_TR_NOOP("Fedit", "hours");
    lb_gsm_interval_name.caption = OSTREL_TR_NOOP("Fedit", "GSM_INTERVAL");
    lb_gsm_duration.caption = OSTREL_TR_NOOP("Fedit", "GSM power On duration");
    lb_gsm_duration_unit.caption = OSTREL_TR_NOOP("Fedit", "minutes");
    lb_gsm_duration_name.caption = OSTREL_TR_NOOP("Fedit", "GSM_DURATION");
    lb_gsm_sms_duration.caption = OSTREL_TR_NOOP("Fedit", "GSM power On duration in case of alarm");
    lb_gsm_sms_duration_unit.caption = OSTREL_TR_NOOP("Fedit", "minutes");
    lb_gsm_sms_duration_name.caption = OSTREL_TR_NOOP("Fedit", "GSM_SMS_DURATION");
    lb_sms_text_acq.caption = OSTREL_TR_NOOP("Fedit", "SMS message in case of threshold passing");
    lb_sms_text_eol.caption = OSTREL_TR_NOOP("Fedit", "SMS message in case of low battery");
    ed_sms.width = 140;
    ed_phone_number.width = 140;
    ed_gsm_interval.width = 60;
    ed_gsm_duration.width = 60;
    ed_gsm_sms_duration.width = 60;
    ed_sms_text_acq.width = 300;
    ed_sms_text_eol.width = 300;
    Image1.picture = "gsm_timing";
    Image1.accessible_name = OSTREL_TR_NOOP("Fedit", "GSM timing diagram");
    Image1.width = 560;
    Image1.height = 150;

    gb_slow.caption = OSTREL_TR_NOOP("Fedit", "Slow Sequence ");
    gb_slow.color = sequence_group_tint;
    lb_acq_interval0.caption = OSTREL_TR_NOOP("Fedit", "Interval between two acquisition in slow mode");
    lb_acq_interval0_unit.caption = OSTREL_TR_NOOP("Fedit", "minutes");
    lb_acq_interval0_name.caption = OSTREL_TR_NOOP("Fedit", "ACQ Interval #0");
    Button7.caption = OSTREL_TR_NOOP("Fedit", "Slow sequence configuration");
    gb_fast.caption = OSTREL_TR_NOOP("Fedit", "Fast Sequence ");
    lb_acq_interval1.caption = OSTREL_TR_NOOP("Fedit", "Interval between two acquisition in fast mode");
    lb_acq_interval1_unit.caption = OSTREL_TR_NOOP("Fedit", "minutes");
    lb_acq_interval1_name.caption = OSTREL_TR_NOOP("Fedit", "ACQ Interval #1");
    Button3.caption = OSTREL_TR_NOOP("Fedit", "Fast sequence configuration");
    gb_health.caption = OSTREL_TR_NOOP("Fedit", "Health Sequence ");
    gb_health.color = sequence_group_tint;
    Button4.caption = OSTREL_TR_NOOP("Fedit", "Health sequence configuration");
    // the same width in both groups keeps their fields one under the other
    lb_acq_interval0.width = 300;
    lb_acq_interval1.width = 300;
    ed_acq_interval0.width = 60;
    ed_acq_interval1.width = 60;

    Button1.caption = OSTREL_TR_NOOP("Fedit", "OK");
    Button2.caption = OSTREL_TR_NOOP("Fedit", "Cancel");
    set_hints();

    cb_gsm_call.on_click = [this] { setup_display_conditions(); };
    for (Edit* edit :
         {&ed_ID, &ed_phone_nbr, &ed_pin, &ed_sms, &ed_phone_number, &ed_gsm_interval, &ed_gsm_duration,
          &ed_gsm_sms_duration, &ed_sms_text_acq, &ed_sms_text_eol, &ed_acq_interval0, &ed_acq_interval1})
        edit->on_change = [this] {
            setup_display_conditions();
        }; // problems and the diagram follow the typing
    bind_ok_cancel(Button1, Button2);
    Button7.on_click = [this] { Button7Click(); };
    Button3.on_click = [this] { Button3Click(); };
    Button4.on_click = [this] { Button4Click(); };

    build_layout();
}

void TFedit::set_hints() {
    const std::pair<Control*, const char*> fields[] = {
        {&ed_ID, "STATION/id"},
        {&ed_phone_nbr, "STATION/phone_nbr"},
        {&ed_pin, "STATION/pin"},
        {&ed_description, "STATION/description"},
        {&ed_sms, "SMS_NUMBER/value"},
        {&ed_phone_number, "PHONE_NUMBER/value"},
        {&cb_gsm_call, "SYSCTRL/gsm_call"},
        {&ed_gsm_interval, "GSM_INTERVAL/value"},
        {&ed_gsm_duration, "GSM_DURATION/value"},
        {&ed_gsm_sms_duration, "GSM_SMS_DURATION/value"},
        {&ed_sms_text_acq, "SMS_TEXT_ACQ/value"},
        {&ed_sms_text_eol, "SMS_TEXT_EOL/value"},
        {&ed_acq_interval0, "ACQ_INTERVAL0/value"},
        {&ed_acq_interval1, "ACQ_INTERVAL1/value"},
    };
    for (const auto& [control, key] : fields)
        if (const field_info* field = find_field(key)) describe_control(*control, *field);
}

void TFedit::build_layout() {
    place(PageControl1, nullptr, 0, 0);

    // "General": caption, field, explanation; the description's explanation goes under it
    place(gb_identification, &PageControl1, 0, 0, 1, 0);
    place(lb_ID, &gb_identification, 0, 0);
    place(ed_ID, &gb_identification, 0, 1);
    place(lb_ID_help, &gb_identification, 0, 2);
    place(lb_phone_nbr, &gb_identification, 1, 0);
    place(ed_phone_nbr, &gb_identification, 1, 1);
    place(lb_phone_nbr_help, &gb_identification, 1, 2);
    place(lb_pin, &gb_identification, 2, 0);
    place(ed_pin, &gb_identification, 2, 1);
    place(lb_pin_help, &gb_identification, 2, 2);
    place(lb_description, &gb_identification, 3, 0);
    place(ed_description, &gb_identification, 3, 1, 2);
    place(lb_description_help, &gb_identification, 4, 1, 2);

    // "GSM timing": caption, field, unit, element name (or the check box) per row
    place(gb_gsm, &PageControl1, 0, 0, 1, 1);
    place(lb_sms, &gb_gsm, 0, 0);
    place(ed_sms, &gb_gsm, 0, 1, 2);
    place(lb_phone_number, &gb_gsm, 1, 0);
    place(ed_phone_number, &gb_gsm, 1, 1, 2);
    place(cb_gsm_call, &gb_gsm, 1, 3);
    place(lb_gsm_interval, &gb_gsm, 2, 0);
    place(ed_gsm_interval, &gb_gsm, 2, 1);
    place(lb_gsm_interval_unit, &gb_gsm, 2, 2);
    place(lb_gsm_interval_name, &gb_gsm, 2, 3);
    place(lb_gsm_duration, &gb_gsm, 3, 0);
    place(ed_gsm_duration, &gb_gsm, 3, 1);
    place(lb_gsm_duration_unit, &gb_gsm, 3, 2);
    place(lb_gsm_duration_name, &gb_gsm, 3, 3);
    place(lb_gsm_sms_duration, &gb_gsm, 4, 0);
    place(ed_gsm_sms_duration, &gb_gsm, 4, 1);
    place(lb_gsm_sms_duration_unit, &gb_gsm, 4, 2);
    place(lb_gsm_sms_duration_name, &gb_gsm, 4, 3);
    place(Image1, &gb_gsm, 5, 0, 4);
    place(lb_sms_text_acq, &gb_gsm, 6, 0);
    place(ed_sms_text_acq, &gb_gsm, 6, 1, 3);
    place(lb_sms_text_eol, &gb_gsm, 7, 0);
    place(ed_sms_text_eol, &gb_gsm, 7, 1, 3);

    // "Acquisitions": three groups one under the other
    place(gb_slow, &PageControl1, 0, 0, 1, 2);
    place(lb_acq_interval0, &gb_slow, 0, 0);
    place(ed_acq_interval0, &gb_slow, 0, 1);
    place(lb_acq_interval0_unit, &gb_slow, 0, 2);
    place(lb_acq_interval0_name, &gb_slow, 0, 3);
    place(Button7, &gb_slow, 1, 0);
    place(gb_fast, &PageControl1, 1, 0, 1, 2);
    place(lb_acq_interval1, &gb_fast, 0, 0);
    place(ed_acq_interval1, &gb_fast, 0, 1);
    place(lb_acq_interval1_unit, &gb_fast, 0, 2);
    place(lb_acq_interval1_name, &gb_fast, 0, 3);
    place(Button3, &gb_fast, 1, 0);
    place(gb_health, &PageControl1, 2, 0, 1, 2);
    place(Button4, &gb_health, 0, 0);

    // the dialog's button row, under the tabs
    place(Button1, nullptr, 1, 0);
    place(Button2, nullptr, 1, 1);

    // the keyboard goes as the layout reads: no tab_order of its own
    // the phone number is called only with GSM_CALL on: while it is off, a finding about the
    // number opens on the box
    ed_phone_number.enabled_by = &cb_gsm_call;
}

bool TFedit::edit_station(TiXmlElement* station) {
    if (!station) return false;
    Control* focus = initial_focus;
    const bool confirmed = edit_working_copy(station, [this] {
        parts = complete_station(working_copy);
        PageControl1.active_page = next_page_;
        if (next_focus_) initial_focus = next_focus_;
        next_page_ = 0;
        next_focus_ = nullptr;
    });
    initial_focus = focus;
    return confirmed;
}

void TFedit::load_controls() {
    TiXmlElement* configuration = parts.configuration;
    ed_ID.text = decimal(xml_attr_int(working_copy, "id"));
    ed_phone_nbr.text = xml_attr_text(working_copy, "phone_nbr");
    ed_pin.text = xml_attr_text(working_copy, "pin");
    ed_description.text = xml_attr_text(working_copy, "description");

    ed_sms.text = config_value(configuration, "SMS_NUMBER", "value");
    ed_phone_number.text = config_value(configuration, "PHONE_NUMBER", "value");
    ed_sms_text_acq.text = config_value(configuration, "SMS_TEXT_ACQ", "value");
    ed_sms_text_eol.text = config_value(configuration, "SMS_TEXT_EOL", "value");

    ed_gsm_interval.text =
        seconds_to_field(config_value(configuration, "GSM_INTERVAL", "value"), seconds_per_hour);
    ed_gsm_duration.text =
        seconds_to_field(config_value(configuration, "GSM_DURATION", "value"), seconds_per_minute);
    ed_gsm_sms_duration.text =
        seconds_to_field(config_value(configuration, "GSM_SMS_DURATION", "value"), seconds_per_minute);
    ed_acq_interval0.text =
        seconds_to_field(config_value(configuration, "ACQ_INTERVAL0", "value"), seconds_per_minute);
    ed_acq_interval1.text =
        seconds_to_field(config_value(configuration, "ACQ_INTERVAL1", "value"), seconds_per_minute);

    cb_gsm_call.checked = is_on(config_value(configuration, "SYSCTRL", "gsm_call"));
    setup_display_conditions();
}

void TFedit::save_controls() {
    TiXmlElement* configuration = parts.configuration;
    xml_set_attr(working_copy, "id", ed_ID.text.c_str());
    xml_set_attr(working_copy, "phone_nbr", ed_phone_nbr.text.c_str());
    xml_set_attr(working_copy, "pin", ed_pin.text.c_str());
    xml_set_attr(working_copy, "description", ed_description.text.c_str());

    set_config_value(configuration, "SMS_NUMBER", "value", ed_sms.text.c_str());
    // stored even while the field is disabled
    set_config_value(configuration, "PHONE_NUMBER", "value", ed_phone_number.text.c_str());
    set_config_value(configuration, "SMS_TEXT_ACQ", "value", ed_sms_text_acq.text.c_str());
    set_config_value(configuration, "SMS_TEXT_EOL", "value", ed_sms_text_eol.text.c_str());

    set_config_value(configuration, "GSM_DURATION", "value",
                     field_to_seconds(ed_gsm_duration.text, seconds_per_minute).c_str());
    set_config_value(configuration, "GSM_INTERVAL", "value",
                     field_to_seconds(ed_gsm_interval.text, seconds_per_hour).c_str());
    set_config_value(configuration, "GSM_SMS_DURATION", "value",
                     field_to_seconds(ed_gsm_sms_duration.text, seconds_per_minute).c_str());
    set_config_value(configuration, "ACQ_INTERVAL0", "value",
                     field_to_seconds(ed_acq_interval0.text, seconds_per_minute).c_str());
    set_config_value(configuration, "ACQ_INTERVAL1", "value",
                     field_to_seconds(ed_acq_interval1.text, seconds_per_minute).c_str());

    // writes only into an existing SYSCTRL (set_config_value never creates it)
    set_config_value(configuration, "SYSCTRL", "gsm_call", cb_gsm_call.checked ? "on" : "off");
}

void TFedit::setup_display_conditions() {
    ed_phone_number.enabled = cb_gsm_call.checked;
    Image1.proportion = gsm_pulse_share(ed_gsm_interval.text, ed_gsm_duration.text);
    mark_problems();
}

void TFedit::open_next_on(int page, Control* focus) {
    next_page_ = page;
    next_focus_ = focus;
}

namespace {

// the characters of a text of the open document
size_t characters(const std::string& text, bool utf8) {
    return character_count(text.c_str(), utf8);
}

// the count of a field in seconds, when it is sound
bool field_seconds(const Edit& field, int unit, int64_t* seconds) {
    int32_t value = 0;
    if (!plain_integer(field.text.c_str(), &value) || value <= 0) return false;
    *seconds = int64_t(value) * unit;
    return true;
}

} // namespace

void TFedit::mark_problems() {
    // the checker's rules, on the fields as typed: the same words as its findings
    auto field = [](const char* key) -> const field_info& { return *find_field(key); };
    const bool utf8 = encoding == text_encoding::utf8;
    ed_ID.problem = id_problem(ed_ID.text.c_str(), utf8);
    ed_pin.problem = pin_problem(ed_pin.text.c_str(), utf8);
    ed_phone_nbr.problem = phone_problem(field("STATION/phone_nbr"), ed_phone_nbr.text.c_str(),
                                         new_station_phone_nbr, true, utf8);
    ed_sms.problem =
        phone_problem(field("SMS_NUMBER/value"), ed_sms.text.c_str(), new_station_sms_number, false, utf8);
    ed_phone_number.problem = call_number_problem(cb_gsm_call.checked, ed_phone_number.text.c_str(), utf8);
    if (ed_phone_number.problem.empty())
        ed_phone_number.problem = phone_problem(field("PHONE_NUMBER/value"), ed_phone_number.text.c_str(),
                                                new_station_phone_number, false, utf8);
    const std::pair<Edit*, const char*> counts[] = {{&ed_gsm_interval, "GSM_INTERVAL/value"},
                                                    {&ed_gsm_duration, "GSM_DURATION/value"},
                                                    {&ed_gsm_sms_duration, "GSM_SMS_DURATION/value"},
                                                    {&ed_acq_interval0, "ACQ_INTERVAL0/value"},
                                                    {&ed_acq_interval1, "ACQ_INTERVAL1/value"}};
    for (const auto& [edit, key] : counts)
        edit->problem = count_problem(field(key), edit->text.c_str(), true, utf8);
    ed_sms_text_acq.problem =
        sms_text_problem(field("SMS_TEXT_ACQ/value"), characters(ed_sms_text_acq.text, utf8), utf8);
    ed_sms_text_eol.problem =
        sms_text_problem(field("SMS_TEXT_EOL/value"), characters(ed_sms_text_eol.text, utf8), utf8);

    // the durations against the interval; the timing diagram shows the same problem as the
    // duration's field
    int64_t interval = 0, duration = 0;
    Image1.problem.clear();
    if (field_seconds(ed_gsm_interval, 3600, &interval)) {
        const field_info& interval_field = field("GSM_INTERVAL/value");
        if (field_seconds(ed_gsm_duration, 60, &duration)) {
            ed_gsm_duration.problem =
                duration_problem(field("GSM_DURATION/value"), duration, interval_field, interval, true, utf8);
            if (duration >= interval) Image1.problem = ed_gsm_duration.problem;
        }
        if (field_seconds(ed_gsm_sms_duration, 60, &duration))
            ed_gsm_sms_duration.problem = duration_problem(field("GSM_SMS_DURATION/value"), duration,
                                                           interval_field, interval, false, utf8);
    }
}

void TFedit::Button1Click() {
    ok_click();
}

void TFedit::Button2Click() {
    cancel_click();
}

void TFedit::FormKeyDown(int key) {
    dialog_key_down(key);
}

// The sequence buttons open the acquisition sequence dialog on a sequence of the working
// copy: a change confirmed there reaches the document only when this dialog is confirmed too.
void TFedit::Button7Click() {
    if (Facquisition_sequence)
        Facquisition_sequence->edit_acquisition_sequence(parts.slow, true,
                                                         ostrel_tr("Fedit", "Slow sequence").c_str());
}

void TFedit::Button3Click() {
    if (Facquisition_sequence)
        Facquisition_sequence->edit_acquisition_sequence(parts.fast, true,
                                                         ostrel_tr("Fedit", "Fast sequence").c_str());
}

void TFedit::Button4Click() {
    if (Facquisition_sequence) {
        Facquisition_sequence->edit_acquisition_sequence(parts.health, false,
                                                         ostrel_tr("Fedit", "Health sequence").c_str());
    }
}
