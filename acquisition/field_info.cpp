/*
 * Builds the descriptions of the sequence dialogs' fields and turns them into captions, help, tool
 * tips and messages. The table is made once, on the first call of sequence_fields, partly from
 * fixed texts and partly from the known channel rows; dialogs then look fields up by key. It holds
 * English texts, together with the frames and values some were made from, so that translation can
 * happen when a text is shown. The number check at the end is shared by the dialogs' marks and the
 * message that explains them.
 */
#include "acquisition/field_info.h"

#include "lib/lib_tr.h"
#include "lib/lib_tr_setup.h"
#include "acquisition/channel_rows.h"
#include "acquisition/sequence.h"
#include "ui/controls.h"

#include <cstring>

namespace {

// Port 0, the on-board rows, takes the default.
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

// what a channel row's entry does, by the port of its probe: %1 what it measures, %2 its
// header, %3 its channel, %4 its port
const char* measures_help_of(int port) {
    // The three frames must keep the same places %1 to %4, because add_channel_row passes one list
    // of four values whatever the port.
    switch (port) {
    case 5:
        return OSTREL_TR_NOOP("fields",
                              "Measures %1, an analog probe on extension port 5, at each acquisition of the "
                              "sequence. Stored as an ACQ entry with header %2, channel %3 and port %4.");
    case 6:
        return OSTREL_TR_NOOP(
            "fields", "Measures %1, the fluorimeter probe on extension port 6, at each acquisition of "
                      "the sequence. Stored as an ACQ entry with header %2, channel %3 and port %4.");
    default:
        return OSTREL_TR_NOOP("fields",
                              "Measures %1, an on-board probe of the station, at each acquisition of the "
                              "sequence. Stored as an ACQ entry with header %2, channel %3 and port %4.");
    }
}

// a value of a frame's place: a channel row's caption ("[168] Channel 9 : Relative pulse counter
// #0") is translated as the sequence dialogs translate it, and what the row measures is the
// part of it after " : "; a number stays as it is
const char* const measured_mark = "measured:";

// For "measured:[168] Channel 9 : Relative pulse counter #0" the mark is cut off, the whole
// caption is translated, and "Relative pulse counter #0" is returned. Translation has to come
// before the cut, as the whole caption is the key of the translation.
std::string value_in_words(const std::string& value, bool translated) {
    const bool measured = value.rfind(measured_mark, 0) == 0;
    std::string text = measured ? value.substr(std::string(measured_mark).size()) : value;
    if (translated) text = ostrel_tr("channel", text.c_str());
    if (!measured) return text;
    const size_t colon = text.find(" : ");
    // The 3 is the length of " : ". A translation without that separator is returned whole rather
    // than lost.
    return colon == std::string::npos ? text : text.substr(colon + 3);
}

// The frame is looked up among the "fields" texts and its values among the "channel" texts. "%1:
// threshold test" with "[22] Channel 9 : Conductivity" gives "[22] Channel 9 : Conductivity:
// threshold test".
std::string fill_frame(const std::string& frame, const std::vector<std::string>& values, bool translated) {
    std::vector<std::string> shown;
    for (const std::string& value : values)
        shown.push_back(value_in_words(value, translated));
    return ostrel_fill(translated ? ostrel_tr("fields", frame.c_str()) : frame, shown);
}

// sets a text made from a frame: the frame and values kept, the English text made
void set_caption(field_info& field, const char* frame, std::vector<std::string> values) {
    // A field copied from one with a frame has to come through here again: with the caption alone
    // replaced, shown_caption would still fill the old frame.
    field.caption_frame = frame;
    field.caption_values = std::move(values);
    // Reads the stored values, since the parameter has been moved from.
    field.caption = fill_frame(field.caption_frame, field.caption_values, false);
}
void set_help(field_info& field, const char* frame, std::vector<std::string> values) {
    field.help_frame = frame;
    field.help_values = std::move(values);
    field.help = fill_frame(field.help_frame, field.help_values, false);
}

// "[°C]" without its brackets; "" for "[-]" and none
std::string unit_of(const channel_row& row) {
    if (!row.unit) return "";
    std::string unit = row.unit;
    // The size is tested first because front and back need a non-empty string. "[-] (m1/m0 ratio)"
    // does not end in a bracket, so it is kept whole.
    if (unit.size() >= 2 && unit.front() == '[' && unit.back() == ']') unit = unit.substr(1, unit.size() - 2);
    return unit == "-" ? "" : unit;
}

// This string and the next are constructed at program start, so the table must not be asked for
// during the static initialisation of another source file.
const std::string threshold_rule = OSTREL_TR_NOOP(
    "fields",
    "Error when a threshold test is chosen and the threshold is not a decimal number such as 12.5.");
// Shared by the fields that make up the condition: the rows' threshold tests, the SMS and the
// output lines.
const std::string acts_rule =
    OSTREL_TR_NOOP("fields", "Warning when the sequence sends an SMS or forces outputs but no measured "
                             "channel of the sequence has a threshold test.");

// an entry of a sequence that is there or not (a measure, an action), in a dialog of the
// sequence's
field_info sequence_entry_field(const std::string& key, const char* element, const char* dialog,
                                const std::string& caption, const char* range, const char* default_value,
                                const std::string& help) {
    // attribute stays empty, which marks the entry's own presence as the value; fields copied from
    // this one for an attribute set it themselves.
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

// Adds one field for a row without thresholds and three for the others, each copied from the one
// before so that element, dialog, port and channel carry over. With 22 rows, 4 of them without
// thresholds, that makes 18 * 3 + 4 = 58 fields.
void add_channel_row(std::vector<field_info>& out, const channel_row& row) {
    const std::string measured = measured_mark + std::string(row.caption);
    field_info present = sequence_entry_field(
        channel_field_key(row.port, row.channel, "present"), "ACQ", dialog_of(row.port), row.caption,
        OSTREL_TR_NOOP("fields", "measured or not measured"), OSTREL_TR_NOOP("fields", "not measured"), "");
    // The frame is just "%1" so that the caption is translated as a "channel" text, where it is
    // marked; without a frame it would be looked up under "fields".
    set_caption(present, "%1", {row.caption});
    set_help(present, measures_help_of(row.port),
             {measured, std::to_string(row.header), std::to_string(row.channel), std::to_string(row.port)});
    present.port = row.port;
    present.channel = row.channel;
    out.push_back(present);
    if (row.thresholds == row_thresholds_none) return;

    // push_back stored a copy, so present can still serve as the pattern here.
    field_info compare = present;
    compare.key = channel_field_key(row.port, row.channel, "compare");
    compare.attribute = "compare";
    set_caption(compare, OSTREL_TR_NOOP("fields", "%1: threshold test"), {row.caption});
    compare.kind = field_value_kind::choice;
    compare.choices = threshold_items();
    compare.range = OSTREL_TR_NOOP("fields", "No threshold, >= Greater Or Equal or < Less Than");
    compare.default_value = threshold_items()[no_threshold];
    set_help(compare,
             OSTREL_TR_NOOP("fields", "The test a measure of %1 is put to: a measure that passes it sets off "
                                      "the conditional actions of the sequence (an SMS, forced outputs)."),
             {measured});
    compare.rules = {acts_rule};
    out.push_back(compare);

    // Copied from compare, so whatever belongs to a list has to be replaced: kind, choices, range,
    // default and rules are all set again below.
    field_info threshold = compare;
    threshold.key = channel_field_key(row.port, row.channel, "threshold");
    threshold.attribute = "threshold";
    set_caption(threshold, OSTREL_TR_NOOP("fields", "%1: threshold"), {row.caption});
    threshold.unit = unit_of(row);
    threshold.unit_words = row.unit_name ? row.unit_name : OSTREL_TR_NOOP("fields", "no unit");
    threshold.kind = field_value_kind::number;
    threshold.choices.clear();
    threshold.range = OSTREL_TR_NOOP("fields", "a decimal number with a point, such as 12.5");
    // The same text that the dialog's reset shows, but kept here with its point.
    threshold.default_value = row.reset_text ? row.reset_text : "";
    set_help(threshold,
             OSTREL_TR_NOOP("fields", "The value of %1 that the threshold test compares each measure with."),
             {measured});
    threshold.rules = {threshold_rule};
    out.push_back(threshold);
}

// The order is battery, channel rows, SMS, then the two output lines: 3 + 58 + 1 + 2 * 5 = 72
// fields with the present channel table. Most entries start as a copy of a related one, so a
// member set on vbat or sms also reaches its copies unless they replace it.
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
    // The check box has no attribute of its own: it is on when the entry has a threshold, which
    // store_vbat_entry writes only for a watched battery. The voltage field below therefore names
    // the same attribute.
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
    // Set here because the fields it is copied from have no rules.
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

    const char* const action_captions[] = {
        OSTREL_TR_NOOP("fields", "Change digital outputs if threshold pass (first line)"),
        OSTREL_TR_NOOP("fields", "Change digital outputs if threshold pass (second line)")};
    const char* const output_captions[] = {
        OSTREL_TR_NOOP("fields", "Change digital outputs if threshold pass (first line): S%1"),
        OSTREL_TR_NOOP("fields", "Change digital outputs if threshold pass (second line): S%1")};
    for (int line = 0; line < 2; ++line) {
        // Takes over dialog, range, default and the acts_rule warning from the SMS field.
        field_info action = sms;
        action.key = "CONDITIONAL_ACTION[" + std::to_string(line + 1) + "]/present";
        action.element = "CONDITIONAL_ACTION";
        action.caption = action_captions[line];
        action.help = OSTREL_TR_NOOP(
            "fields", "Forces the digital outputs S0 to S3 as chosen on its line when a measure of the "
                      "sequence passes its threshold test.");
        out.push_back(action);
        // From S3 down to S0, the order in which the dialogs list the outputs.
        for (int bit = 3; bit >= 0; --bit) {
            field_info output = action;
            output.key = "CONDITIONAL_ACTION[" + std::to_string(line + 1) + "]/S" + std::to_string(bit);
            // One choice is spread over two attributes: forcing to 0 clears a bit of "and",
            // forcing to 1 sets a bit of "or".
            output.attribute = "and, or";
            set_caption(output, output_captions[line], {std::to_string(bit)});
            output.kind = field_value_kind::choice;
            output.choices = output_items();
            output.range = OSTREL_TR_NOOP("fields", "Force 1, Force 0 or Keep");
            output.default_value = output_items()[keep];
            set_help(output,
                     OSTREL_TR_NOOP("fields",
                                    "What a passed threshold does to the digital output S%1: forces it "
                                    "to 1 or to 0, or keeps it as it is. Stored as bit %1 of the "
                                    "entry's and and or masks."),
                     {std::to_string(bit)});
            // The copied warning concerns the line as a whole; repeating it for its four outputs
            // would tie it to choices it does not depend on.
            output.rules.clear();
            out.push_back(output);
        }
    }
    return out;
}

} // namespace

