/*
 * Builds the report of a setup as one HTML page, appended piece by piece to a single string.
 * report_html runs the checks, sorts their findings by station and then writes the head, the
 * summary, the ports and folders, the table of stations, the details of each station and the
 * energy budget, in that order. The writing functions share one html_writer, which keeps document
 * values, the program's own captions and ready markup apart. Several of them leave tags open for a
 * later call to close, so their order matters. A row number, counted from 1, ties a station's
 * table row, its details and its budget together.
 */
#include "fleet/report.h"

#include "station/setup.h"
#include "acquisition/sequence.h"
#include "fleet/check.h"
#include "fleet/energy_budget.h"
#include "fleet/fleet_text.h"
#include "station/field_table.h"
#include "fleet/station_csv.h"
#include "fleet/text_utf8.h"
#include "lib/lib_text.h"
#include "lib/lib_tr.h"
#include "lib/lib_xml.h"

#include <unordered_map>

namespace {

// Written as it stands inside the style element, so the page needs no outside file. The class
// names here must match those the writing functions put in their markup: "n" for numbers aligned
// right, "t", "id" and "phone" for columns that may break a long word anywhere, "station" for a
// block that printing tries to keep on one page.
const char style_sheet[] = R"(body{font-family:sans-serif;font-size:10pt;color:#111;margin:1.5em}
h1{font-size:16pt;margin:0 0 .2em}h2{font-size:13pt;margin:1.4em 0 .4em;border-bottom:1px solid #999}
h3{font-size:11pt;margin:1.2em 0 .3em}h4{font-size:10pt;margin:.8em 0 .2em}
table{border-collapse:collapse;margin:.2em 0;max-width:100%}th,td{border:1px solid #bbb;padding:2px 6px;text-align:left;vertical-align:top}
body{overflow-wrap:break-word}table.settings th,table.settings td,td.t,td.id,td.phone{overflow-wrap:anywhere}
td.t{width:25%}td.id{min-width:3em}td.phone{min-width:7.5em}@media print{table.stations{font-size:8pt}}
th{background:#eee}td.n{text-align:right}p{margin:.2em 0}.file{color:#444}
.error{color:#a00000}.warning{color:#805000}div.station{page-break-inside:avoid}
)";

// Attributes of SYSCTRL. station_row lists those that are "on", under these names untranslated and
// in this order.
const char* const switch_names[] = {"acq_enabled", "acq_automatic", "gsm_enabled",
                                    "gsm_call",    "acq_dump",      "flash_store"};

// the columns of the table of stations, by their fields: texts, then counts of seconds shown
// in the field's unit
const char* const station_table_texts[] = {"STATION/id", "STATION/phone_nbr", "STATION/pin",
                                           "STATION/description"};
// Both the head and station_row go through this list, so a key added here gets its heading and its
// cell together. The text columns differ: station_row writes their cells one by one, so a change
// of station_table_texts needs the same change there.
const char* const station_table_counts[] = {"GSM_INTERVAL/value", "GSM_DURATION/value", "ACQ_INTERVAL0/value",
                                            "ACQ_INTERVAL1/value"};

// the fields of station_table_counts, looked up once
const std::vector<const field_info*>& station_table_count_fields() {
    // Filled on the first call and kept for the life of the program, so a table of many stations
    // does not search for the same keys in each row.
    static const std::vector<const field_info*> fields = [] {
        std::vector<const field_info*> found;
        // The result is stored unchecked and station_row dereferences it, so every key of
        // station_table_counts must exist in the field table.
        for (const char* key : station_table_counts)
            found.push_back(find_field(key));
        return found;
    }();
    return fields;
}

// a count of seconds stored in a station's CONFIGURATION, in the unit of its field
std::string count_in_unit(TiXmlElement* configuration, const field_info& field) {
    return seconds_in_unit(xml_attr(xml_child(configuration, field.element.c_str()), "value"), field.scale);
}

// Appends to a string owned by the caller, which must outlive the writer. The choice of method
// decides how a text is treated: text() converts document values by the document's encoding and
// escapes them, own() does the same for captions that are already UTF-8, and raw() copies markup
// unchanged. utf8 says whether the document's values are UTF-8.
struct html_writer {
    std::string& out;
    bool utf8;

    // A null value writes nothing, since append_html returns at once; a missing element or
    // attribute thus leaves an empty cell.
    void text(const char* value) { append_html(out, value, utf8); }
    void text(const std::string& value) { append_html(out, value.c_str(), utf8); }
    // program's own texts (ASCII or UTF-8 captions)
    void own(const char* value) { append_html(out, value, true); }
    // Nothing is escaped here, so a document value belongs in text() instead. The pointer must not
    // be null.
    void raw(const char* markup) { out += markup; }
    void paragraph(const std::string& own_text) { element("p", own_text); }
    // <tag>own text</tag>, within a row
    void cell(const char* tag, const std::string& own_text) {
        // The tag is used for both the opening and the closing tag, so it must be a bare name: an
        // attribute in it would be repeated in the closing tag. Cells with a class are therefore
        // written with raw().
        out += '<';
        out += tag;
        out += '>';
        own(own_text.c_str());
        out += "</";
        out += tag;
        out += '>';
    }
    // <tag>own text</tag> and a line end
    void element(const char* tag, const std::string& own_text) {
        cell(tag, own_text);
        out += '\n';
    }

    // a field's caption (English, shown in the user's language) and its value
    void setting(const char* caption, const char* value) {
        raw("<tr><th>");
        own(ostrel_tr("fields", caption).c_str());
        raw("</th><td>");
        text(value);
        raw("</td></tr>\n");
    }

    // The items keep the order in which the checks reported them.
    void findings(const std::vector<const finding*>& items) {
        // Without this, an empty list would still leave an empty ul element in the page.
        // write_ports_and_folders relies on it and calls without a test of its own.
        if (items.empty()) return;
        raw("<ul class=\"findings\">\n");
        for (const finding* item : items) {
            // Two classes only: whatever is not severity_error is shown as a warning.
            raw(item->severity == severity_error ? "<li class=\"error\">" : "<li class=\"warning\">");
            own(item->severity == severity_error ? ostrel_tr("report", "Error: ").c_str()
                                                 : ostrel_tr("report", "Warning: ").c_str());
            text(item->message);
            raw("</li>\n");
        }
        raw("</ul>\n");
    }
};

// Gives the caption untranslated, only marked for translation; the caller passes it to ostrel_tr.
// Null means the port has no caption of its own, and write_channel then shows its number, such as
// "port 3".
const char* port_name(int port) {
    switch (port) {
    case 0:
        return OSTREL_TR_NOOP("report", "on-board");
    case 5:
        return OSTREL_TR_NOOP("report", "analog extension (port 5)");
    case 6:
        return OSTREL_TR_NOOP("report", "fluorimeter (port 6)");
    default:
        return nullptr;
    }
}

// Any choice other than the two forced ones reads as "Keep". As in port_name, the caller
// translates the result.
const char* output_name(int choice) {
    switch (choice) {
    case force_1:
        return OSTREL_TR_NOOP("report", "Force 1");
    case force_0:
        return OSTREL_TR_NOOP("report", "Force 0");
    default:
        return OSTREL_TR_NOOP("report", "Keep");
    }
}

// an action of a sequence as an item of the list of actions; "" for another entry
std::string action_item(TiXmlElement* entry) {
    std::string item;
    if (xml_name_equals(entry, "CONDITIONAL_SMS")) {
        item = ostrel_tr("report", "Sends an SMS");
    } else if (xml_name_equals(entry, "CONDITIONAL_ACTION")) {
        // The entry stores its effect as an "and" and an "or" mask; they are turned into one
        // choice for each of the outputs S3 to S0, which is what the reader is shown.
        outputs choice = masks_to_outputs(xml_attr_int(entry, "and"), xml_attr_int(entry, "or"));
        item = ostrel_arg(
            ostrel_tr("report", "Outputs: S3 %1, S2 %2, S1 %3, S0 %4"),
            ostrel_tr("report", output_name(choice.s3)), ostrel_tr("report", output_name(choice.s2)),
            ostrel_tr("report", output_name(choice.s1)), ostrel_tr("report", output_name(choice.s0)));
    } else {
        // Empty, so write_sequence can append the result for every other kind of entry without
        // changing the list.
        return item;
    }
    // The text is escaped here, before it is wrapped in its tags, because write_actions later
    // copies the whole list as markup.
    std::string html = "<li>";
    append_html(html, item.c_str(), true);
    return html + "</li>";
}

// Opens the table and leaves it open for the rows of write_channel; write_sequence closes it.
void write_channel_head(html_writer& html) {
    html.raw("<table class=\"rows\"><tr>");
    html.cell("th", ostrel_tr("report", "Port"));
    html.cell("th", ostrel_tr("report", "Measured channel"));
    html.cell("th", ostrel_tr("report", "Test"));
    html.raw("</tr>\n");
}

// the channel row of the dialogs that the entry measures; null for a channel they do not show
const channel_row* known_row(int port, int channel) {
    // Port and channel must both match, as the same channel number may occur on different ports.
    // The first match wins.
    for (int i = 0; i < known_channel_row_count; ++i)
        if (known_channel_rows[i].port == port && known_channel_rows[i].channel == channel)
            return &known_channel_rows[i];
    return nullptr;
}

// an ACQ entry: port, channel and its test
void write_channel(html_writer& html, TiXmlElement* entry) {
    int port = xml_attr_int(entry, "port");
    int channel = xml_attr_int(entry, "channel");
    // May be null: the caption and the unit below each need their own fallback for a channel that
    // the dialogs do not list.
    const channel_row* known = known_row(port, channel);
    const char* port_caption = port_name(port);
    html.raw("<tr>");
    html.cell("td", port_caption ? ostrel_tr("report", port_caption)
                                 : ostrel_arg(ostrel_tr("report", "port %1"), port));
    // An unlisted channel is named by its numbers: header 2 and channel 7 give "[2] Channel 7".
    html.cell("td", known ? ostrel_tr("channel", known->caption)
                          : ostrel_arg(ostrel_tr("report", "[%1] Channel %2"), xml_attr_int(entry, "header"),
                                       channel));
    html.raw("<td>");
    // Only "ge" and "lt" count as a test. With any other value, or none, the cell reads "no
    // threshold", even if the entry has a threshold attribute.
    bool greater = xml_attr_equals(entry, "compare", "ge");
    if (greater || xml_attr_equals(entry, "compare", "lt")) {
        // The escaped bytes are the UTF-8 form of the "greater than or equal" sign. They go
        // through own() because they are UTF-8 whatever the document's encoding is.
        html.own(greater ? "\xE2\x89\xA5 " : "< ");
        html.text(xml_attr_text(entry, "threshold"));
        // The unit comes from the dialogs' row, not from the entry, so an unlisted channel shows
        // its bare threshold.
        if (known && known->unit) {
            html.raw(" ");
            html.own(known->unit);
        }
    } else {
        html.own(ostrel_tr("report", "no threshold").c_str());
    }
    html.raw("</td></tr>\n");
}

// the first ACQ_VBAT entry of the sequence (null: none): the battery's test
void write_battery(html_writer& html, TiXmlElement* battery) {
    // Exactly one of three sentences follows. The missing entry is tested first, so the attribute
    // is looked up only on a real element.
    html.raw("<p>");
    if (!battery) {
        html.own(ostrel_tr("report", "Battery: not measured").c_str());
    } else if (const char* threshold = xml_attr(battery, "threshold")) {
        html.own(ostrel_tr("report", "Battery: end-of-life threshold").c_str());
        html.raw(" ");
        html.text(threshold);
        html.raw(" V");
    } else {
        html.own(ostrel_tr("report", "Battery: measured, no end-of-life threshold").c_str());
    }
    html.raw("</p>\n");
}

// The actions are list items already escaped by action_item; an empty string means the sequence
// has none.
void write_actions(html_writer& html, const std::string& actions) {
    if (actions.empty()) {
        html.paragraph(ostrel_tr("report", "When a threshold is passed: nothing."));
    } else {
        html.paragraph(ostrel_tr("report", "When a threshold is passed:"));
        // Copied as markup: text() would escape the li tags a second time and show them to the
        // reader.
        html.raw(("<ul>" + actions + "</ul>\n").c_str());
    }
}

// Goes through the entries once. Channel rows are written as they are met, while the battery and
// the actions are held back until the table is closed, since they may stand between two ACQ
// entries and their paragraphs cannot go inside the table.
void write_sequence(html_writer& html, TiXmlElement* sequence) {
    html.element("h4", sequence_title(xml_attr_int(sequence, "value")));
    std::string actions;
    bool any_row = false;
    TiXmlElement* battery = nullptr;
    for (TiXmlElement* entry = xml_first_element(sequence); entry; entry = xml_next_element(entry)) {
        if (xml_name_equals(entry, "ACQ_VBAT")) {
            // Later ACQ_VBAT entries are ignored.
            if (!battery) battery = entry;
        } else if (xml_name_equals(entry, "ACQ")) {
            // The head waits for the first channel, so a sequence without channels gets a sentence
            // instead of an empty table. any_row also tells the end of the function whether there
            // is a table to close.
            if (!any_row) write_channel_head(html);
            any_row = true;
            write_channel(html, entry);
        } else {
            actions += action_item(entry);
        }
    }
    if (any_row)
        html.raw("</table>\n");
    else
        html.paragraph(ostrel_tr("report", "No channel measured."));
    write_battery(html, battery);
    write_actions(html, actions);
}

// a field's caption with the unit its dialog shows: "GSM power On duration (min)"
std::string with_unit(const char* key) {
    // An unknown key gives an empty caption rather than an error.
    const field_info* field = find_field(key);
    if (!field) return "";
    const std::string caption = shown_caption(*field);
    return field->unit.empty() ? caption : caption + " (" + field->unit + ")";
}

// Writes the block that the station's row in the table links to. row must be the number given to
// station_row for the same station, or the link leads elsewhere.
void write_station(html_writer& html, TiXmlElement* station, int row,
                   const std::vector<const finding*>& items) {
    TiXmlElement* configuration = xml_child(station, "CONFIGURATION");
    // Reads the "value" attribute of a child of CONFIGURATION. The result may be null, which
    // setting() shows as an empty cell.
    auto value = [configuration](const char* element) {
        return xml_attr(xml_child(configuration, element), "value");
    };
    // Only constants and a number, so nothing needs escaping. The id is the target of the "#row-"
    // link in station_row.
    html.raw(("<div class=\"station\" id=\"row-" + std::to_string(row) + "\"><h3>").c_str());
    // the ID is the document's text, the rest the program's own
    html.own(ostrel_tr("report", "Station").c_str());
    html.raw(" ");
    html.text(xml_attr_text(station, "id"));
    html.raw(" ");
    html.own(ostrel_arg(ostrel_tr("report", "(row %1)"), row).c_str());
    html.raw("</h3>\n<table class=\"settings\">\n");
    // the fields by the captions of the station dialog, times in its units
    html.setting(field_caption("STATION/description").c_str(), xml_attr_text(station, "description"));
    html.setting(field_caption("SMS_NUMBER/value").c_str(), value("SMS_NUMBER"));
    html.setting(field_caption("PHONE_NUMBER/value").c_str(), value("PHONE_NUMBER"));
    // Looked up once, at the first station written. The pointer is dereferenced without a test, so
    // this key must stay in the field table.
    static const field_info& alarm_duration = *find_field("GSM_SMS_DURATION/value");
    html.setting(with_unit(alarm_duration.key.c_str()).c_str(),
                 count_in_unit(configuration, alarm_duration).c_str());
    html.setting(field_caption("SMS_TEXT_ACQ/value").c_str(), value("SMS_TEXT_ACQ"));
    html.setting(field_caption("SMS_TEXT_EOL/value").c_str(), value("SMS_TEXT_EOL"));
    html.raw("</table>\n");
    // Sequences appear in document order, and one that occurs twice is written twice.
    for (TiXmlElement* child = xml_first_element(configuration); child; child = xml_next_element(child))
        if (xml_name_equals(child, "ACQUISITION_SEQUENCE")) write_sequence(html, child);
    // Tested here as well as in findings(), so that no heading stands above an empty list.
    if (!items.empty()) {
        html.raw("<h4>");
        html.own(ostrel_tr("report", "Findings").c_str());
        html.raw("</h4>\n");
        html.findings(items);
    }
    html.raw("</div>\n");
}

// Writes the cells in the order of write_station_table_head: row, four texts, four counts,
// switches, findings, eleven in all. The two functions must be changed together.
void station_row(html_writer& html, TiXmlElement* station, int row, size_t finding_total) {
    TiXmlElement* configuration = xml_child(station, "CONFIGURATION");
    html.raw(("<tr><td class=\"n\"><a href=\"#row-" + std::to_string(row) + "\">" + std::to_string(row) +
              "</a></td><td class=\"id\">")
                 .c_str());
    html.text(xml_attr_text(station, "id"));
    html.raw("</td><td class=\"phone\">");
    html.text(xml_attr_text(station, "phone_nbr"));
    // the PIN itself never leaves the setup file
    html.raw("</td><td>");
    // Looks only at the first character: an empty PIN ends right there and reads "empty", any
    // other reads "set".
    html.own(*xml_attr_text(station, "pin") ? ostrel_tr("report", "set").c_str()
                                            : ostrel_tr("report", "empty").c_str());
    html.raw("</td><td class=\"t\">");
    html.text(xml_attr_text(station, "description"));
    // Same keys and order as the headings, because both come from station_table_counts.
    for (const field_info* field : station_table_count_fields()) {
        html.raw("</td><td class=\"n\">");
        html.raw(count_in_unit(configuration, *field).c_str());
    }
    html.raw("</td><td>");
    TiXmlElement* sysctrl = xml_child(configuration, "SYSCTRL");
    // Tells whether a name was already written, for two uses: the comma goes before every name but
    // the first, as in "gsm_enabled, flash_store", and "none" appears when no switch is on.
    bool any = false;
    for (const char* name : switch_names)
        if (xml_attr_equals(sysctrl, name, "on")) {
            html.raw(any ? ", " : "");
            html.raw(name);
            any = true;
        }
    if (!any) html.own(ostrel_tr("report", "none").c_str());
    html.raw("</td><td class=\"n\">");
    html.raw(std::to_string(finding_total).c_str());
    html.raw("</td></tr>\n");
}

// the room the page takes beside its stations, and what one station takes on average
constexpr size_t page_frame_bytes = 4096, station_page_bytes = 6000;

// the findings of the setup: those of the ports and folders, and those of each station
struct findings_by_place {
    // Findings that name no station. These pointers and those below refer to elements of the
    // vector given to sorted_findings, which must outlive this object and must not grow or shrink
    // meanwhile.
    std::vector<const finding*> setup;
    // Keyed by the address of the station's element, so two stations with the same ID keep their
    // findings apart. A station without findings has no entry.
    std::unordered_map<TiXmlElement*, std::vector<const finding*>> stations;

    const std::vector<const finding*>& of(TiXmlElement* station) const {
        // One shared empty list, static so that the reference returned for a station without
        // findings stays valid.
        static const std::vector<const finding*> none;
        // find() adds no entry for an unknown station, which operator[] would do, and it works on
        // a const object.
        auto found = stations.find(station);
        return found == stations.end() ? none : found->second;
    }
};

findings_by_place sorted_findings(const std::vector<finding>& findings) {
    findings_by_place places;
    // The reference matters: with a copy, the stored addresses would point to a loop variable that
    // is gone after each turn.
    for (const finding& item : findings) {
        if (item.station)
            places.stations[item.station].push_back(&item);
        else
            places.setup.push_back(&item);
    }
    return places;
}

// Leaves the body element open; report_html closes it at the very end.
void write_head(html_writer& html, const std::string& title) {
    // the page says which language it is written in: the translation of "en" is its code
    html.raw("<!DOCTYPE html>\n<html lang=\"");
    html.own(ostrel_tr("report", "en").c_str());
    html.raw("\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    html.own(ostrel_tr("report", "Setup report:").c_str());
    html.raw(" ");
    html.text(title);
    html.raw("</title>\n<style>\n");
    html.raw(style_sheet);
    html.raw("</style>\n</head>\n<body>\n");
}

// the title, the file, the count of stations and of findings
void write_summary(html_writer& html, const std::string& title, size_t station_count, finding_count counts) {
    html.element("h1", ostrel_tr("report", "Setup report"));
    html.raw("<p class=\"file\">");
    html.text(title);
    html.raw(" &#8212; ");
    // One station has its own text, as "%1 stations" would read wrongly; zero takes the plural, "0
    // stations".
    html.own((station_count == 1 ? ostrel_tr("report", "1 station")
                                 : ostrel_arg(ostrel_tr("report", "%1 stations"), station_count))
                 .c_str());
    html.raw(" &#8212; ");
    html.own(shown_count_text(counts).c_str());
    html.raw("</p>\n");
}

void write_ports_and_folders(html_writer& html, myXMLdocument& document,
                             const std::vector<const finding*>& setup_findings) {
    html.element("h2", ostrel_tr("report", "Ports and folders"));
    html.raw("<table class=\"settings\">\n");
    // the last port of each type is the one used
    TiXmlElement* direct = nullptr;
    TiXmlElement* modem = nullptr;
    // The search does not stop at a match, so a later port of the same type replaces an earlier
    // one. A type that is not found leaves its pointer null.
    for (TiXmlElement* port = xml_first_element(document.find("/COMPORTS")); port;
         port = xml_next_element(port)) {
        if (!xml_name_equals(port, "COMPORT")) continue;
        if (xml_attr_equals(port, "type", "direct")) direct = port;
        if (xml_attr_equals(port, "type", "modem")) modem = port;
    }
    html.setting(field_caption("COMPORT[direct]/port").c_str(), xml_attr_text(direct, "port"));
    html.setting(field_caption("COMPORT[modem]/port").c_str(), xml_attr_text(modem, "port"));
    html.setting(field_caption("PATH_DATA_BIN/path").c_str(),
                 xml_attr_text(document.find("/PATH_DATA_BIN"), "path"));
    html.setting(field_caption("PATH_DATA_XML/path").c_str(),
                 xml_attr_text(document.find("/PATH_DATA_XML"), "path"));
    html.raw("</table>\n");
    // No heading and no test: with no findings nothing is added below the table.
    html.findings(setup_findings);
}

// the head of the table of stations: the station dialog's captions, times with the unit it
// shows them in
void write_station_table_head(html_writer& html) {
    // Opens the table of stations. write_stations closes it after the last row.
    html.raw("<table class=\"stations\">\n<tr>");
    html.cell("th", ostrel_tr("report", "Row"));
    for (const char* key : station_table_texts)
        html.cell("th", ostrel_tr("fields", field_caption(key).c_str()));
    // Counts carry their unit in the heading, so the cells hold bare numbers in that same unit.
    for (const char* key : station_table_counts)
        html.cell("th", with_unit(key));
    html.cell("th", ostrel_tr("report", "Switches on"));
    html.cell("th", ostrel_tr("report", "Findings"));
    html.raw("</tr>\n");
}

// the table of stations, then each station's settings; false when step asked to stop
bool write_stations(html_writer& html, const std::vector<TiXmlElement*>& stations,
                    const findings_by_place& places, const work_step& step) {
    write_station_table_head(html);
    // each station is two steps: its row in the table, then its settings
    const long total = static_cast<long>(stations.size()) * 2;
    // A first pass for all rows and a second for the details, because the table must be complete
    // before the first station block begins.
    for (size_t i = 0; i < stations.size(); ++i) {
        // Asked before the work of each station. When the answer is to stop, the table is still
        // open, so the text so far is not a whole page.
        if (!go_on(step, static_cast<long>(i), total)) return false;
        station_row(html, stations[i], static_cast<int>(i + 1), places.of(stations[i]).size());
    }
    html.raw("</table>\n");
    for (size_t i = 0; i < stations.size(); ++i) {
        // The count goes on from the first pass: with 10 stations the total is 20, and the fourth
        // station here is step 13. The progress thus never falls back.
        if (!go_on(step, static_cast<long>(stations.size() + i), total)) return false;
        // The same i + 1 as in the first pass, which keeps each link and its target together.
        write_station(html, stations[i], static_cast<int>(i + 1), places.of(stations[i]));
    }
    return true;
}

} // namespace

// Used by html_writer for both document values and own texts; the last argument says whether the
// bytes of text are already UTF-8. Appends to out and leaves what it holds.
void append_html(std::string& out, const char* text, bool utf8_document) {
    if (!text) return;
    std::string converted;
    // as a browser shows it, and without a character that HTML forbids (C1 controls, DEL)
    append_display_utf8(converted, text, utf8_document, true);
    // Escaping comes last, on the converted text, so the markup characters are handled in the form
    // in which they reach the page.
    append_html_text(out, converted);
}

std::string report_html(myXMLdocument& document, const std::string& file_name, const work_step& step) {
    std::string out;
    // The writer holds a reference to out, so what it writes and what append_budget_html adds
    // directly land in the same string in the order of the calls.
    html_writer html{out, document_is_utf8(document)};
    // Must stay alive and unchanged until the stations are written, since places keeps pointers
    // into it.
    const std::vector<finding> findings = check_setup(document);
    const station_range listed = stations_in(stations_element(document));
    // Copied into a vector because the stations are counted, indexed and gone through several
    // times below.
    const std::vector<TiXmlElement*> stations(listed.begin(), listed.end());
    // An estimate that saves repeated growth of the string, not a limit: 10 stations reserve 4096
    // + 10 * 6000 = 64096 bytes, and a longer page still grows as needed.
    out.reserve(page_frame_bytes + stations.size() * station_page_bytes);
    const findings_by_place places = sorted_findings(findings);

    // the file name is a name on this machine: shown as UTF-8 when it is, else byte by byte
    const std::string title = file_name.empty() ? ostrel_tr("report", "new setup") : file_name;
    write_head(html, title);
    write_summary(html, title, stations.size(), count_findings(findings));
    // Comes after the summary and before the stations; only the findings without a station are
    // passed on.
    write_ports_and_folders(html, document, places.setup);
    html.element("h2", ostrel_tr("report", "Stations"));
    if (stations.empty())
        html.paragraph(ostrel_tr("report", "No station."));
    else if (!write_stations(html, stations, places, step))
        return out;
    // the fleet's energy budget, with the model the program uses
    std::vector<station_budget_row> budgets;
    budgets.reserve(stations.size());
    // Read once, so that every station is computed with the same model and the table names the one
    // that was used.
    const power_model model = current_power_model();
    // Numbers the budgets by the same i + 1 as the rows of the table. With no stations the list
    // stays empty and is still passed on.
    for (size_t i = 0; i < stations.size(); ++i)
        budgets.push_back({static_cast<int>(i + 1), stations[i],
                           compute_budget(read_station_settings(stations[i], html.utf8), model)});
    append_budget_html(out, budgets, model, html.utf8);
    // Closes what write_head opened. Only a report that was not stopped gets this far.
    html.raw("</body>\n</html>\n");
    return out;
}
