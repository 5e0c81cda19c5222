#pragma once
// How a page of HTML is laid out for the printer. Qt's rich-text engine lays out a subset of
// HTML and CSS: a table wider than the page gets equal, narrow columns with words cut in two.

#include <string>

class QTextDocument;

// whether the page holds a table of ten columns or more: printed across the sheet (landscape)
bool html_has_wide_table(const std::string& html);
// the page in document, as printed: the style sheet's print rules (a smaller type for a wide
// table), the cells' padding and the page's margin made smaller, short values (IDs, phone
// numbers, figures) kept whole and a long text given a share of the width to wrap in
void set_print_html(QTextDocument& document, const std::string& html);
