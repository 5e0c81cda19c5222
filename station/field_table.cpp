/*
 * Builds the descriptions of the editable values once and answers questions about them: lookup by
 * key or by place in the file, a stored value in readable form, and a help page as plain text or
 * HTML. Small builders fill field_info entries tab by tab, and the accessors keep the finished
 * lists in function statics. all_fields() strings pointers to those entries together, and both
 * find_field() functions search that list in order. The texts stay in their source language in the
 * table; field_help_html() translates them as it writes, while field_help_text() prints them as
 * they are.
 */
#include "station/field_table.h"

#include "lib/lib_tr.h"
#include "station/station.h"
#include "station/station_rules.h"

#include <cassert>
#include <cstdint>

namespace {

// Fills what the station dialog's entries have in common. Kind, range, rules, note and name tag
// are left as field_info starts them, so each caller sets those it needs before it adds the entry
// to its list.
field_info station_field(const char* key, const char* element, const char* attribute, const char* caption,
                         const char* default_value, const char* help) {
    field_info field;
    field.key = key;
    field.element = element;
    field.attribute = attribute;
    field.dialog = OSTREL_TR_NOOP("fields", "Station configuration");
    field.caption = caption;
    field.default_value = default_value;
    field.help = help;
    return field;
}

// Builds on station_field() for a time that the file keeps in seconds and the dialog shows in
// hours or minutes. The flag hours picks unit, words, scale and range together, so they cannot
// disagree: with hours the scale is 3600 and a stored 86400 reads "24 h". The default is a ready
// text such as "24 h", not a number to convert, so it has to be written in the same unit.
field_info count_field(const char* key, const char* element, const char* caption, bool hours,
                       const char* default_value, const char* help) {
    field_info field = station_field(key, element, "value", caption, default_value, help);
    field.kind = field_value_kind::count;
    field.unit = hours ? "h" : "min";
    field.unit_words = hours ? OSTREL_TR_NOOP("fields", "hours") : OSTREL_TR_NOOP("fields", "minutes");
    field.stored_unit = OSTREL_TR_NOOP("fields", "seconds");
    field.scale = hours ? seconds_per_hour : seconds_per_minute;
    field.range = hours ? OSTREL_TR_NOOP("fields", "a whole number of hours above 0")
                        : OSTREL_TR_NOOP("fields", "a whole number of minutes above 0");
    // The list starts with this rule, so callers append theirs with push_back; assigning a new
    // list would drop it.
    field.rules = {OSTREL_TR_NOOP("fields", "Error when it is not a whole number above 0.")};
    return field;
}

// Shared by the number for SMS and the number to call. It says nothing of an empty number, which
// the station's own phone number covers in a rule of its own.
const char* const phone_rule_text =
    OSTREL_TR_NOOP("fields", "Warning when it is not a phone number (an optional \"+\" and 3 to 20 digits) "
                             "or still the placeholder of a new station.");
const char* const phone_range = OSTREL_TR_NOOP("fields", "an optional \"+\" and 3 to 20 digits");
const char* const sms_rule_text =
    OSTREL_TR_NOOP("fields", "Warning when it is longer than one SMS (160 characters).");

// the "General" tab: identification
void add_identity_fields(std::vector<field_info>& out) {
    field_info id = station_field(
        "STATION/id", "STATION", "id", OSTREL_TR_NOOP("fields", "Station ID"), "100",
        OSTREL_TR_NOOP("fields",
                       "Unique number that identifies the station, chosen by the user. Two stations "
                       "of one setup never share it."));
    id.note = OSTREL_TR_NOOP("fields", "Unique number to identify the station. Chosen by the user");
    // The ID is digits but is handled as text: shown_value() returns it as stored, and the help
    // page prints its default without passing it to the translation.
    id.kind = field_value_kind::text;
    id.range = OSTREL_TR_NOOP("fields", "a whole number from 1 to 2147483647");
    // The rules are sentences for the reader, and nothing in this table evaluates them. When a
    // check changes, its sentence here has to change with it.
    id.rules = {
        OSTREL_TR_NOOP("fields", "Error when it is missing or not a whole number from 1 to 2147483647."),
        OSTREL_TR_NOOP("fields", "Error when another station has the same ID.")};
    out.push_back(id);

    // The default comes from a named constant, as it does for the two other phone numbers of the
    // station, so the help follows when the constant changes.
    field_info phone = station_field(
        "STATION/phone_nbr", "STATION", "phone_nbr", OSTREL_TR_NOOP("fields", "Phone Number"),
        new_station_phone_nbr,
        OSTREL_TR_NOOP("fields", "Phone number of the station's SIM card: the number to call to reach the "
                                 "station."));
    phone.note = OSTREL_TR_NOOP("fields", "Phone number to call the station (SIM number)");
    phone.range = phone_range;
    phone.rules = {
        OSTREL_TR_NOOP(
            "fields",
            "Warning when it is empty, not a phone number (an optional \"+\" and 3 to 20 digits) or "
            "still the placeholder of a new station."),
        OSTREL_TR_NOOP("fields", "Warning when another station has the same number.")};
    out.push_back(phone);

    // The default is a phrase that describes the PIN rather than a bare value. As the kind is
    // secret and not text, field_help_html() sends this phrase through the translation.
    field_info pin = station_field(
        "STATION/pin", "STATION", "pin", OSTREL_TR_NOOP("fields", "PIN code"),
        OSTREL_TR_NOOP("fields", "the default PIN (6093 until set)"),
        OSTREL_TR_NOOP("fields",
                       "PIN code of the SIM card in the station's GSM module; the module unlocks the "
                       "card with it. It is never shown, printed or exported."));
    pin.note = OSTREL_TR_NOOP("fields", "PIN code of the SIM card in the module");
    // This kind is what keeps the digits out of shown_value(), which then tells only whether a PIN
    // is there. With another kind the stored digits would be returned.
    pin.kind = field_value_kind::secret;
    pin.range = OSTREL_TR_NOOP("fields", "empty, or 4 to 8 digits");
    pin.rules = {OSTREL_TR_NOOP("fields", "Error when it is not empty and not 4 to 8 digits.")};
    out.push_back(pin);

    field_info description = station_field(
        "STATION/description", "STATION", "description", OSTREL_TR_NOOP("fields", "Description"),
        OSTREL_TR_NOOP("fields", "new station"),
        OSTREL_TR_NOOP("fields",
                       "Free text that describes the station, such as its site; only for people, the "
                       "station does not read it."));
    description.note = OSTREL_TR_NOOP("fields", "Free text that describes the station");
    description.range = OSTREL_TR_NOOP("fields", "any text");
    out.push_back(description);
}

// the "GSM timing" tab: numbers, times and texts of the station's GSM
// the numbers the station sends its SMS to and calls, and whether it calls
void add_phone_fields(std::vector<field_info>& out) {
    field_info sms = station_field(
        "SMS_NUMBER/value", "SMS_NUMBER", "value",
        OSTREL_TR_NOOP("fields", "Phone number where to send the SMS"), new_station_sms_number,
        OSTREL_TR_NOOP("fields", "Phone number that receives the station's SMS messages: the alarm when a "
                                 "threshold is passed and the low battery warning."));
    sms.range = phone_range;
    sms.rules = {phone_rule_text};
    out.push_back(sms);

    field_info call = station_field(
        "PHONE_NUMBER/value", "PHONE_NUMBER", "value",
        OSTREL_TR_NOOP("fields",
                       "Phone number that will be called by the station when the GSM is powered on"),
        new_station_phone_number,
        OSTREL_TR_NOOP("fields", "Phone number that the station calls each time its GSM is powered on, when "
                                 "GSM_CALL is checked."));
    // A second, longer wording that names the condition on gsm_call. field_caption() keeps
    // returning the shorter caption.
    call.dialog_caption = OSTREL_TR_NOOP(
        "fields",
        "Phone number that will be called by the station when the GSM is powered on (if gsm_call is on)");
    call.range = phone_range;
    // The second rule and the one of GSM_CALL below describe the same condition, seen from each of
    // the two fields, so they have to be changed together.
    call.rules = {phone_rule_text,
                  OSTREL_TR_NOOP("fields", "Warning when GSM_CALL is checked and the number is empty.")};
    out.push_back(call);

    field_info gsm_call = station_field(
        "SYSCTRL/gsm_call", "SYSCTRL", "gsm_call", "GSM_CALL", "off",
        OSTREL_TR_NOOP("fields", "When checked, the station calls the phone number beside it each time its "
                                 "GSM is powered on."));
    gsm_call.kind = field_value_kind::on_off;
    gsm_call.range = OSTREL_TR_NOOP("fields", "on or off");
    gsm_call.rules = {
        OSTREL_TR_NOOP("fields", "Warning when it is on and the phone number to call is empty.")};
    out.push_back(gsm_call);
}

// when the GSM is switched on and for how long
void add_gsm_timing_fields(std::vector<field_info>& out) {
    field_info interval = count_field(
        "GSM_INTERVAL/value", "GSM_INTERVAL", OSTREL_TR_NOOP("fields", "Interval between two GSM switch on"),
        true, OSTREL_TR_NOOP("fields", "24 h"),
        OSTREL_TR_NOOP("fields", "Time from one switch-on of the station's GSM to the next. Between two "
                                 "switch-ons the GSM is off and the station cannot be reached."));
    interval.name_tag = OSTREL_TR_NOOP("fields", "GSM_INTERVAL");
    // Appended after the rule that count_field() put in. The limit it states concerns the two
    // durations below, whose own rules tell it from their side.
    interval.rules.push_back(OSTREL_TR_NOOP("fields", "The GSM power On durations must be shorter than it."));
    out.push_back(interval);
    field_info duration = count_field(
        "GSM_DURATION/value", "GSM_DURATION", OSTREL_TR_NOOP("fields", "GSM power On duration"), false,
        OSTREL_TR_NOOP("fields", "20 min"),
        OSTREL_TR_NOOP("fields", "How long the GSM stays on and ready to communicate at each switch-on."));
    duration.name_tag = OSTREL_TR_NOOP("fields", "GSM_DURATION");
    // An error here but only a warning for the alarm duration below: the normal duration recurs at
    // each switch-on, while the other applies after an alarm SMS.
    duration.rules.push_back(OSTREL_TR_NOOP(
        "fields", "Error when it is not shorter than the interval between two GSM switch on: the "
                  "GSM would never switch off."));
    out.push_back(duration);
    field_info alarm = count_field(
        "GSM_SMS_DURATION/value", "GSM_SMS_DURATION",
        OSTREL_TR_NOOP("fields", "GSM power On duration in case of alarm"), false,
        OSTREL_TR_NOOP("fields", "60 min"),
        OSTREL_TR_NOOP("fields", "How long the GSM stays on after the station has sent an alarm SMS, so that "
                                 "it can be called back."));
    alarm.name_tag = OSTREL_TR_NOOP("fields", "GSM_SMS_DURATION");
    alarm.rules.push_back(OSTREL_TR_NOOP(
        "fields", "Warning when it is not shorter than the interval between two GSM switch on."));
    out.push_back(alarm);
}

// the texts of the SMS messages
void add_sms_text_fields(std::vector<field_info>& out) {
    field_info text_acq = station_field(
        "SMS_TEXT_ACQ/value", "SMS_TEXT_ACQ", "value",
        OSTREL_TR_NOOP("fields", "SMS message in case of threshold passing"),
        OSTREL_TR_NOOP("fields", "ALARM ! Station "),
        OSTREL_TR_NOOP("fields", "Text of the SMS that the station sends when a measure passes its "
                                 "threshold."));
    text_acq.range = OSTREL_TR_NOOP("fields", "any text of at most 160 characters");
    text_acq.rules = {sms_rule_text};
    out.push_back(text_acq);
    field_info text_eol = station_field(
        "SMS_TEXT_EOL/value", "SMS_TEXT_EOL", "value",
        OSTREL_TR_NOOP("fields", "SMS message in case of low battery"),
        OSTREL_TR_NOOP("fields", "Low Bat. Station "),
        OSTREL_TR_NOOP("fields", "Text of the SMS that the station sends when its battery reaches the end "
                                 "of its life."));
    // text_acq is still whole here, because push_back copied it into the list; both SMS texts thus
    // have one wording for their limit.
    text_eol.range = text_acq.range;
    text_eol.rules = {sms_rule_text};
    out.push_back(text_eol);
}

// The order of the calls is the order of the entries in station_fields(), so a new group goes
// where the dialog shows it.
void add_gsm_fields(std::vector<field_info>& out) {
    add_phone_fields(out);
    add_gsm_timing_fields(out);
    add_sms_text_fields(out);
}

// the "Acquisitions" tab: the intervals of the slow and the fast sequence
void add_acquisition_fields(std::vector<field_info>& out) {
    out.push_back(count_field(
        "ACQ_INTERVAL0/value", "ACQ_INTERVAL0",
        OSTREL_TR_NOOP("fields", "Interval between two acquisition in slow mode"), false,
        OSTREL_TR_NOOP("fields", "15 min"),
        OSTREL_TR_NOOP("fields", "Time between two acquisitions of the slow sequence: how often the station "
                                 "measures in normal times.")));
    // The entry was added straight from count_field(), so its tag is set through out.back(). This
    // must come before the next push_back, or the tag would land on another entry.
    out.back().name_tag = OSTREL_TR_NOOP("fields", "ACQ Interval #0");
    out.push_back(count_field(
        "ACQ_INTERVAL1/value", "ACQ_INTERVAL1",
        OSTREL_TR_NOOP("fields", "Interval between two acquisition in fast mode"), false,
        OSTREL_TR_NOOP("fields", "5 min"),
        OSTREL_TR_NOOP("fields",
                       "Time between two acquisitions of the fast sequence, which the station runs while "
                       "a threshold is passed.")));
    out.back().name_tag = OSTREL_TR_NOOP("fields", "ACQ Interval #1");
}

// Joins the tabs in the dialog's order: identity, then GSM, then acquisitions. The entries are
// copied while the vector grows, so no pointer to one may be taken before the list is finished.
std::vector<field_info> make_station_fields() {
    std::vector<field_info> out;
    add_identity_fields(out);
    add_gsm_fields(out);
    add_acquisition_fields(out);
    return out;
}

// Entries of the main window, which describe the setup and not a station. The dialog text "Main
// window" does more than name the place: both help functions compare with it to choose between
// "New setup" and "New station", so a change to it must be made there too.
std::vector<field_info> make_setup_fields() {
    std::vector<field_info> out;
    // Unlike station_field() this takes the range and adds the entry itself. An entry that has
    // rules gets them through out.back() right after its call.
    auto add = [&out](const char* key, const char* element, const char* attribute, const char* caption,
                      const char* default_value, const char* range, const char* help) {
        field_info field;
        field.key = key;
        field.element = element;
        field.attribute = attribute;
        field.dialog = OSTREL_TR_NOOP("fields", "Main window");
        field.caption = caption;
        field.default_value = default_value;
        field.range = range;
        field.help = help;
        out.push_back(field);
    };
    // The two ports share element and attribute, and only the bracketed part of the key tells them
    // apart. The lookup by element and attribute returns the first match, so it can never reach
    // the modem's entry; that one has to be found by its key.
    add("COMPORT[direct]/port", "COMPORT", "port",
        OSTREL_TR_NOOP("fields", "COM port for direct (cable) connection"), "COM1",
        OSTREL_TR_NOOP("fields", "a port name such as COM1"),
        OSTREL_TR_NOOP(
            "fields",
            "Serial port of this computer that reaches a station by cable. The editor keeps the name for the "
            "programs that talk to the stations; it does not open the port."));
    out.back().rules = {OSTREL_TR_NOOP("fields", "Warning when it is empty.")};
    add("COMPORT[modem]/port", "COMPORT", "port", OSTREL_TR_NOOP("fields", "COM port for modem connection"),
        "COM2", OSTREL_TR_NOOP("fields", "a port name such as COM2"),
        OSTREL_TR_NOOP("fields",
                       "Serial port of this computer where the modem that calls the stations is connected."));
    out.back().rules = {OSTREL_TR_NOOP("fields", "Warning when it is empty.")};
    add("PATH_DATA_BIN/path", "PATH_DATA_BIN", "path",
        OSTREL_TR_NOOP("fields", "Path to BIN directory (flash downloaded file, binary format)"),
        "c:\\quenborne\\data_bin", OSTREL_TR_NOOP("fields", "a folder"),
        OSTREL_TR_NOOP(
            "fields",
            "Folder where the data downloaded from a station's flash memory is kept in binary form."));
    add("PATH_DATA_XML/path", "PATH_DATA_XML", "path",
        OSTREL_TR_NOOP("fields", "Path to XML directory (flash downloaded file, XML format)"),
        "c:\\quenborne\\data_xml", OSTREL_TR_NOOP("fields", "a folder"),
        OSTREL_TR_NOOP(
            "fields", "Folder where the data downloaded from a station's flash memory is kept in XML form."));
    return out;
}

// A null text gives an empty pair of quotes; building a std::string from a null pointer is not
// allowed.
std::string quoted(const char* text) {
    return std::string("\"") + (text ? text : "") + "\"";
}

} // namespace

