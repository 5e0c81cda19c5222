/*
 * Shows a power model as editable fields and makes it the program's current model only when the
 * user confirms a changed, valid one. Values travel from the model through show_model into the
 * fields as text, and back through read_fields, which gives a model only if every field reads and
 * the whole passes power_model_problems. Each edit runs FieldChange, which frames the fields at
 * fault, lists the problems, and enables OK and Export together. Reset and Import only refill the
 * fields; edit_power_model alone hands the result to the program and the settings. The rows stand
 * in the order of power_model_value_at, and that shared index ties a field to its value
 * everywhere.
 */
#include "app/wpower_model.h"

#include "lib/file_replace.h"
#include "lib/lib_locale.h"
#include "lib/lib_tr.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// the values of each group, by their index in power_model_value_at: the logger and the
// ports, the GSM, the battery (then the health sequence and the service interval)
constexpr size_t gsm_first = 11;
// These two bounds cut the value list into rows 0 to 10, 11 to 15, and 16 onwards. Adding or
// moving a value in the model means moving them too, or its field lands in the wrong group box.
constexpr size_t battery_first = 16;

// the shortest text that reads back as the same number, "." whatever the language
std::string number_text(double value) {
    // Fixed notation keeps exponents out of the fields: 0.4 gives "0.4". A number too long for the
    // buffer, such as 1e300 with its 301 digits, makes the first call fail, and the second writes
    // it as "1e+300".
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Strips spaces and tabs at both ends; a blank text gives "". The second search cannot fail once
// the first has found a character: for "  12 " they give 2 and 3, so the length is 2.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// a number as typed: "0.4", or "0,4" where the user's language writes it so
bool read_number(const std::string& typed, double& value) {
    std::string text = decimal_from_user(trimmed(typed));
    // from_chars takes a minus sign but no plus, so a typed "+5" has to lose its sign first.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    if (text.empty()) return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" is refused though its digits parse. from_chars also
    // accepts "inf" and "nan", which isfinite turns away.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

// Whole numbers only: "1.5" stops at the point and is refused, and so is a number beyond 32 bits.
// After a false return, days may already hold the digits read so far. A negative number reads;
// judging the range is left to power_model_problems.
bool read_days(const std::string& typed, int32_t& days) {
    std::string text = trimmed(typed);
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    if (text.empty()) return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), days);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// the unit as the dialog shows it beside a value
const char* shown_unit(const char* unit) {
    // An empty unit marks a value that is a fraction, so its range stands where the unit would.
    return *unit ? unit : OSTREL_TR_NOOP("Fpower_model", "(0 to 1)");
}

// Line breaks go between the lines only. An empty list gives an empty text, which is how
// FieldChange clears the problem label.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace

// The order matters: build_controls fills rows, place_controls lays them out, and show_model
// writes into them and runs the first check.
TFpower_model::TFpower_model(Platform& platform) : dialog_form("Fpower_model"), platform_(platform) {
    caption = OSTREL_TR_NOOP("Fpower_model", "Power Model");
    // the captions of the values come translated from the model; the numbers are UTF-8
    encoding = text_encoding::utf8;
    key_preview = true;
    build_controls();
    place_controls();
    show_model(current_power_model());
}

void TFpower_model::build_controls() {
    lb_intro.caption = OSTREL_TR_NOOP(
        "Fpower_model",
        "What each part of a station draws from its battery, and the battery itself: the station "
        "dialog's estimate, the station list's Battery (days) column, the report, Check Setup and "
        "--budget all use this model. It is kept in the editor's settings, not in the setup file.");
    lb_intro.word_wrap = true;
    lb_intro.wrap_lines = 3;
    gb_logger.caption = OSTREL_TR_NOOP("Fpower_model", "Logger and probe ports");
    gb_gsm.caption = OSTREL_TR_NOOP("Fpower_model", "GSM");
    gb_battery.caption = OSTREL_TR_NOOP("Fpower_model", "Battery and use");

    // Row i belongs to value i of the model; show_model, read_fields and FieldChange rely on it.
    // The controls are held by pointer, so they stay where they are while rows grows.
    for (size_t i = 0; i < power_model_value_count(); ++i) {
        const power_model_value_info info = power_model_value_at(i);
        value_row row;
        row.caption = std::make_unique<Label>(std::string("lb_") + info.key);
        // translated here: the model's own texts are not the dialog's
        row.caption->caption = ostrel_tr("power_model", info.caption);
        row.value = std::make_unique<Edit>(std::string("ed_") + info.key);
        row.value->width = 80;
        row.value->hint = *info.unit
                              ? ostrel_arg(ostrel_tr("Fpower_model", "%1 in %2; %3 in the model file"),
                                           row.caption->caption, info.unit, info.key)
                              : ostrel_arg(ostrel_tr("Fpower_model", "%1, from 0 to 1; %2 in the model file"),
                                           row.caption->caption, info.key);
        row.value->on_change = [this] { FieldChange(); };
        row.unit = std::make_unique<Label>(std::string("lb_unit_") + info.key);
        row.unit->caption = shown_unit(info.unit);
        rows.push_back(std::move(row));
    }
    lb_health.caption = OSTREL_TR_NOOP("Fpower_model", "&Health sequence runs");
    lb_health.focus_control = &cbb_health;
    // The item index is cast to and from health_schedule in show_model and read_fields, so the
    // items must keep the order of that enum.
    cbb_health.items = {OSTREL_TR_NOOP("Fpower_model", "At each GSM switch-on"),
                        OSTREL_TR_NOOP("Fpower_model", "Once a day"),
                        OSTREL_TR_NOOP("Fpower_model", "Never")};
    cbb_health.hint = OSTREL_TR_NOOP("Fpower_model", "health_sequence in the model file");
    cbb_health.on_change = [this] { FieldChange(); };
    lb_service.caption = OSTREL_TR_NOOP("Fpower_model", "Ser&vice interval");
    lb_service.focus_control = &ed_service;
    ed_service.width = 80;
    ed_service.hint = OSTREL_TR_NOOP(
        "Fpower_model",
        "How long a station should run between two visits; a shorter battery life is a warning "
        "(service_interval_days in the model file)");
    ed_service.on_change = [this] { FieldChange(); };
    lb_service_unit.caption = OSTREL_TR_NOOP("Fpower_model", "days");
    lb_problems.word_wrap = true;
    lb_problems.color = 0xC00000;

    Button3.caption = OSTREL_TR_NOOP("Fpower_model", "&Reset to Defaults");
    Button3.hint = OSTREL_TR_NOOP("Fpower_model", "The values of a 12 V lead-acid station");
    Button4.caption = OSTREL_TR_NOOP("Fpower_model", "&Import\u2026");
    Button4.hint = OSTREL_TR_NOOP("Fpower_model", "Reads a model file that a colleague exported");
    Button5.caption = OSTREL_TR_NOOP("Fpower_model", "&Export\u2026");
    Button5.hint = OSTREL_TR_NOOP("Fpower_model", "Writes the model as a file of key=value lines to share");
    Button3.on_click = [this] { Button3Click(); };
    Button4.on_click = [this] { Button4Click(); };
    Button5.on_click = [this] { Button5Click(); };
    Button1.caption = OSTREL_TR_NOOP("Fpower_model", "OK");
    Button1.is_default = true;
    Button2.caption = OSTREL_TR_NOOP("Fpower_model", "Cancel");
    bind_ok_cancel(Button1, Button2);

    const char* const filter =
        OSTREL_TR_NOOP("Fpower_model", "Power model files (*.txt)|*.txt|All files (*.*)|*.*");
    ImportDialog.filter = filter;
    ImportDialog.default_ext = "txt";
    ExportDialog.filter = filter;
    ExportDialog.default_ext = "txt";
}

void TFpower_model::place_controls() {
    place(lb_intro, nullptr, 0, 0);
    place(Panel1, nullptr, 1, 0);
    place(gb_logger, &Panel1, 0, 0, 1, 0, 2);
    place(gb_gsm, &Panel1, 0, 1);
    place(gb_battery, &Panel1, 1, 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The group comes from the value's index, and the row within it from the distance to the
        // group's first value: index 12 goes to row 1 of the GSM box, index 16 to row 0 of the
        // battery box.
        GroupBox* group = i < gsm_first ? &gb_logger : i < battery_first ? &gb_gsm : &gb_battery;
        const int row = static_cast<int>(i < gsm_first       ? i
                                         : i < battery_first ? i - gsm_first
                                                             : i - battery_first);
        place(*rows[i].caption, group, row, 0);
        place(*rows[i].value, group, row, 1);
        place(*rows[i].unit, group, row, 2);
    }
    // The first free row below the battery values; with 20 values it would be 4, putting the
    // health sequence on row 4 and the service interval on row 5. The subtraction is unsigned, so
    // there must be at least battery_first rows.
    const int next = static_cast<int>(rows.size() - battery_first);
    place(lb_health, &gb_battery, next, 0);
    place(cbb_health, &gb_battery, next, 1, 2);
    place(lb_service, &gb_battery, next + 1, 0);
    place(ed_service, &gb_battery, next + 1, 1);
    place(lb_service_unit, &gb_battery, next + 1, 2);
    place(lb_problems, nullptr, 2, 0);
    place(Button3, nullptr, 3, 0);
    place(Button4, nullptr, 3, 1);
    place(Button5, nullptr, 3, 2);
    place(Button1, nullptr, 3, 3);
    place(Button2, nullptr, 3, 4);
}

// Fills every field from the model, in the user's decimal notation, without touching the current
// model. The check comes last, so that the frames, the problem list and the buttons match the
// complete set of values.
void TFpower_model::show_model(const power_model& model) {
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].value->text = decimal_to_user(number_text(power_model_value(model, i)));
    cbb_health.item_index = static_cast<int>(model.health);
    ed_service.text = std::to_string(model.service_days);
    FieldChange();
}

