/*
 * Builds the help pages as HTML strings: the whole user guide, and a short page for one field. The
 * guide joins a fixed table of task chapters, marked for translation and translated while the page
 * is put together, with a reference generated from the field table. Both pages take their field
 * descriptions from field_help_html, so a field reads the same in either. Nothing is cached here;
 * each call builds its page anew. The chapter texts already are HTML and go in as they stand,
 * while dialog names and the language code are escaped.
 */
#include "app/user_guide.h"

#include "lib/lib_tr.h"
#include "station/field_table.h"

#include <vector>

namespace {

// One task chapter of the guide. The pointers refer to string literals, so the table owns no
// memory and nothing has to be freed.
struct chapter {
    // Written into the contents link and into the heading it leads to. It has to be unique among
    // the chapters, must differ from "fields", which the field reference uses, and should hold
    // only characters that need no escaping in an attribute. It is not translated, so links stay
    // the same in every language.
    const char* anchor;
    // Placed in the page without escaping, both in the contents and in the heading, so a title
    // with an ampersand or an angle bracket has to be written with entities.
    const char* title;
    // Follows directly after the closed heading, so it brings its own block elements and must
    // close each tag it opens; a tag left open would run on into the next chapter. Menu paths are
    // written with entities, as in File &gt; Open. The adjacent literals are joined without a
    // separator, so the space between two words has to stand inside one of the pieces.
    const char* body; // HTML
};

// The order here is the order in the contents and on the page, and some texts rely on it:
// "Changing many stations" sends the reader to the next chapter, which must stay the import, and
// the import speaks of the field reference below. The battery chapter's figures are plain text and
// do not follow the power model. Its total, 34.989, is the rounded sum of unrounded parts; the
// printed rows add up to 34.990. Lives are cut to whole days: 9600 / 34.989 = 274.4 gives 274, and
// 9600 / 95.156 = 100.9 gives 100. A changed default means working the example out again.
const chapter chapters[] = {
    {"new-station", OSTREL_TR_NOOP("guide", "Preparing a new station"),
     OSTREL_TR_NOOP(
         "guide",
         "<ol><li>Open the setup file (<b>File &gt; Open</b>) or start a new one (<b>File &gt; "
         "New</b>).</li><li>On the <b>Stations</b> tab choose <b>Add a new station</b>. The station "
         "dialog opens on the values of a new station.</li><li>On <b>General</b>, give the <b>Station "
         "ID</b>, the <b>Phone Number</b> of its SIM card and the card's <b>PIN code</b>. A field framed "
         "in red breaks a rule; its tool tip says which.</li><li>On <b>GSM timing</b>, set how often the "
         "GSM switches on (hours) and how long it stays on (minutes), the number that receives the SMS "
         "and their texts.</li><li>On <b>Acquisitions</b>, set the two intervals (minutes) and open each "
         "sequence to choose the channels it measures, their thresholds and what a passed threshold "
         "does.</li><li>Confirm with <b>OK</b>, then <b>File &gt; Save</b>.</li></ol><p>Press <b>F1</b> "
         "in any field to read what it does, its unit, its values and its default. <b>Stations &gt; "
         "Differences from Defaults</b> lists what sets the selected station apart from a new one.</p>")},
    {"many-stations", OSTREL_TR_NOOP("guide", "Changing many stations"),
     OSTREL_TR_NOOP(
         "guide",
         "<p>Select the station whose settings are right, then <b>Stations &gt; Apply Settings to "
         "Stations</b>. Choose the parts to copy (GSM timing, SMS, intervals, sequences, switches) and "
         "the stations that receive them. The preview lists every change; nothing is stored before "
         "<b>Apply</b>, and one <b>Edit &gt; Undo</b> takes the whole change back.</p><p>To change one "
         "value in many stations from a spreadsheet, see the next chapter.</p>")},
    {"import", OSTREL_TR_NOOP("guide", "Importing from a spreadsheet"),
     OSTREL_TR_NOOP(
         "guide",
         "<ol><li>Write the stations as a CSV file with a header row. The columns are named as <b>Tools "
         "&gt; Export Station List</b> names them, and a column <b>PIN</b> may be added. Times are in the "
         "units the station dialog shows (hours, minutes).</li><li><b>File &gt; Import Stations</b> and "
         "choose the file. The preview lists the stations to add (IDs not in the setup), the stations to "
         "update and the rows that cannot be used, with their line and the reason. A value that breaks an "
         "error rule of the field reference below skips its row; a warning is listed and the row is "
         "imported.</li><li><b>Import</b> carries out the preview; <b>Edit &gt; Undo</b> takes it "
         "back.</li></ol>")},
    {"check", OSTREL_TR_NOOP("guide", "Checking a setup before a field trip"),
     OSTREL_TR_NOOP(
         "guide", "<p><b>Tools &gt; Check Setup</b> lists every value that would fail in the field: two "
                  "stations with one "
                  "ID, a PIN that is not 4 to 8 digits, a GSM that never switches off, a threshold such as "
                  "12,5. Errors "
                  "come before warnings; click a column's title to sort by it, and tick <b>Errors only</b> "
                  "to hide the "
                  "warnings. <b>Open Station</b> (or Enter) opens the station on the field concerned.</p>"
                  "<p>The list of stations marks each station with an error or a warning as you work.</p>")},
    {"compare", OSTREL_TR_NOOP("guide", "Comparing with a colleague's file"),
     OSTREL_TR_NOOP(
         "guide",
         "<p><b>File &gt; Compare With File</b> lists every difference between the open setup and another "
         "file: stations only in one of them, and for the others each field by its caption with both "
         "values in the dialogs' units. A PIN that differs is shown as changed, never the PIN itself. "
         "Open a station from the list to change it.</p>")},
    {"history", OSTREL_TR_NOOP("guide", "Going back to an earlier save"),
     OSTREL_TR_NOOP(
         "guide",
         "<p>Each save keeps the setup it replaces. <b>File &gt; History</b> lists these versions, newest "
         "first: when the save was made, by whom and what it changed. Choose one and <b>Compare With This "
         "Setup</b>: the differences window lists where the version and the open setup differ. Select rows "
         "and choose <b>Take Over Values</b>, <b>Take Over Stations</b> for their whole stations, or "
         "<b>Take Over All</b> for the whole version. Nothing is written before <b>File &gt; Save</b>, and "
         "one <b>Edit &gt; Undo</b> takes the take-over back.</p><p>To see when a value of one station "
         "changed and from what, select the station and choose <b>Stations &gt; Station History</b> "
         "(Ctrl+H). When someone else changes the open file while you have unsaved changes, "
         "<b>Compare</b> lists their changes so that you take them over the same way.</p>")},
    {"battery", OSTREL_TR_NOOP("guide", "How long the battery lasts"),
     OSTREL_TR_NOOP(
         "guide",
         "<p>Every setting of a station spends its battery. The station dialog shows, beside the GSM "
         "timing diagram, the station's <b>energy budget</b>: its average current, the charge it draws "
         "each day and by whom, the battery life in days, the hours its GSM is on each month and the "
         "switch-ons a day. When the life is shorter than the service interval (180 days unless "
         "changed), it says so and names the one change that would reach it, such as <i>GSM every 24 h "
         "instead of 6 h: 274 days</i>. It is a warning: it never stops OK or Save.</p><p>The station "
         "list's <b>Battery (days)</b> column shows the life of each station (<b>?</b> when the budget "
         "cannot tell); click its title to sort by it. The status bar's tool tip gives the fleet's "
         "totals: the shortest life and its station, the GSM hours a month of all SIM cards and the "
         "stations below the service interval. The report has a chapter of it, <b>Tools &gt; Check "
         "Setup</b> and <code>--check</code> warn for each station below the service interval, and "
         "<code>--budget FILE</code> prints it for scripts.</p><h3>The power model</h3><p>The figures "
         "come from the power model (<b>Options &gt; Power Model</b>): what each part draws and for how "
         "long, and the battery. A value out of range is framed in red and says why; OK waits until "
         "every value is right. <b>Reset to Defaults</b> brings back the values of a 12 V lead-acid "
         "station, <b>Export</b> writes the model as a file of key=value lines to share with the team "
         "and <b>Import</b> reads one (<code>--model FILE</code> on the command line). The model is kept "
         "in the editor's settings, never in the setup file.</p><table border=\"1\" cellpadding=\"4\" "
         "cellspacing=\"0\"><tr><th>Part</th><th>Default</th></tr><tr><td>sleep current, all the "
         "time</td><td>0.4 mA</td></tr><tr><td>logger, per acquisition</td><td>20 mA for 8 "
         "s</td></tr><tr><td>on-board probes (port 0), per acquisition</td><td>5 mA for 8 "
         "s</td></tr><tr><td>port 4; analog extension (port 5); fluorimeter (port 6)</td><td>20 mA for "
         "10 s; 40 mA for 30 s; 150 mA for 60 s</td></tr><tr><td>GSM on and ready; during a call; "
         "sending an SMS</td><td>60 mA; 250 mA for 120 s; 300 mA for 10 s</td></tr><tr><td>battery</td>"
         "<td>24 Ah, of which 50 % usable before the end-of-life voltage (11.9 V), 80 % of that left in "
         "the cold</td></tr><tr><td>time in fast mode; health sequence</td><td>none; at each GSM "
         "switch-on</td></tr></table><p>A port counts when the sequence's power mask switches it on "
         "(the ports its measured channels use).</p><h3>The formula</h3><ul><li>acquisitions a day: "
         "slow 86400 &times; (1 &minus; f) / slow interval, fast 86400 &times; f / fast interval (f: the "
         "share of time in fast mode), health one at each GSM switch-on;</li><li>one acquisition: logger "
         "current &times; logger time, plus current &times; powered time of each port switched "
         "on;</li><li>GSM: switch-ons a day n = 86400 / GSM interval (s); n &times; GSM duration at the "
         "ready current; with GSM_CALL, each switch-on spends the call's time at the call current "
         "instead;</li><li>sleep: the sleep current for 24 h (every other current comes on top of "
         "it);</li><li>battery life (days) = capacity &times; usable share &times; cold derating / "
         "charge a day;</li><li>one alarm, apart since alarms cannot be foreseen: one SMS plus the GSM "
         "power On duration in case of alarm at the ready current.</li></ul><h3>One station worked by "
         "hand</h3><p>A new station: slow acquisition every 15 min, GSM every 24 h for 20 min, GSM_CALL "
         "off, the on-board probes switched on by every sequence (the battery voltage is "
         "measured).</p><table border=\"1\" cellpadding=\"4\" cellspacing=\"0\"><tr><th>Consumer</th>"
         "<th>Computation</th><th>mAh a day</th></tr><tr><td>sleep</td><td>0.4 mA &times; 24 "
         "h</td><td>9.600</td></tr><tr><td>slow sequence, logger</td><td>86400 / 900 = 96 acquisitions "
         "&times; 20 mA &times; 8 s / 3600</td><td>4.267</td></tr><tr><td>slow sequence, port "
         "0</td><td>96 &times; 5 mA &times; 8 s / 3600</td><td>1.067</td></tr><tr><td>health sequence, "
         "logger and port 0</td><td>1 &times; (20 &times; 8 + 5 &times; 8) mAs / "
         "3600</td><td>0.056</td></tr><tr><td>GSM on</td><td>1 switch-on &times; 1200 s &times; 60 mA / "
         "3600</td><td>20.000</td></tr><tr><td><b>total</b></td><td>average current 34.989 / 24 h = 1.46 "
         "mA</td><td><b>34.989</b></td></tr></table><p>Usable charge: 24 Ah &times; 1000 &times; 0.5 "
         "&times; 0.8 = 9600 mAh. Battery life: 9600 / 34.989 = <b>274 days</b>. GSM on 1 &times; 20 min "
         "&times; 30 days = 10 h a month. One alarm: (300 mA &times; 10 s + 3600 s &times; 60 mA) / 3600 "
         "= 60.8 mAh.</p><p>Set the same station's GSM to switch on every 6 h: n = 4, the GSM draws 80 "
         "mAh a day and the health sequence 0.222; the total is 95.156 mAh a day, the life 9600 / 95.156 "
         "= 100 days, below 180. The dialog then says <i>GSM every 24 h instead of 6 h: 274 "
         "days</i>.</p><p>When a value the budget needs reads as 0 or less (an interval of 0, a text "
         "that is no number) or the GSM would never switch off, the estimate says it cannot tell and why, "
         "and shows no figure.</p>")},
    {"recovery", OSTREL_TR_NOOP("guide", "After a crash: the recovery copy"),
     OSTREL_TR_NOOP(
         "guide",
         "<p>While the setup has unsaved changes, the editor writes a copy of it every minute into your "
         "own folder. Saving, or leaving the changes, removes the copy. When the editor ended without "
         "saving, the next start offers the copy: <i>&hellip; has unsaved changes from &hellip; Restore "
         "them?</i> Restoring opens the copy with your changes; save it to keep them.</p>")},
    {"command-line", OSTREL_TR_NOOP("guide", "The command line for scripts"),
     OSTREL_TR_NOOP(
         "guide",
         "<p>Each mode runs without a window and ends with an exit status a script can test.</p><table "
         "border=\"1\" cellpadding=\"4\" cellspacing=\"0\"><tr><th>Command</th><th>What it "
         "does</th><th>Exit status</th></tr><tr><td><code>ostrel-editor --check "
         "FILE...</code></td><td>the findings, one a line: <code>FILE:LINE: error|warning: station ID "
         "(row N): message</code></td><td>0 no error, 1 an error, 2 a file cannot be "
         "read</td></tr><tr><td><code>ostrel-editor --diff A.xml B.xml</code></td><td>the differences, "
         "one a line</td><td>0 the same, 1 different, 2 unreadable</td></tr><tr><td><code>ostrel-editor "
         "--defaults-diff FILE [--station ID]</code></td><td>each field that differs from a new station's "
         "default</td><td>0 none, 1 some, 2 unreadable</td></tr><tr><td><code>ostrel-editor --import-csv "
         "FILE.csv SETUP.xml -o OUT.xml</code></td><td>imports the stations, prints the "
         "preview</td><td>0, 1 when rows were skipped, 2 unreadable</td></tr><tr><td><code>ostrel-editor "
         "--report FILE -o OUT.html</code></td><td>the report of the setup, without PINs</td><td>0, 2 on "
         "failure</td></tr><tr><td><code>ostrel-editor --export-csv FILE -o OUT.csv</code></td><td>the "
         "station list for a spreadsheet, without PINs</td><td>0, 2 on failure</td></tr><tr><td><code>"
         "ostrel-editor --budget FILE [--station ID] [--model MODEL] [--csv]</code></td><td>the energy "
         "budget of each station (battery life, charge a day, GSM time), then the fleet's totals; CSV "
         "with <code>--csv</code></td><td>0, 2 on failure</td></tr></table>")},
};

// The dialogs in the order the field reference shows them. The names are compared with each
// field's dialog, so they must be spelled as the field table spells them, in English. A field
// whose dialog is not among them is left out of the guide without any message, so a new dialog in
// the field table needs its name here too.
const char* const dialog_order[] = {"Station configuration", "Acquisition sequence", "Analog probes",
                                    "Fluorimeter probe", "Main window"};

} // namespace