// Built on the first call and kept unchanged until the program ends. Pointers and references to
// the entries therefore stay valid, which all_fields() depends on.
const std::vector<field_info>& station_fields() {
    static const std::vector<field_info> fields = make_station_fields();
    return fields;
}

const std::vector<field_info>& setup_fields() {
    static const std::vector<field_info> fields = make_setup_fields();
    return fields;
}

// Holds addresses, not copies, so an entry found here is the same object as in its own list. This
// works only as long as each of the three lists stays in place after its first use; a list
// returned by value would leave dangling pointers. The station's entries come first, then the
// sequences', then the setup's, and that order decides which one the lookups return when several
// match.
const std::vector<const field_info*>& all_fields() {
    static const std::vector<const field_info*> fields = [] {
        std::vector<const field_info*> out;
        for (const field_info& field : station_fields())
            out.push_back(&field);
        for (const field_info& field : sequence_fields())
            out.push_back(&field);
        for (const field_info& field : setup_fields())
            out.push_back(&field);
        return out;
    }();
    return fields;
}

// Walks the whole list and compares exactly, with case and brackets, so "COMPORT/port" finds
// neither of the two ports.
const field_info* find_field(const std::string& key) {
    for (const field_info* field : all_fields())
        if (field->key == key) return field;
    return nullptr;
}

