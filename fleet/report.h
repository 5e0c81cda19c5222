#pragma once
// The report of a setup for people: one self-contained HTML page (inline CSS, no scripts,
// no outside resources), UTF-8, every text escaped. It holds the ports and folders, a
// table of the stations, and per station its settings, its three sequences (measured
// channels with their tests, the battery's end-of-life threshold, the actions, the
// extension probes) and its findings. A PIN is never written: only "set" or "empty".

#include "lib/work_step.h"

#include <string>

class myXMLdocument;

// the report of the document; file_name names it in the title ("" for a new setup). step is
// told of each station; when it says stop, the report is left unfinished (to be dropped).
std::string report_html(myXMLdocument& document, const std::string& file_name,
                        const work_step& step = work_step());
// appends text (document bytes, null: nothing) as escaped HTML in UTF-8
void append_html(std::string& out, const char* text, bool utf8_document);
