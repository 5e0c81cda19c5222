#include "acquisition/field_info.h"

#include "lib/lib_tr.h"
#include "lib/lib_tr_setup.h"
#include "acquisition/channel_rows.h"
#include "acquisition/sequence.h"
#include "ui/controls.h"

#include <cstring>

namespace {

const char* dialog_of(int port) {
    switch (port) {
    case 5:
        return OSTREL_TR_NOOP("fields", "Analog probes");
    case 6:
        return OSTREL_TR_NOOP("fields", "Fluorimeter probe");
    default:
        return OSTREL_TR_NOOP("fields", "Acquisition sequence");
    }
}

const char* where_of(int port) {
    switch (port) {
    case 5:
        return "an analog probe on extension port 5";
    case 6:
        return "the fluorimeter probe on extension port 6";
    default:
        return "an on-board probe of the station";
    }
}

// "[°C]" without its brackets; "" for "[-]" and none
std::string unit_of(const channel_row& row) {
    if (!row.unit) return "";
    std::string unit = row.unit;
    if (unit.size() >= 2 && unit.front() == '[' && unit.back() == ']') unit = unit.substr(1, unit.size() - 2);
    return unit == "-" ? "" : unit;
}

// what the row measures, from its caption: "Relative pulse counter #0"
std::string measured_of(const channel_row& row) {
    const char* colon = std::strstr(row.caption, " : ");
    return colon ? colon + 3 : row.caption;
}

const std::string threshold_rule = OSTREL_TR_NOOP(
    "fields",
    "Error when a threshold test is chosen and the threshold is not a decimal number such as 12.5.");
const std::string acts_rule =
    OSTREL_TR_NOOP("fields", "Warning when the sequence sends an SMS or forces outputs but no measured "
                             "channel of the sequence has a threshold test.");

// an entry of a sequence that is there or not (a measure, an action), in a dialog of the
// sequence's
field_info sequence_entry_field(const std::string& key, const char* element, const char* dialog,
                                const std::string& caption, const char* range, const char* default_value,
                                const std::string& help) {
    field_info field;
    field.key = key;
    field.element = element;
    field.dialog = dialog;
    field.caption = caption;
    field.kind = field_value_kind::present;
    field.range = range;
    field.default_value = default_value;
    field.help = help;
    field.per_sequence = true;
    return field;
}

void add_channel_row(std::vector<field_info>& out, const channel_row& row) {
    const std::string measured = measured_of(row);
    field_info present = sequence_entry_field(
        channel_field_key(row.port, row.channel, "present"), "ACQ", dialog_of(row.port), row.caption,
        OSTREL_TR_NOOP("fields", "measured or not measured"), OSTREL_TR_NOOP("fields", "not measured"),
        "Measures " + measured + ", " + where_of(row.port) +
            ", at each acquisition of the sequence. Stored as an ACQ entry with header " +
            std::to_string(row.header) + ", channel " + std::to_string(row.channel) + " and port " +
            std::to_string(row.port) + ".");
    present.port = row.port;
    present.channel = row.channel;
    out.push_back(present);
    if (row.thresholds == row_thresholds_none) return;

    field_info compare = present;
    compare.key = channel_field_key(row.port, row.channel, "compare");
    compare.attribute = "compare";
    compare.caption = std::string(row.caption) + ": threshold test";
    compare.kind = field_value_kind::choice;
    compare.choices = threshold_items();
    compare.range = OSTREL_TR_NOOP("fields", "No threshold, >= Greater Or Equal or < Less Than");
    compare.default_value = threshold_items()[no_threshold];
    compare.help = "The test a measure of " + measured +
                   " is put to: a measure that passes it sets off the conditional actions of the sequence "
                   "(an SMS, forced outputs).";
    compare.rules = {acts_rule};
    out.push_back(compare);

    field_info threshold = compare;
    threshold.key = channel_field_key(row.port, row.channel, "threshold");
    threshold.attribute = "threshold";
    threshold.caption = std::string(row.caption) + ": threshold";
    threshold.unit = unit_of(row);
    threshold.unit_words = row.unit_name ? row.unit_name : OSTREL_TR_NOOP("fields", "no unit");
    threshold.kind = field_value_kind::number;
    threshold.choices.clear();
    threshold.range = OSTREL_TR_NOOP("fields", "a decimal number with a point, such as 12.5");
    threshold.default_value = row.reset_text ? row.reset_text : "";
    threshold.help = "The value of " + measured + " that the threshold test compares each measure with.";
    threshold.rules = {threshold_rule};
    out.push_back(threshold);
}

std::vector<field_info> make_sequence_fields() {
    std::vector<field_info> out;
    const char* const sequence_dialog = OSTREL_TR_NOOP("fields", "Acquisition sequence");
    field_info vbat = sequence_entry_field(
        "ACQ_VBAT/present", "ACQ_VBAT", sequence_dialog, OSTREL_TR_NOOP("fields", "Measure VBat"),
        OSTREL_TR_NOOP("fields", "measured or not measured"), "measured",
        OSTREL_TR_NOOP("fields", "Measures the voltage of the station's battery at each acquisition of the "
                                 "sequence. Stored as the ACQ_VBAT entry of channel 0."));
    out.push_back(vbat);

    field_info eol = vbat;
    eol.key = "ACQ_VBAT/eol";
    eol.attribute = "threshold";
    eol.caption = OSTREL_TR_NOOP("fields", "End-Of-Life Threshold");
    eol.kind = field_value_kind::on_off;
    eol.range = OSTREL_TR_NOOP("fields", "on or off");
    eol.default_value = "off";
    eol.help = OSTREL_TR_NOOP(
        "fields",
        "Watches the battery for the end of its life: below the threshold the station sends the SMS "
        "message in case of low battery.");
    out.push_back(eol);

    field_info eol_value = eol;
    eol_value.key = "ACQ_VBAT/threshold";
    eol_value.caption = OSTREL_TR_NOOP("fields", "End-Of-Life Threshold: voltage");
    eol_value.unit = "V";
    eol_value.unit_words = OSTREL_TR_NOOP("fields", "volts");
    eol_value.kind = field_value_kind::number;
    eol_value.range = OSTREL_TR_NOOP("fields", "a decimal number with a point, such as 11.9");
    eol_value.default_value = "11.9";
    eol_value.help = OSTREL_TR_NOOP(
        "fields", "The battery voltage below which the station counts its battery as at its end of life.");
    eol_value.rules = {OSTREL_TR_NOOP("fields", "Error when it is not a decimal number such as 11.9.")};
    out.push_back(eol_value);

    for (int i = 0; i < known_channel_row_count; ++i)
        add_channel_row(out, known_channel_rows[i]);

    field_info sms = sequence_entry_field(
        "CONDITIONAL_SMS/present", "CONDITIONAL_SMS", sequence_dialog,
        OSTREL_TR_NOOP("fields", "Send SMS if threshold pass"), OSTREL_TR_NOOP("fields", "on or off"), "off",
        OSTREL_TR_NOOP("fields", "The station sends the SMS message in case of threshold passing to the SMS "
                                 "number when a measure of the sequence passes its threshold test."));
    sms.rules = {acts_rule};
    out.push_back(sms);

    const char* const lines[] = {"first", "second"};
    for (int line = 0; line < 2; ++line) {
        field_info action = sms;
        action.key = "CONDITIONAL_ACTION[" + std::to_string(line + 1) + "]/present";
        action.element = "CONDITIONAL_ACTION";
        action.caption = std::string("Change digital outputs if threshold pass (") + lines[line] + " line)";
        action.help = OSTREL_TR_NOOP(
            "fields", "Forces the digital outputs S0 to S3 as chosen on its line when a measure of the "
                      "sequence passes its threshold test.");
        out.push_back(action);
        for (int bit = 3; bit >= 0; --bit) {
            field_info output = action;
            output.key = "CONDITIONAL_ACTION[" + std::to_string(line + 1) + "]/S" + std::to_string(bit);
            output.attribute = "and, or";
            output.caption = action.caption + ": S" + std::to_string(bit);
            output.kind = field_value_kind::choice;
            output.choices = output_items();
            output.range = OSTREL_TR_NOOP("fields", "Force 1, Force 0 or Keep");
            output.default_value = output_items()[keep];
            output.help = "What a passed threshold does to the digital output S" + std::to_string(bit) +
                          ": forces it to 1 or to 0, or keeps it as it is. Stored as bit " +
                          std::to_string(bit) + " of the entry's and and or masks.";
            output.rules.clear();
            out.push_back(output);
        }
    }
    return out;
}

} // namespace