// Both parts have to match. An entry without an attribute is found with an empty one.
const field_info* find_field(const std::string& element, const std::string& attribute) {
    for (const field_info* field : all_fields())
        if (field->element == element && field->attribute == attribute) return field;
    return nullptr;
}

// An unknown key stops a build with assertions. Where they are compiled out, the caller gets an
// empty caption instead of a null pointer being followed.
const std::string& field_caption(const char* key) {
    const field_info* field = find_field(key);
    assert(field && "a key the field table does not hold");
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return field ? field->caption : none;
}

// Splits the magnitude into the field's unit, then minutes, then seconds, leaving out the parts
// that are zero. 5400 in an hours field gives one hour with 1800 left, then 30 minutes with
// nothing left: "1 h 30 min". In a minutes field the same 5400 reads "90 min", as nothing larger
// than the field's own unit is used. The subtraction from 0 is done unsigned because the lowest
// int64_t has no positive counterpart.
std::string seconds_in_field_unit(const field_info& field, int64_t seconds) {
    // on the magnitude, so that a negative count reads "-1 h 30 min"
    uint64_t left = seconds < 0 ? 0 - static_cast<uint64_t>(seconds) : static_cast<uint64_t>(seconds);
    std::string text = seconds < 0 ? "-" : "";
    auto add = [&text](uint64_t count, const char* unit) {
        // Puts a space between two parts but none after a leading minus: "-" takes "1 h" directly,
        // and "30 min" then follows with a space.
        if (text.size() > 1 || (text.size() == 1 && text[0] != '-')) text += " ";
        text += std::to_string(count) + " " + unit;
    };
    // A scale of 1 or less counts as plain seconds, which also keeps the divisions below from
    // dividing by zero.
    const uint64_t scale = field.scale > 1 ? static_cast<uint64_t>(field.scale) : 1;
    const char* const unit = scale > 1 ? field.unit.c_str() : "s";
    // Exact multiples end here, and so does zero, which reads "0 h" or "0 min". Further down each
    // part is added only when it is above zero, so zero would give an empty text.
    if (left % scale == 0) {
        add(left / scale, unit);
        return text;
    }
    // Less than one whole unit is left out: 45 in a minutes field reads "45 s", not "0 min 45 s".
    if (left >= scale) add(left / scale, unit);
    left %= scale;
    // Needed only for units above a minute. With a scale of 60 the remainder is already below 60,
    // and what is left goes to the seconds.
    if (scale > seconds_per_minute && left >= seconds_per_minute) add(left / seconds_per_minute, "min");
    if (left % seconds_per_minute) add(left % seconds_per_minute, "s");
    return text;
}

