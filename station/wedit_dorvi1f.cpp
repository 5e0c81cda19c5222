#include "station/wedit_dorvi1f.h"

#include "acquisition/sequence.h"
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

// background of the slow and health groups, RGB(227, 223, 217)
constexpr int32_t sequence_group_tint = 0xE3DFD9;
// the battery warning: a dark red that reads on the window's background
constexpr int32_t warning_text_color = 0xA00000;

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
    return decimal(TFedit::stored_seconds(field, unit));
}

// switch values compare without regard to ASCII letter case
bool is_on(const char* value) {
    return ascii_equal_ignoring_case(value, "on");
}

// widths and sizes of the controls at the dialog's base size, in pixels
constexpr int identity_field_width = 120; // ID, phone number, PIN
constexpr int description_field_width = 420;
constexpr int phone_field_width = 140; // the SMS number and the number to call
constexpr int count_field_width = 60;  // times in hours or minutes
constexpr int sms_text_field_width = 300;
constexpr int interval_caption_width = 300; // one width in both groups keeps their fields aligned
constexpr int timing_diagram_width = 560, timing_diagram_height = 150;
constexpr int call_caption_lines = 2; // the long caption of the number to call, wrapped

} // namespace

// a field of the dialog and the labels that show the field table's words about it (null:
// none); the caption's label gives the field its access key
struct TFedit::field_row {
    Control* control;
    const char* key;
    Label* caption;
    Label* note;
    Label* unit;
    Label* name;
};

std::vector<TFedit::field_row> TFedit::field_rows() {
    return {
        {&ed_ID, "STATION/id", &lb_ID, &lb_ID_help, nullptr, nullptr},
        {&ed_phone_nbr, "STATION/phone_nbr", &lb_phone_nbr, &lb_phone_nbr_help, nullptr, nullptr},
        {&ed_pin, "STATION/pin", &lb_pin, &lb_pin_help, nullptr, nullptr},
        {&ed_description, "STATION/description", &lb_description, &lb_description_help, nullptr, nullptr},
        {&ed_sms, "SMS_NUMBER/value", &lb_sms, nullptr, nullptr, nullptr},
        {&ed_phone_number, "PHONE_NUMBER/value", &lb_phone_number, nullptr, nullptr, nullptr},
        {&cb_gsm_call, "SYSCTRL/gsm_call", nullptr, nullptr, nullptr, nullptr},
        {&ed_gsm_interval, "GSM_INTERVAL/value", &lb_gsm_interval, nullptr, &lb_gsm_interval_unit,
         &lb_gsm_interval_name},
        {&ed_gsm_duration, "GSM_DURATION/value", &lb_gsm_duration, nullptr, &lb_gsm_duration_unit,
         &lb_gsm_duration_name},
        {&ed_gsm_sms_duration, "GSM_SMS_DURATION/value", &lb_gsm_sms_duration, nullptr,
         &lb_gsm_sms_duration_unit, &lb_gsm_sms_duration_name},
        {&ed_sms_text_acq, "SMS_TEXT_ACQ/value", &lb_sms_text_acq, nullptr, nullptr, nullptr},
        {&ed_sms_text_eol, "SMS_TEXT_EOL/value", &lb_sms_text_eol, nullptr, nullptr, nullptr},
        {&ed_acq_interval0, "ACQ_INTERVAL0/value", &lb_acq_interval0, nullptr, &lb_acq_interval0_unit,
         &lb_acq_interval0_name},
        {&ed_acq_interval1, "ACQ_INTERVAL1/value", &lb_acq_interval1, nullptr, &lb_acq_interval1_unit,
         &lb_acq_interval1_name},
    };
}

TFedit::TFedit(Platform& platform) : working_copy_dialog("Fedit", platform, "STATION") {
    caption = OSTREL_TR_NOOP("Fedit", "Station configuration Editor");
    key_preview = true;
    set_captions();
    set_field_words();
    set_sizes();
    connect_handlers();
    build_layout();
}

void TFedit::set_captions() {
    PageControl1.tabs = {OSTREL_TR_NOOP("Fedit", "General"), OSTREL_TR_NOOP("Fedit", "GSM timing"),
                         OSTREL_TR_NOOP("Fedit", "Acquisitions")};
    // group, check box and button captions mark a keyboard mnemonic with "&", as their
    // widgets do: the doubled ampersand shows as one "&"
    gb_identification.caption = OSTREL_TR_NOOP("Fedit", "Identification && Communication");
    gb_gsm.caption = OSTREL_TR_NOOP("Fedit", "GSM");
    gb_budget.caption = OSTREL_TR_NOOP("Fedit", "Battery estimate");
    lb_budget.word_wrap = true;
    lb_budget.width = 270;
    img_budget.picture = "budget_bar";
    img_budget.accessible_name = OSTREL_TR_NOOP("Fedit", "Charge per day by consumer");
    img_budget.width = 270;
    img_budget.height = 22;
    // shown once there is an estimate to draw
    img_budget.visible = false;
    lb_budget_warning.visible = false;
    lb_budget_warning.word_wrap = true;
    lb_budget_warning.width = 270;
    lb_budget_warning.color = warning_text_color;

    gb_slow.caption = OSTREL_TR_NOOP("Fedit", "Slow Sequence ");
    gb_slow.color = sequence_group_tint;
    Button7.caption = OSTREL_TR_NOOP("Fedit", "Slow sequence configuration");
    gb_fast.caption = OSTREL_TR_NOOP("Fedit", "Fast Sequence ");
    Button3.caption = OSTREL_TR_NOOP("Fedit", "Fast sequence configuration");
    gb_health.caption = OSTREL_TR_NOOP("Fedit", "Health Sequence ");
    gb_health.color = sequence_group_tint;
    Button4.caption = OSTREL_TR_NOOP("Fedit", "Health sequence configuration");
    Button1.caption = OSTREL_TR_NOOP("Fedit", "OK");
    Button2.caption = OSTREL_TR_NOOP("Fedit", "Cancel");
}

