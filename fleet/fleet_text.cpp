#include "fleet/fleet_text.h"

#include "fleet/text_utf8.h"
#include "lib/lib_text.h"
#include "lib/lib_tr.h"

#include <iterator>

std::string utf8_of(const char* bytes, xml_encoding encoding) {
    std::string out;
    append_utf8(out, bytes, encoding == xml_encoding::utf8);
    return out;
}

bool document_bytes_of(const std::string& utf8, xml_encoding encoding, std::string& bytes) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        unsigned long code = 0;
        size_t length = 0;
        if (!utf8_code_point(utf8, at, code, length)) return false;
        // a zero ends the text, and other control characters are not allowed in an XML file
        if (code < 0x20 && code != '\t' && code != '\n' && code != '\r') return false;
        if (code == 0xFFFE || code == 0xFFFF) return false;
        if (encoding == xml_encoding::latin1) {
            if (code > 0xFF) return false;
            out += static_cast<char>(static_cast<unsigned char>(code));
        } else {
            out.append(utf8, at, length);
        }
        at += length;
    }
    bytes = std::move(out);
    return true;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string counted(long count, const char* singular, const char* plural) {
    if (count == 1) return "1 " + std::string(singular);
    return std::to_string(count) + " " + (plural ? std::string(plural) : std::string(singular) + "s");
}

std::string station_id_key(const char* id) {
    if (!id) return "";
    const char* p = id;
    while (*p == ' ' || *p == '\t')
        ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    const char* digits = p;
    while (*p >= '0' && *p <= '9')
        ++p;
    const char* end = p;
    while (*p == ' ' || *p == '\t')
        ++p;
    // nine digits always fit the 32 bits the station dialog reads an ID into
    while (end - digits > 9 && *digits == '0')
        ++digits;
    if (*p || end == digits || end - digits > 9) return id;
    int32_t value = 0;
    parse_int((std::string(start, digits) + std::string(digits, end)).c_str(), &value);
    return std::to_string(value);
}

const char* sequence_name(int32_t number) {
    switch (number) {
    case 0:
        return "slow sequence";
    case 1:
        return "fast sequence";
    case 2:
        return "health sequence";
    default:
        return nullptr;
    }
}

std::string sequence_title(int32_t number) {
    static const char* const titles[] = {OSTREL_TR_NOOP("report", "Slow sequence"),
                                         OSTREL_TR_NOOP("report", "Fast sequence"),
                                         OSTREL_TR_NOOP("report", "Health sequence")};
    if (number >= 0 && static_cast<size_t>(number) < std::size(titles))
        return ostrel_tr("report", titles[number]);
    return ostrel_arg(ostrel_tr("report", "Sequence %1"), number);
}