// The guide speaks the user's language: the chapters are marked for translation (context
// "guide") and passed through the translations where the page is made, the field reference
// through the fields' own translations. The HTML markup is part of each text, so a
// translation keeps the same tags around the same captions.
std::string user_guide_html(const std::string& language) {
    // The context has to be the one given to OSTREL_TR_NOOP in the table, since the lookup is made
    // with "guide" and the English text. A chapter marked under another context would be looked up
    // in the wrong place.
    auto in_language = [](const char* text) { return ostrel_tr("guide", text); };
    // Looked up once and used twice, in the page's title and in its main heading. It goes in
    // unescaped, so a translation of it has to be valid HTML text.
    const std::string guide_title = ostrel_tr("guide", "User Guide");
    // The language goes only into the lang attribute; the texts come from ostrel_tr, which is not
    // told of it. The caller therefore has to pass the code of the language the translations are
    // in, or the page is labelled with the wrong one. The head declares UTF-8, so the texts joined
    // here must be in UTF-8 and whoever stores the page must keep the bytes as they are.
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"" + html_escaped(language) +
        "\"><head><meta charset=\"utf-8\"><title>Ostrel Editor V2 - " + guide_title +
        "</title></head><body>\n<h1>Ostrel Editor V2 &mdash; " + guide_title + "</h1>\n<p>" +
        ostrel_tr("guide", "The editor keeps the setup file of a fleet of GSM data-logging stations. "
                           "This guide shows how to do the usual tasks, then describes every field.") +
        "</p>\n<h2>" + ostrel_tr("guide", "Contents") + "</h2>\n<ul>\n";
    // First pass over the chapters, for the contents only. It walks the same table as the second
    // pass below, so a chapter added to the table gets its link and its text together, with no
    // other list to keep in step.
    for (const chapter& item : chapters)
        html +=
            std::string("<li><a href=\"#") + item.anchor + "\">" + in_language(item.title) + "</a></li>\n";
    // The field reference is not in the chapter table, so its link is written by hand after the
    // others. Its target is the "fields" anchor made below; the two have to be changed together.
    // The list opened with the contents heading is closed here.
    html += "<li><a href=\"#fields\">" + ostrel_tr("guide", "Field reference") + "</a></li>\n</ul>\n";
    // Second pass, for the texts themselves. The anchor is written as name and as id, so that a
    // link finds its place in a viewer that knows only one of the two. The std::string in front
    // makes the whole chain a string concatenation; two bare char pointers could not be added.
    for (const chapter& item : chapters)
        html += std::string("<h2><a name=\"") + item.anchor + "\" id=\"" + item.anchor + "\"></a>" +
                in_language(item.title) + "</h2>\n" + in_language(item.body) + "\n";
    // Carries the anchor the last line of the contents points to. The reference comes after the
    // chapters because the import chapter calls it "below".
    html += "<h2><a name=\"fields\" id=\"fields\"></a>" + ostrel_tr("guide", "Field reference") +
            "</h2>\n<p>" +
            ostrel_tr("guide",
                      "Every field the dialogs edit, with its unit, its values, the value of a new station "
                      "and the checks that read it. The fields of a sequence are in each of the slow, fast "
                      "and health sequences.") +
            "</p>\n";
    // Runs through the whole field table once for each dialog, which groups the fields by dialog
    // while keeping the table's own order within each group. For "Fluorimeter probe", say, the
    // heading is written first and then the fields of that dialog, the others being passed over.
    // The heading is written before any field is looked at, so a dialog without fields would still
    // show its title.
    for (const char* dialog : dialog_order) {
        // Only the heading is translated, under the context "fields"; the comparison below uses
        // the untranslated name, so the grouping is the same in every language. The translated
        // name is plain text, unlike the chapter titles, and is therefore escaped.
        html += std::string("<h2>") + html_escaped(ostrel_tr("fields", dialog)) + "</h2>\n";
        for (const field_info* field : all_fields())
            if (field->dialog == dialog) html += field_help_html(*field);
    }
    return html + "</body></html>\n";
}

// Makes the page for a single field from its key, with a closing line that points to the full
// guide. The field's part comes from field_help_html, as in the reference, so a change made there
// shows in both places.
std::string field_help_page(const std::string& key) {
    const field_info* field = find_field(key);
    // An unknown key gives an empty string, not an empty page, so a caller can tell that there is
    // no help to show. The check also has to stand before the field is dereferenced below.
    if (!field) return "";
    // The closing line is looked up under "guide" and inserted unescaped, since it holds bold tags
    // that a translation has to keep. This page has no head, so it declares neither an encoding
    // nor a language, unlike the full guide.
    return "<html><body>\n" + field_help_html(*field) + "<p>" +
           ostrel_tr("guide",
                     "The <b>User Guide</b> (Help menu) shows the tasks step by step and every field.") +
           "</p>\n</body></html>\n";
}
