#pragma once
// A text of the user's language (UTF-8) as the bytes of a setup of a given encoding, so that
// the setup's own bytes can be put into it and the whole is read in the setup's encoding, as
// the station dialog's marks and the findings are: a UTF-8 setup's text as it is; a Latin-1
// setup's character by character as the byte that shows it (Windows-1252 for 0x80 to 0x9F),
// a narrow or thin space as a no-break space, "?" for a character it cannot hold.

#include <string>

std::string ostrel_in_setup(const std::string& text, bool utf8_setup);