// Built on first use and constant afterwards, so the pointers that find_sequence_field returns
// stay valid until the program ends.
const std::vector<field_info>& sequence_fields() {
    static const std::vector<field_info> fields = make_sequence_fields();
    return fields;
}

// Compares the keys exactly, one after the other; a key must be unique, or the later field could
// not be reached.
const field_info* find_sequence_field(const std::string& key) {
    for (const field_info& field : sequence_fields())
        if (field.key == key) return &field;
    return nullptr;
}

// Port 0, channel 9 and "threshold" give "ACQ[0:9]/threshold". The table is built and searched
// through this same function, so a change of format keeps both sides in step.
std::string channel_field_key(int port, int channel, const char* part) {
    return "ACQ[" + std::to_string(port) + ":" + std::to_string(channel) + "]/" + part;
}

// Without a frame the English caption itself is the key of the translation, so a changed wording
// also needs its translations changed.
std::string shown_caption(const field_info& field) {
    if (field.caption_frame.empty()) return ostrel_tr("fields", field.caption.c_str());
    return fill_frame(field.caption_frame, field.caption_values, true);
}

std::string shown_help(const field_info& field) {
    if (field.help_frame.empty()) return ostrel_tr("fields", field.help.c_str());
    return fill_frame(field.help_frame, field.help_values, true);
}

