#pragma once
// Texts of the whole-setup operations: what they print and show is UTF-8 (the program's own
// words around the document's values), while the document holds Latin-1 or UTF-8 bytes.

#include "acquisition/sequence.h" // sequence_title, beside the comparison's sequence_name
#include "lib/lib_xml.h"

#include <cstdint>
#include <string>

struct field_info;

// the document's bytes as UTF-8 (append_utf8); "" for null
std::string utf8_of(const char* bytes, xml_encoding encoding);
// UTF-8 text as the document's bytes; false (bytes untouched) when a character cannot be
// held: beyond U+00FF in a Latin-1 document, a control character other than tab and line
// ends, or a text that is not valid UTF-8
bool document_bytes_of(const std::string& utf8, xml_encoding encoding, std::string& bytes);
// the text between double quotes, as the preview shows texts whose blanks matter
std::string quoted(const std::string& text);
// "1 station" / "3 stations": the count and the noun, singular for one, else plural
// (plural null: the singular with an "s")
std::string counted(long count, const char* singular, const char* plural = nullptr);
// the key stations are matched by: an ID that is a whole number (blanks around it, a sign,
// leading zeros) as plain decimal, so "012" and "12" match; any other ID as it is
std::string station_id_key(const char* id);

// the name of an acquisition sequence by its number, as the comparison's paths show it:
// "slow sequence", "fast sequence", "health sequence"; null for another number
const char* sequence_name(int32_t number);

// a value as its dialog shows it (shown_value), in the user's words: on and off, the choices of
// the lists as the dialog names them, a decimal number with the language's separator ("12,5 V");
// the setup's own texts as they stand
std::string shown_in_user_words(const field_info& field, const std::string& shown);
// the name of a stored value as the station dialog shows it: its field's caption in the
// user's language ("Interval between two GSM switch on"); where the dialog has no field for it,
// the file's name (the attribute, or the element of a "value"), which scripts read
std::string field_name_in_words(const char* element, const char* attribute);
// a stored value (UTF-8) as the station dialog shows it, in the user's words: a count in the
// field's unit ("24 h"), a switch as on or off, a text quoted; where the dialog has no field
// for it, "on" and "off" in the user's words and any other value quoted
std::string field_value_in_words(const char* element, const char* attribute, const std::string& utf8);