// Collects the problems of all fields instead of stopping at the first, so the user sees them
// together. The values go into a local model, and the caller's is written only on success;
// problems is emptied at the start in any case.
bool TFpower_model::read_fields(power_model& model, std::vector<std::string>& problems) const {
    problems.clear();
    power_model read;
    for (size_t i = 0; i < rows.size(); ++i) {
        double number = 0;
        if (!read_number(rows[i].value->text, number)) {
            problems.push_back(ostrel_arg(ostrel_tr("Fpower_model", "%1: \"%2\" is not a number"),
                                          rows[i].caption->caption, trimmed(rows[i].value->text)));
            // The value keeps its default in the local model, so the check of the whole model
            // below still has a number to work with.
            continue;
        }
        set_power_model_value(read, i, number);
    }
    // With an index outside the list, such as -1 for no choice, the default schedule stays.
    if (cbb_health.item_index >= 0 && cbb_health.item_index <= static_cast<int>(health_schedule::never))
        read.health = static_cast<health_schedule>(cbb_health.item_index);
    if (!read_days(ed_service.text, read.service_days))
        problems.push_back(ostrel_arg(ostrel_tr("Fpower_model", "%1: \"%2\" is not a whole number of days"),
                                      ostrel_tr("power_model", "Service interval"),
                                      trimmed(ed_service.text)));
    // the values that read, checked as the model checks them
    for (std::string& problem : power_model_problems(read))
        problems.push_back(std::move(problem));
    if (!problems.empty()) return false;
    model = read;
    return true;
}

