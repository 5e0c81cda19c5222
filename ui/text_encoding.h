#pragma once
// How the bytes in the control models are meant: they follow the open setup document.
// The main window sets it after New and Open; the front end converts texts with it.

enum class text_encoding { latin1, utf8 };

text_encoding current_text_encoding();
void set_text_encoding(text_encoding encoding);