// The number is read as 32 bits and widened for seconds_in_field_unit(). Text that plain_integer()
// refuses comes back in quotes, so the reader sees what the file holds instead of a wrong time.
std::string count_in_field_unit(const field_info& field, const char* stored) {
    int32_t seconds = 0;
    if (!plain_integer(stored, &seconds)) return quoted(stored);
    return seconds_in_field_unit(field, seconds);
}

std::string shown_value(const field_info& field, const char* stored) {
    // From here on a missing value is treated like an empty one, so the cases below need no null
    // check.
    const char* text = stored ? stored : "";
    switch (field.kind) {
    case field_value_kind::secret:
        // Looks at the first character only, to tell empty from not empty; the value itself never
        // enters the result.
        return *text ? "set" : "empty";
    case field_value_kind::count:
        return count_in_field_unit(field, text);
    case field_value_kind::number:
        return field.unit.empty() ? std::string(text) : std::string(text) + " " + field.unit;
    case field_value_kind::on_off:
    case field_value_kind::present:
    case field_value_kind::choice:
        return text;
    default:
        return text;
    }
}

// Writes one labelled line for each thing the entry holds and skips the lines for unit and range
// when they are empty. For the GSM interval the unit line reads "Unit: hours (the file keeps
// seconds)" and the last one "Stored in: GSM_INTERVAL value". field_help_html() gives the same
// facts in the same order, so a line added here belongs there too.
std::string field_help_text(const field_info& field) {
    std::string text = field.caption + "\n\n" + field.help + "\n";
    if (!field.unit_words.empty())
        text += "\nUnit: " + field.unit_words +
                (field.stored_unit.empty() ? "" : " (the file keeps " + field.stored_unit + ")");
    if (!field.range.empty()) text += "\nValues: " + field.range;
    // The comparison is with the untranslated text of the table. An empty default is spelled out
    // as "empty", so that the line does not end in nothing.
    text += (field.dialog == "Main window" ? "\nNew setup: " : "\nNew station: ") +
            (field.default_value.empty() ? std::string("empty") : field.default_value);
    for (const std::string& rule : field.rules)
        text += "\nCheck: " + rule;
    text += "\nStored in: " + field.element + (field.attribute.empty() ? "" : " " + field.attribute) +
            (field.per_sequence ? " (in each acquisition sequence)" : "");
    return text;
}