// in the user's language: the table holds the English texts (files and scripts read some of
// them), each translated here as it is shown
std::string field_tooltip(const field_info& field) {
    // A line for unit or values appears only where the field has one: the threshold of a pulse
    // counter gets both, its check box has no unit line.
    std::string tip = shown_help(field);
    if (!field.unit_words.empty())
        tip += "\n" +
               ostrel_arg(ostrel_tr("fields", "Unit: %1."), ostrel_tr("fields", field.unit_words.c_str()));
    if (!field.range.empty())
        tip +=
            "\n" + ostrel_arg(ostrel_tr("fields", "Values: %1."), ostrel_tr("fields", field.range.c_str()));
    return tip + "\n" + ostrel_tr("fields", "F1: more about this field.");
}

void describe_control(Control& control, const field_info& field) {
    // The text is made in the language in use at this call, whereas the key is the same in all
    // languages.
    control.hint = field_tooltip(field);
    control.help_key = field.key;
}

void describe_sequence_control(Control& control, const std::string& key) {
    // An unknown key leaves the control's hint and help key as they were.
    if (const field_info* field = find_sequence_field(key)) describe_control(control, *field);
}

// Scans the characters itself instead of converting, so neither the language's separator nor the
// size of the number matters. Text typed with a comma has to pass through decimal_from_user first.
bool decimal_number(const char* text) {
    if (!text) return false;
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    // Counts the digits on both sides of the point together: ".5" and "5." have one and pass,
    // while "." and "-" have none and fail.
    size_t digits = 0;
    for (; (*p >= '0' && *p <= '9'); ++p)
        ++digits;
    if (*p == '.') {
        ++p;
        for (; (*p >= '0' && *p <= '9'); ++p)
            ++digits;
    }
    // The scan must have reached the end of the text: "1.2.3" stops at its second point and "12 V"
    // at the space.
    return digits > 0 && *p == '\0';
}

std::string threshold_problem(const std::string& caption, const char* text, const char* example, bool utf8) {
    // An empty result means there is no problem, so it can be assigned directly as a control's
    // mark. Null and empty texts do count as problems.
    if (decimal_number(text)) return "";
    // Frame and caption are converted to the setup's bytes before filling; the typed text and the
    // example go in exactly as passed.
    return ostrel_fill(
        ostrel_in_setup(ostrel_tr("rules", "%1 \"%2\" is not a decimal number such as %3"), utf8),
        {ostrel_in_setup(ostrel_tr("fields", caption.c_str()), utf8), text ? text : "", example});
}
