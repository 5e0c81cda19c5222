#pragma once
// Writing a file safely: the text goes to a new file beside the target, which replaces
// the target only once it is wholly on disk.

#include <string>

// writes text as the file's whole content; true when it was NOT written (reason in
// *error, "name: what: system reason"), the previous file then left as it was
bool replace_file(const char* file_name, const std::string& text, std::string* error);
// "label: what: the system's text for error"
std::string file_reason(const std::string& label, const char* what, int error);