const std::vector<field_info>& sequence_fields() {
    static const std::vector<field_info> fields = make_sequence_fields();
    return fields;
}

const field_info* find_sequence_field(const std::string& key) {
    for (const field_info& field : sequence_fields())
        if (field.key == key) return &field;
    return nullptr;
}

std::string channel_field_key(int port, int channel, const char* part) {
    return "ACQ[" + std::to_string(port) + ":" + std::to_string(channel) + "]/" + part;
}

// in the user's language: the table holds the English texts (files and scripts read some of
// them), each translated here as it is shown
std::string field_tooltip(const field_info& field) {
    std::string tip = ostrel_tr("fields", field.help.c_str());
    if (!field.unit_words.empty())
        tip += "\n" +
               ostrel_arg(ostrel_tr("fields", "Unit: %1."), ostrel_tr("fields", field.unit_words.c_str()));
    if (!field.range.empty())
        tip +=
            "\n" + ostrel_arg(ostrel_tr("fields", "Values: %1."), ostrel_tr("fields", field.range.c_str()));
    return tip + "\n" + ostrel_tr("fields", "F1: more about this field.");
}

void describe_control(Control& control, const field_info& field) {
    control.hint = field_tooltip(field);
    control.help_key = field.key;
}

void describe_sequence_control(Control& control, const std::string& key) {
    if (const field_info* field = find_sequence_field(key)) describe_control(control, *field);
}

bool decimal_number(const char* text) {
    if (!text) return false;
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    size_t digits = 0;
    for (; (*p >= '0' && *p <= '9'); ++p)
        ++digits;
    if (*p == '.') {
        ++p;
        for (; (*p >= '0' && *p <= '9'); ++p)
            ++digits;
    }
    return digits > 0 && *p == '\0';
}

std::string threshold_problem(const std::string& caption, const char* text, const char* example, bool utf8) {
    if (decimal_number(text)) return "";
    return ostrel_fill(
        ostrel_in_setup(ostrel_tr("rules", "%1 \"%2\" is not a decimal number such as %3"), utf8),
        {ostrel_in_setup(ostrel_tr("fields", caption.c_str()), utf8), text ? text : "", example});
}
