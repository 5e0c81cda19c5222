#pragma once
// What the reader takes at most: a setup written beyond it could not be opened again.

#include <cstddef>

// the largest file myXMLdocument::load reads (a larger one is refused as too large);
// tests lower it
size_t& xml_file_size_limit();