// Checks twice: each field by itself, to know which one to frame, then all together through
// read_fields. A problem that arises only from a combination of values therefore shows in the list
// below the fields, not on a frame.
void TFpower_model::FieldChange() {
    // each field's own problem frames it: its value checked alone in the default model
    for (value_row& row : rows) {
        double number = 0;
        power_model alone;
        // The row's position in the vector is its value index in the model.
        const size_t index = static_cast<size_t>(&row - rows.data());
        if (!read_number(row.value->text, number)) {
            row.value->problem = ostrel_tr("Fpower_model", "Not a number");
            continue;
        }
        set_power_model_value(alone, index, number);
        const std::vector<std::string> problems = power_model_problems(alone);
        // The frame has room for one problem, the first; a field that is fine gets "", which takes
        // away an earlier one.
        row.value->problem = problems.empty() ? "" : problems.front();
    }
    power_model alone;
    if (!read_days(ed_service.text, alone.service_days)) {
        ed_service.problem = ostrel_tr("Fpower_model", "Not a whole number");
    } else {
        const std::vector<std::string> problems = power_model_problems(alone);
        ed_service.problem = problems.empty() ? "" : problems.front();
    }

    power_model model;
    std::vector<std::string> problems;
    // Only the verdict and the problems are used here; the model read is dropped, and
    // edit_power_model and Button5Click read the fields anew.
    const bool sound = read_fields(model, problems);
    lb_problems.caption = joined(problems);
    Button1.enabled = sound;
    Button5.enabled = sound;
}

