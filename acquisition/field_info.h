#pragma once
// What the user is told about each field he can edit: the element and attribute it is
// stored in, its caption as the dialog shows it, its unit (as shown, as stored), the values
// it takes, the value of a new station, what it does for the station and the rules that
// read it. The sequence dialogs' fields are described here, beside the channel rows they
// come from; the station's, the main window's and the whole table are in
// station/field_table.h. Tool tips, help, messages and column names are made from it.

#include <cstdint>
#include <string>
#include <vector>

struct Control;

// the units of the counts the file keeps in seconds
constexpr int32_t seconds_per_minute = 60, seconds_per_hour = 3600;

// how a field's value is shown to the user
enum class field_value_kind {
    text,    // the text as stored
    secret,  // shown as "changed" or "same", never the text (the PIN)
    count,   // a whole number in the shown unit, stored times scale
    number,  // a decimal number, stored as typed
    on_off,  // a check box stored as "on" / "off"
    present, // a check box: the entry is there or not
    choice,  // a drop-down list: one of choices
};

struct field_info {
    std::string key;       // unique and stable: "GSM_DURATION/value", "ACQ[0:9]/threshold"
    std::string element;   // where it is stored: "GSM_DURATION", "STATION", "ACQ"
    std::string attribute; // "value", "pin"; "" when the entry itself is the value
    std::string dialog;    // the dialog's title as the user knows it: "Station configuration"
    std::string caption;   // as the dialog shows it: "GSM power On duration"
    // where the station dialog's own words beside the field differ from the caption or add to it
    std::string dialog_caption; // its caption there when longer than caption; "" caption
    std::string note;           // the short explanation at its right; "" none
    std::string name_tag;       // the name at the right of its unit: "GSM_INTERVAL"; "" none
    std::string unit;           // the unit shown, short: "min", "h", "V"; "" none
    std::string unit_words;     // "minutes"; "" none
    std::string stored_unit;    // "seconds" when the file keeps another unit than shown; "" same
    int32_t scale = 1;          // stored units per shown unit (60 for minutes in seconds)
    field_value_kind kind = field_value_kind::text;
    std::vector<std::string> choices; // the items of a drop-down list
    std::string range;                // the values it takes, in words
    std::string default_value;        // a new station's (or new setup's), as shown; "" empty
    std::string help;                 // what it does for the station: one to three sentences
    std::vector<std::string> rules;   // the checks that read it, in words
    bool per_sequence = false;        // one value in each of the slow, fast and health sequence
    int port = -1, channel = -1;      // a channel row's
    // a caption or help made from a frame (a channel row's, an output's): the frame as marked
    // for the translations ("%1: threshold test") and the texts put in its places, so that each
    // is shown in the user's language (shown_caption, shown_help); caption and help hold the
    // English texts they make
    std::string caption_frame, help_frame;
    std::vector<std::string> caption_values, help_values;
};

// a field's caption in the user's language: a channel row's as the sequence dialogs show it
std::string shown_caption(const field_info& field);
// a field's help in the user's language
std::string shown_help(const field_info& field);

// the fields of the acquisition sequence dialog and of the two extension probe dialogs
const std::vector<field_info>& sequence_fields();
// the sequence field of that key; null when there is none
const field_info* find_sequence_field(const std::string& key);
// the key of a channel row's field: part is "present", "compare" or "threshold"
std::string channel_field_key(int port, int channel, const char* part);

// the short tool tip of a field: its help, unit and range, and that F1 tells more
std::string field_tooltip(const field_info& field);
// gives a control the field's tool tip and the key that F1 looks up
void describe_control(Control& control, const field_info& field);
// the same with the sequence field of that key; nothing when there is none
void describe_sequence_control(Control& control, const std::string& key);

// true for a plain decimal number: an optional sign, digits with an optional "." and
// digits ("12", "-3.5", ".5"); false for "12,5", "1e3", " 12", "" and null
bool decimal_number(const char* text);
// a threshold field (the battery's or a channel row's) whose text is not a decimal number:
// "<caption> \"12,5\" is not a decimal number such as 12.5"; "" when it is one. The sequence
// dialogs mark their fields with it, the checker reports it. caption in English (shown in the
// user's language); the message in the setup's bytes (utf8: a UTF-8 setup, else Latin-1).
std::string threshold_problem(const std::string& caption, const char* text, const char* example, bool utf8);