void TFedit::set_field_words() {
    for (const field_row& row : field_rows()) {
        const field_info* field = find_field(row.key);
        if (!field) continue;
        describe_control(*row.control, *field);
        if (row.caption) {
            row.caption->caption = field->dialog_caption.empty() ? field->caption : field->dialog_caption;
            row.caption->focus_control = row.control;
        }
        if (row.note) row.note->caption = field->note;
        if (row.unit) row.unit->caption = field->unit_words;
        if (row.name) row.name->caption = field->name_tag;
    }
    // the check box shows its caption itself
    cb_gsm_call.caption = field_caption("SYSCTRL/gsm_call");
    // the caption is the file's key: a reader says what the box does
    cb_gsm_call.accessible_name = OSTREL_TR_NOOP("Fedit", "Call the phone number when the GSM is powered on");
}

void TFedit::set_sizes() {
    ed_pin.masked = true;
    for (Edit* edit : {&ed_ID, &ed_phone_nbr, &ed_pin})
        edit->width = identity_field_width;
    ed_description.width = description_field_width;
    lb_phone_number.word_wrap = true;
    lb_phone_number.wrap_lines = call_caption_lines;
    ed_sms.width = phone_field_width;
    ed_phone_number.width = phone_field_width;
    for (Edit* edit :
         {&ed_gsm_interval, &ed_gsm_duration, &ed_gsm_sms_duration, &ed_acq_interval0, &ed_acq_interval1})
        edit->width = count_field_width;
    ed_sms_text_acq.width = sms_text_field_width;
    ed_sms_text_eol.width = sms_text_field_width;
    Image1.picture = "gsm_timing";
    Image1.accessible_name = OSTREL_TR_NOOP("Fedit", "GSM timing diagram");
    Image1.width = timing_diagram_width;
    Image1.height = timing_diagram_height;
    lb_acq_interval0.width = interval_caption_width;
    lb_acq_interval1.width = interval_caption_width;
}

void TFedit::connect_handlers() {
    cb_gsm_call.on_click = [this] { setup_display_conditions(); };
    // problems and the diagram follow the typing
    for (Edit* edit :
         {&ed_ID, &ed_phone_nbr, &ed_pin, &ed_sms, &ed_phone_number, &ed_gsm_interval, &ed_gsm_duration,
          &ed_gsm_sms_duration, &ed_sms_text_acq, &ed_sms_text_eol, &ed_acq_interval0, &ed_acq_interval1})
        edit->on_change = [this] { setup_display_conditions(); };
    bind_ok_cancel(Button1, Button2);
    Button7.on_click = [this] { Button7Click(); };
    Button3.on_click = [this] { Button3Click(); };
    Button4.on_click = [this] { Button4Click(); };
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
    // beside the diagram and the two SMS texts below it, room for a warning of four lines
    place(gb_budget, &gb_gsm, 5, 4, 1, 0, 3);
    place(lb_budget, &gb_budget, 0, 0);
    place(img_budget, &gb_budget, 1, 0);
    place(lb_budget_warning, &gb_budget, 2, 0);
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

int32_t TFedit::stored_seconds(const std::string& field_text, int32_t unit) {
    int64_t seconds = static_cast<int64_t>(read_number(field_text.c_str())) * unit;
    if (seconds > std::numeric_limits<int32_t>::max()) seconds = std::numeric_limits<int32_t>::max();
    if (seconds < std::numeric_limits<int32_t>::min()) seconds = std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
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
    if (field_seconds(ed_gsm_interval, seconds_per_hour, &interval)) {
        const field_info& interval_field = field("GSM_INTERVAL/value");
        if (field_seconds(ed_gsm_duration, seconds_per_minute, &duration)) {
            ed_gsm_duration.problem =
                duration_problem(field("GSM_DURATION/value"), duration, interval_field, interval, true, utf8);
            if (duration >= interval) Image1.problem = ed_gsm_duration.problem;
        }
        if (field_seconds(ed_gsm_sms_duration, seconds_per_minute, &duration))
            ed_gsm_sms_duration.problem = duration_problem(field("GSM_SMS_DURATION/value"), duration,
                                                           interval_field, interval, false, utf8);
    }
    if (show_estimate) show_estimate(*this);
}

// The sequence buttons open the acquisition sequence dialog on a sequence of the working
// copy: a change confirmed there reaches the document only when this dialog is confirmed too.
void TFedit::Button7Click() {
    if (Facquisition_sequence)
        Facquisition_sequence->edit_acquisition_sequence(parts.slow, true,
                                                         sequence_title(slow_sequence_number).c_str());
    // the ports the sequence powers may have changed
    if (show_estimate) show_estimate(*this);
}

void TFedit::Button3Click() {
    if (Facquisition_sequence)
        Facquisition_sequence->edit_acquisition_sequence(parts.fast, true,
                                                         sequence_title(fast_sequence_number).c_str());
    // the ports the sequence powers may have changed
    if (show_estimate) show_estimate(*this);
}

void TFedit::Button4Click() {
    if (Facquisition_sequence) {
        Facquisition_sequence->edit_acquisition_sequence(parts.health, false,
                                                         sequence_title(health_sequence_number).c_str());
    }
    if (show_estimate) show_estimate(*this);
}