// A default-constructed model holds the defaults. They only go into the fields, so Cancel still
// leaves the current model as it was.
void TFpower_model::Button3Click() {
    show_model(power_model());
}

void TFpower_model::Button4Click() {
    if (!platform_.run_open_dialog(ImportDialog)) return;
    power_model model;
    std::vector<std::string> problems;
    // The file is read into a local model, so a refused file leaves the fields as the user had
    // them.
    if (!load_power_model_file(ImportDialog.file_name, model, problems)) {
        platform_.show_error(ostrel_tr("Fpower_model", "The power model was not imported:") + "\n" +
                             joined(problems));
        return;
    }
    // shown, not yet the program's: OK makes it so
    show_model(model);
}

// Exports what the fields show, which may differ from the current model if the user has not
// pressed OK yet.
void TFpower_model::Button5Click() {
    power_model model;
    std::vector<std::string> problems;
    if (!read_fields(model, problems)) return;
    // A name is suggested only while the dialog has none, so one chosen earlier is not
    // overwritten.
    if (ExportDialog.file_name.empty()) ExportDialog.file_name = "power-model.txt";
    if (!platform_.run_save_dialog(ExportDialog)) return;
    const std::string file = ExportDialog.file_name;
    // The question comes up only for an existing file, and any answer but replace ends the export
    // with nothing written.
    if (path_exists(file) && platform_.ask(replace_question(ostrel_arg(
                                 ostrel_tr("Fpower_model", "\"%1\" already exists. Replace it?"), file))) !=
                                 question_button::replace)
        return;
    std::string reason;
    if (save_power_model_file(file, model, reason))
        platform_.show_error(ostrel_arg(
            ostrel_tr("Fpower_model", "The power model was not written to \"%1\": %2"), file, reason));
}

// Returns true only if the current model changed; Cancel, and OK on unchanged values, give false.
// The fields are filled again at each call, so values left from a cancelled visit do not come
// back.
bool TFpower_model::edit_power_model() {
    const power_model before = current_power_model();
    show_model(before);
    if (platform_.show_modal(*this) != modal::ok) return false;
    power_model model;
    std::vector<std::string> problems;
    // OK is disabled while a value is wrong
    if (!read_fields(model, problems) || model == before) return false;
    // The model takes effect before it is stored, so the running program uses it whether or not
    // the settings can keep it.
    set_current_power_model(model);
    if (platform_.set_setting(power_model_key, power_model_text(model)))
        platform_.show_error(
            ostrel_tr("Fpower_model", "The power model could not be kept in the settings; it holds until the "
                                      "editor is closed."));
    return true;
}
