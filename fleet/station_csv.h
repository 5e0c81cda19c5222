#pragma once
// The station list as CSV (RFC 4180: fields holding a comma, a double quote or a line
// break are quoted, a quote doubled; CRLF line ends), UTF-8, a header row first, one
// station a row in list order. The PIN is never written.
//
// Times are in the unit of their column: a whole number when the seconds divide exactly,
// else a decimal with "." (5400 s in hours is 1.5); a stored text that is not a whole
// number is converted from what the editor reads of it. An absent value is an empty field.

#include "lib/lib_tr.h"
#include "lib/work_step.h"

#include <iosfwd>
#include <string>

class myXMLdocument;

// the columns, in order; their header texts are station_csv_columns[column]
enum station_csv_column {
    csv_id,               // STATION id, as written
    csv_phone_nbr,        // STATION phone_nbr
    csv_description,      // STATION description
    csv_gsm_interval,     // GSM_INTERVAL, hours
    csv_gsm_duration,     // GSM_DURATION, minutes
    csv_gsm_sms_duration, // GSM_SMS_DURATION, minutes
    csv_acq_interval0,    // ACQ_INTERVAL0, minutes
    csv_acq_interval1,    // ACQ_INTERVAL1, minutes
    csv_sms_number,       // SMS_NUMBER
    csv_phone_number,     // PHONE_NUMBER
    csv_gsm_call,         // SYSCTRL gsm_call, as written ("on", "off")
    station_csv_column_count
};
// written in English whatever the language (scripts read it); the import also accepts the
// headers in the user's language
inline constexpr const char* station_csv_columns[station_csv_column_count] = {
    OSTREL_TR_NOOP("csv", "ID"),
    OSTREL_TR_NOOP("csv", "Phone Number"),
    OSTREL_TR_NOOP("csv", "Description"),
    OSTREL_TR_NOOP("csv", "GSM interval (h)"),
    OSTREL_TR_NOOP("csv", "GSM duration (min)"),
    OSTREL_TR_NOOP("csv", "GSM duration on alarm (min)"),
    OSTREL_TR_NOOP("csv", "Slow acquisition interval (min)"),
    OSTREL_TR_NOOP("csv", "Fast acquisition interval (min)"),
    OSTREL_TR_NOOP("csv", "SMS number"),
    OSTREL_TR_NOOP("csv", "Call number"),
    OSTREL_TR_NOOP("csv", "gsm_call"),
};

// the whole CSV text of the document's stations (the header row alone without stations);
// step is told of each station, and when it says stop the text is left unfinished (dropped)
std::string station_csv_text(myXMLdocument& document, const work_step& step = work_step());
// one field as RFC 4180 writes it: quoted when it holds a comma, a quote, CR or LF
void append_csv_field(std::string& out, const std::string& field);
// a text a spreadsheet would run as a formula when it opens the file (it starts with "=",
// "@", a tab, a carriage return, or a "+" / "-" that does not begin a plain number such as
// the phone number "+41790000001" or "-1.5")
// gets a leading apostrophe, which spreadsheets show as a plain text mark; so does a
// text of apostrophes before such a start, so that csv_formula_unmarked gives it back
std::string csv_formula_marked(const std::string& text);
// the text csv_formula_marked was given: one leading apostrophe taken away where it added one
std::string csv_formula_unmarked(const std::string& text);
// a count of seconds in a unit of that many seconds ("5400", 3600 -> "1.5"); "" for null
std::string seconds_in_unit(const char* seconds, int unit_seconds);
