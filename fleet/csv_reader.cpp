#include "fleet/csv_reader.h"

#include "fleet/fleet_text.h"
#include "lib/file_replace.h"
#include "lib/lib_text.h"

namespace {

// the separator the header row uses more, outside quotes; a comma when neither or as many
char separator_of(const std::string& text) {
    int commas = 0, semicolons = 0;
    bool quoted_field = false; // the field began with a quote: its quotes open and close
    bool inside = false;       // between such quotes
    bool field_start = true;
    for (char c : text) {
        if (c == '"' && field_start) quoted_field = true;
        field_start = false;
        if (c == '"' && quoted_field) inside = !inside;
        if (inside) continue;
        if (c == '\n') break;
        if (c == ',') ++commas;
        if (c == ';') ++semicolons;
        if (c == ',' || c == ';') {
            field_start = true;
            quoted_field = false;
        }
    }
    return semicolons > commas ? ';' : ',';
}

} // namespace

csv_table read_csv(const std::string& bytes) {
    csv_table table;
    std::string text = bytes;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    if (!utf8_valid(text)) {
        table.latin1 = true;
        text = utf8_of(text.c_str(), xml_encoding::latin1);
    }
    table.separator = separator_of(text);

    csv_row row;
    std::string field;
    int line = 1;
    row.line = 1;
    bool in_quotes = false;
    bool any_text = false;    // the row holds a character besides separators
    bool field_begun = false; // the field holds a character or a quoted part
    int quote_line = 0;
    auto end_field = [&] {
        row.fields.push_back(std::move(field));
        field.clear();
        field_begun = false;
    };
    auto end_row = [&] {
        end_field();
        if (any_text) table.rows.push_back(std::move(row));
        row = csv_row();
        any_text = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (in_quotes) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    in_quotes = false;
                }
                continue;
            }
            // a line break inside a quoted field is the text's own and stays as written
            if (c == '\n' || (c == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))) ++line;
            field += c;
            continue;
        }
        // only a quote that opens a field quotes it; inside a field it is a character of
        // its text (37°36'37.8"N)
        if (c == '"' && !field_begun) {
            in_quotes = true;
            any_text = true;
            field_begun = true;
            quote_line = line;
            continue;
        }
        if (c == table.separator) {
            end_field();
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n' || c == '\r') {
            end_row();
            ++line;
            row.line = line;
            continue;
        }
        field += c;
        any_text = true;
        field_begun = true;
    }
    if (in_quotes) table.unclosed_line = quote_line;
    if (any_text || !field.empty()) end_row();
    return table;
}

list_read read_station_list(const std::string& file, std::string& bytes, std::string& reason) {
    reason.clear();
    switch (read_regular_file(file, max_station_list_size, bytes, &reason)) {
    case file_read::read:
        return list_read::read;
    case file_read::too_large:
        return list_read::too_large;
    case file_read::failed:
        break;
    }
    return list_read::failed;
}
