#pragma once
// The user guide: the tasks of a field technician, step by step, and a reference of every
// field made from the field table, so the guide and the program never disagree. The
// program shows it in its help window; the build installs the same page beside it.

#include <string>

// the whole guide as one HTML page (UTF-8), contents first, in the language of the
// translations in use; language is the page's own ("fr"), for readers and browsers
std::string user_guide_html(const std::string& language = "en");
// the help of one field (its key in the field table) as an HTML page: meaning, unit, values,
// the value of a new station, the rules that read it; "" for a key the table does not know
std::string field_help_page(const std::string& key);