std::string field_help_html(const field_info& field) {
    // in the user's language: the table's texts are marked where they are written; the
    // element and attribute names are the file's, and a new station's values are its content
    auto shown = [](const std::string& text) { return ostrel_tr("fields", text.c_str()); };
    std::string html = "<h3>" + html_escaped(shown_caption(field)) + "</h3>\n<p>" +
                       html_escaped(shown_help(field)) + "</p>\n<dl>\n";
    // Escapes both term and value, so callers pass plain text, already translated where it should
    // be. Escaping before the call would show the reader "&amp;amp;" where "&amp;" is meant.
    auto item = [&html](const std::string& term, const std::string& value) {
        html += "<dt><b>" + html_escaped(term) + "</b></dt><dd>" + html_escaped(value) + "</dd>\n";
    };
    item(shown("Dialog"), shown(field.dialog));
    // The sentence is translated as a whole with its places %1 and %2, so a language may order the
    // words its own way; the two unit words are translated apart and put in afterwards.
    if (!field.unit_words.empty())
        item(shown("Unit"), field.stored_unit.empty()
                                ? shown(field.unit_words)
                                : ostrel_arg(shown("%1 (the file keeps %2)"), shown(field.unit_words),
                                             shown(field.stored_unit)));
    if (!field.range.empty()) item(shown("Values"), shown(field.range));
    // The order of the cases matters: emptiness is tested first, so an empty text shows the
    // translated word for "empty" and not a blank. Defaults of the remaining kinds, such as "24 h"
    // or the phrase for the PIN, are looked up among the table's own texts.
    item(field.dialog == "Main window" ? shown("New setup") : shown("New station"),
         field.default_value.empty() ? shown("empty")
         : field.kind == field_value_kind::text
             ? field.default_value // a new station's text, as the file gets it
         : field.kind == field_value_kind::choice
             ? ostrel_tr("Facquisition_sequence", field.default_value.c_str()) // as its list names it
             : shown(field.default_value));
    for (const std::string& rule : field.rules)
        item(shown("Check"), shown(rule));
    // Put together outside the translation, for example "STATION phone_nbr"; only the sentence
    // around it for the sequence fields is translated.
    const std::string stored = field.element + (field.attribute.empty() ? "" : " " + field.attribute);
    item(shown("Stored in"),
         field.per_sequence ? ostrel_arg(shown("%1 (in each acquisition sequence)"), stored) : stored);
    return html + "</dl>\n";
}

namespace {
// the words of the help pages, marked for the translations
[[maybe_unused]] const char* const help_words[] = {
    OSTREL_TR_NOOP("fields", "Dialog"),
    OSTREL_TR_NOOP("fields", "Unit"),
    OSTREL_TR_NOOP("fields", "Values"),
    OSTREL_TR_NOOP("fields", "New setup"),
    OSTREL_TR_NOOP("fields", "New station"),
    OSTREL_TR_NOOP("fields", "empty"),
    OSTREL_TR_NOOP("fields", "Check"),
    OSTREL_TR_NOOP("fields", "Stored in"),
    OSTREL_TR_NOOP("fields", "%1 (the file keeps %2)"),
    OSTREL_TR_NOOP("fields", "%1 (in each acquisition sequence)"),
};
} // namespace
