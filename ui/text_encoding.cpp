/*
 * Holds one encoding for the whole program, Latin-1 until set.
 */
#include "ui/text_encoding.h"

namespace {
text_encoding current = text_encoding::latin1;
}

text_encoding current_text_encoding() {
    return current;
}
void set_text_encoding(text_encoding encoding) {
    current = encoding;
}
