#pragma once
// What a load and a save without an edit may change in a file another program wrote: only
// what the editor's own form requires (the README's "Files from other programs" lists it).
// Needs no test framework, so the fuzz target and the tests share it.

#include <cstddef>
#include <string>

// "" when the bytes are refused, or when saving them unedited changes nothing but the
// layout between markup, the blanks inside tags, the form of an empty element and of the
// XML declaration, a carriage return alone, references for bytes from 0x80 up in a
// Latin-1 file without declaration (and a declaration when such a byte stands where no
// reference can), and a text beginning with U+FEFF, U+FFFE or U+FFFF; else what changed
std::string unedited_save_change(const char* data, size_t size);
