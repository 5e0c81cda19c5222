/*
 * Checks Tmy_string, a text builder that grows as needed, and text_to_value, which converts a text
 * into a destination picked by a type number. The builder tests start with growth and escaping and
 * then cover printf, whose format rules differ from the C library's in several places. Because
 * printf and the escaped append build on the same buffer, several tests pass the builder's own
 * text back to it, where growth could pull the source away. Table rows carry a label that is
 * traced on failure.
 */
#include "lib/lib_cpp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

static_assert(!std::is_copy_constructible<Tmy_string>::value, "a copy would share the buffer");
static_assert(!std::is_copy_assignable<Tmy_string>::value, "a copy would share the buffer");

TEST(LibCpp, NewBuilderGivesTheEmptyText) {
    Tmy_string s;
    // The text must be a valid empty string even though the capacity is still 0, so callers need
    // no null check.
    ASSERT_NE(s.text(), nullptr);
    EXPECT_STREQ(s.text(), "");
    EXPECT_EQ(s.capacity(), 0u);
    EXPECT_EQ(s.length(), 0u);
}

TEST(LibCpp, AppendNullOrEmptyChangesNothing) {
    Tmy_string s;
    s.append(nullptr);
    s.append("");
    s.append_escaped(nullptr, 2);
    s.append_escaped("", 2);
    EXPECT_EQ(s.capacity(), 0u);
    EXPECT_STREQ(s.text(), "");
}

// Capacity counts the terminating zero. The buffer grows once the size needed reaches the
// capacity, to the larger of capacity + 128 and the size needed. So 126 + 1 characters need 128
// bytes and move on to 256, 200 + 1 need 202 and give 201 + 128 = 329, and 10 + 300 need 311, more
// than 256, and give 311.
TEST(LibCpp, AppendGrowsInStepsOf128OrToTheSizeNeeded) {
    struct Case {
        const char* label;
        std::vector<size_t> appends;
        uint32_t capacity;
    };
    const Case cases[] = {
        {"three characters", {3}, 128},
        {"126 characters", {126}, 128},
        {"127th character fills 128 bytes exactly and grows", {126, 1}, 256},
        {"127 characters at once", {127}, 128},
        {"200 characters at once", {200}, 201},
        {"one more after 200", {200, 1}, 329},
        {"long text after a short one", {10, 300}, 311},
        {"many short texts", {50, 50, 50, 50, 50, 50}, 384},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        Tmy_string s;
        std::string expected;
        for (size_t n : row.appends) {
            // The fill letter follows from the length so far, for example 'k' after 10 characters,
            // so a piece written at the wrong place changes the text and not just its length.
            std::string piece(n, static_cast<char>('a' + expected.size() % 26));
            s.append(piece.c_str());
            expected += piece;
        }
        EXPECT_EQ(s.capacity(), row.capacity);
        EXPECT_EQ(s.length(), expected.size());
        EXPECT_EQ(s.text(), expected);
    }
}

TEST(LibCpp, AppendOfItsOwnText) {
    Tmy_string s;
    s.append("abc");
    s.append(s.text());
    EXPECT_STREQ(s.text(), "abcabc");

    // the second append moves the buffer that its text lies in
    Tmy_string grown;
    std::string hundred(100, 'x');
    grown.append(hundred.c_str());
    // 100 characters sit in 128 bytes; 50 more need 151, so the buffer grows to 256 while the
    // source still points into the old one.
    grown.append(grown.text() + 50);
    EXPECT_EQ(grown.capacity(), 256u);
    EXPECT_EQ(grown.text(), hundred + std::string(50, 'x'));
}

// Mode 1 escapes with backslashes, 2 for XML, 3 for URLs, and other values append the text as it
// is. Bytes have to be handled as unsigned: 0xE9 must give "&#233;" and "%E9", whereas a signed
// char would hold -23. In XML mode the control bytes below 0x20 and the bytes from 0x80 up become
// decimal references, but 0x7F does not.
TEST(LibCpp, AppendEscaped) {
    struct Case {
        const char* label;
        int mode;
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"backslash: backslash and double quote", 1, "a\\b\"c", "a\\\\b\\\"c"},
        {"backslash: apostrophe", 1, "it's", "it\\'s"},
        {"backslash: line feed and high byte stay", 1, "a\n\xE9", "a\n\xE9"},
        {"XML: less-than and ampersand", 2, "<&", "&lt;&amp;"},
        {"XML: quotes and greater-than", 2, "\"'>", "&quot;&apos;&gt;"},
        {"XML: 0x7F stays", 2, "a\x7F", "a\x7F"},
        {"XML: tab", 2, "\t", "&#9;"},
        {"XML: lowest and highest control bytes", 2, "\x01\x1F", "&#1;&#31;"},
        {"XML: bytes from 0x80 up", 2, "\x80\xE9\xFF", "&#128;&#233;&#255;"},
        {"XML: blank and plain text stay", 2, "a b/~", "a b/~"},
        {"percent: slash", 3, "/", "%2F"},
        {"percent: apostrophe stays", 3, "'", "'"},
        {"percent: tilde", 3, "~", "%7E"},
        {"percent: blank and high byte", 3, " \xE9\xFF", "%20%E9%FF"},
        {"percent: percent sign and control byte", 3, "%\x01", "%25%01"},
        {"percent: unreserved bytes stay", 3, "AZaz09-_.!*'()", "AZaz09-_.!*'()"},
        {"unknown mode appends unchanged", 0, "<a b>", "<a b>"},
        {"mode 4 appends unchanged", 4, "\"", "\""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        Tmy_string s;
        // Text already present shows that escaping appends and does not replace.
        s.append("[");
        s.append_escaped(row.text, row.mode);
        EXPECT_EQ(std::string(s.text()), std::string("[") + row.escaped);
    }
}

TEST(LibCpp, AppendEscapedOfItsOwnText) {
    Tmy_string s;
    std::string text(100, '<');
    s.append(text.c_str());
    // every piece grows the text past the end of the source: the source must stay the old text
    s.append_escaped(s.text(), 2);
    // The result is the 100 old characters followed by 100 times "&lt;", 500 in all, so the buffer
    // has to grow several times during the one call.
    std::string expected = text;
    for (int i = 0; i < 100; ++i)
        expected += "&lt;";
    EXPECT_EQ(s.text(), expected);
}

TEST(LibCpp, PrintfReplacesTheWholeText) {
    Tmy_string s;
    s.printf("%s - Analog Probes setup", "Slow sequence");
    EXPECT_STREQ(s.text(), "Slow sequence - Analog Probes setup");
    s.printf("%s", "Fast");
    EXPECT_STREQ(s.text(), "Fast");
    EXPECT_EQ(s.length(), 4u);
    s.printf("");
    EXPECT_STREQ(s.text(), "");
    EXPECT_EQ(s.length(), 0u);
    EXPECT_EQ(s.capacity(), 128u); // the buffer never shrinks

    s.printf("kept");
    // A null format leaves the text as it was, unlike the empty format above, which clears it.
    s.printf(nullptr);
    EXPECT_STREQ(s.text(), "kept");
}

TEST(LibCpp, PrintfOnEmptyFormatOfNewBuilder) {
    Tmy_string s;
    s.printf("");
    EXPECT_STREQ(s.text(), "");
    // With nothing to write, the builder must not allocate, so the capacity stays 0.
    EXPECT_EQ(s.capacity(), 0u);
}

TEST(LibCpp, PrintfGrowsLikeAppend) {
    Tmy_string s;
    std::string long_text(300, 'z');
    s.printf("%s", long_text.c_str());
    EXPECT_EQ(s.capacity(), 301u);
    s.printf("%d", 5);
    EXPECT_EQ(s.capacity(), 301u);
    EXPECT_STREQ(s.text(), "5");
}

// An integer conversion takes one 32-bit int, whatever the size letters say. Reading 64 bits for l
// or ll would use bits the caller never passed. h and hh still narrow the value: 65537 is 65536 +
// 1 and prints 1, as does 257 with hh.
TEST(LibCpp, PrintfIntegerConversions) {
    struct Case {
        const char* label;
        const char* format;
        int value;
        const char* text;
    };
    // Letters that are not conversions are collected until one is found: in "%od" the o is skipped
    // and d ends the specification. A specification the format never finishes is dropped, so "%d
    // ab%5" gives "1 ab".
    const Case cases[] = {
        {"width pads", "%5d", 42, "   42"},
        {"left justified", "%-5d|", 42, "42   |"},
        {"zero padded", "%05d", -42, "-0042"},
        {"plus flag", "%+d", 5, "+5"},
        {"i like d", "%i", -7, "-7"},
        {"u of a negative value", "%u", -1, "4294967295"},
        {"lower-case hexadecimal", "%x", 255, "ff"},
        {"upper-case hexadecimal", "%X", 255, "FF"},
        {"alternate hexadecimal", "%#x", 255, "0xff"},
        {"hexadecimal precision", "%.4x", 255, "00ff"},
        {"smallest value", "%d", INT32_MIN, "-2147483648"},
        {"l keeps 32 bits", "%ld", -1, "-1"},
        {"ll keeps 32 bits", "%llu", -1, "4294967295"},
        {"h honoured", "%hd", 65537, "1"},
        {"hh honoured", "%hhu", 257, "1"},
        {"star takes no extra argument", "%*d", 42, "42"},
        {"unlisted letter is collected and ignored", "%od", 8, "8"},
        {"character", "%c", 65, "A"},
        {"character from the low byte", "%c", 0x141, "A"},
        {"zero character appends nothing", "[%c]", 0, "[]"},
        {"width on c ignored", "%5c", 66, "B"},
        {"percent", "%%", 0, "%"},
        {"percent with width", "%5%", 0, "%"},
        {"n takes no argument", "%n%d", 3, "3"},
        {"format ending inside a specification", "%d ab%5", 1, "1 ab"},
        {"lone percent at the end", "%d%", 1, "1"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        Tmy_string s;
        // The value is passed in every row, even where the format takes no argument, as in "%%";
        // surplus variadic arguments are ignored.
        s.printf(row.format, row.value);
        EXPECT_STREQ(s.text(), row.text);
    }
}

// Both l and L are dropped, because a real argument arrives as a double. Fetching a long double
// for L would read the wrong type.
TEST(LibCpp, PrintfRealConversions) {
    struct Case {
        const char* label;
        const char* format;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"f", "%f", 2.5, "2.500000"},
        {"f with precision", "%.2f", 3.14159, "3.14"},
        {"f with width and precision", "%8.3f", 2.5, "   2.500"},
        {"e", "%e", 1000.0, "1.000000e+03"},
        {"E", "%E", 1000.0, "1.000000E+03"},
        {"g", "%g", 0.0001, "0.0001"},
        {"G", "%G", 1e-10, "1E-10"},
        {"l ignored", "%lf", 2.5, "2.500000"},
        {"L ignored: the argument is a double", "%Lf", 2.5, "2.500000"},
        {"between texts", "v=%g V", 3.3, "v=3.3 V"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        Tmy_string s;
        s.printf(row.format, row.value);
        EXPECT_STREQ(s.text(), row.text);
    }
}

// Width and precision have no effect on texts. a, m and r take a text and escape it like modes 1,
// 2 and 3 of append_escaped; note that a is a hexadecimal real in the C library.
TEST(LibCpp, PrintfTextConversions) {
    struct Case {
        const char* label;
        const char* format;
        const char* value;
        const char* text;
    };
    const Case cases[] = {
        {"width on s ignored", "%10s", "ab", "ab"},
        {"precision on s ignored", "%.1s", "ab", "ab"},
        {"null s appends nothing", "[%s]", nullptr, "[]"},
        {"a escapes with backslashes", "%a", "say \"hi\"", "say \\\"hi\\\""},
        {"m escapes for XML", "%m", "a<b & c", "a&lt;b &amp; c"},
        {"r escapes for URLs", "%r", "a b/c", "a%20b%2Fc"},
        {"null m appends nothing", "[%m]", nullptr, "[]"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        Tmy_string s;
        s.printf(row.format, row.value);
        EXPECT_STREQ(s.text(), row.text);
    }
}

TEST(LibCpp, PrintfPointer) {
    int target = 0;
    for (const char* format : {"%p", "%20p", "%-20p|"}) {
        SCOPED_TRACE(format);
        char expected[64];
        // How a pointer is printed depends on the platform, so the expected text comes from
        // snprintf with the same format. Width does count here, unlike for s and c.
        std::snprintf(expected, sizeof expected, format, static_cast<void*>(&target));
        Tmy_string s;
        s.printf(format, static_cast<void*>(&target));
        EXPECT_STREQ(s.text(), expected);
    }
}

TEST(LibCpp, PrintfMixedArgumentsStayInStep) {
    Tmy_string s;
    // An argument fetched with the wrong type would shift those after it. 12.25 is exact in
    // binary, so one decimal is a tie, and the expected 12.2 rests on rounding to the even digit.
    s.printf("%s: %d of %u, %.1f%% [%c] %m", "Probe", -3, 7u, 12.25, 'x', "<ok>");
    EXPECT_STREQ(s.text(), "Probe: -3 of 7, 12.2% [x] &lt;ok&gt;");
}

TEST(LibCpp, PrintfOfItsOwnText) {
    Tmy_string s;
    s.printf("%s", "Slow sequence");
    // The argument lies in the text being replaced, so that text must stay readable until the new
    // one is complete.
    s.printf("%s - Analog Probes setup", s.text());
    EXPECT_STREQ(s.text(), "Slow sequence - Analog Probes setup");

    // the formatted text outgrows the buffer the arguments lie in
    Tmy_string grown;
    std::string text(120, 'q');
    grown.append(text.c_str());
    // 120 characters fit in 128 bytes, but the result has 120 + 1 + 120 = 241. A 'q' needs no XML
    // escape, so both halves come out alike.
    grown.printf("%s|%m", grown.text(), grown.text());
    EXPECT_EQ(grown.text(), text + "|" + text);
    // Here the format itself is the old text; it holds no percent sign and so reproduces itself.
    grown.printf(grown.text());
    EXPECT_EQ(grown.text(), text + "|" + text);
}

TEST(LibCpp, PrintfSpecificationLimit) {
    // 31 characters, '%' and the conversion included, is the longest specification
    std::string longest = "%" + std::string(28, '-') + "5d";
    ASSERT_EQ(longest.size(), 31u);
    // One more '-' makes 32 characters. Repeating that flag changes nothing in the output and
    // serves only as filler.
    std::string too_long = "%" + std::string(29, '-') + "5d";

    Tmy_string s;
    s.printf(longest.c_str(), 42);
    EXPECT_STREQ(s.text(), "42   ");

    // a longer one appends nothing, but its argument is still taken
    s.printf(("[" + too_long + "][%d]").c_str(), 1, 2);
    EXPECT_STREQ(s.text(), "[][2]");
    // Skipping must fetch the argument by the type of its conversion: a double here, then a
    // pointer, then an int for the character. Otherwise the short specification that follows would
    // read the wrong value.
    s.printf(("%" + std::string(30, '-') + "f%d").c_str(), 2.5, 7);
    EXPECT_STREQ(s.text(), "7");
    s.printf(("%" + std::string(30, '-') + "s%s").c_str(), "x", "y");
    EXPECT_STREQ(s.text(), "y");
    s.printf(("%" + std::string(30, '-') + "c%c").c_str(), 'x', 'y');
    EXPECT_STREQ(s.text(), "y");
    // The overlong specification ends at the second '%', which takes no argument and appends
    // nothing. The x after it is then plain text, not a conversion.
    s.printf(("%" + std::string(40, '1') + "%x").c_str());
    EXPECT_STREQ(s.text(), "x");
}

// The limit applies to the text of one number, after padding. "%40d" makes 38 blanks and "42", so
// the first 34 characters are blanks only, while text after the specification still follows, as
// the "|" shows. Widths and precisions too large for an int must act like large ones.
TEST(LibCpp, PrintfNumberTextIsCutTo34Characters) {
    char full[512];
    // 1e300 has 301 digits before the point, so with ".000000" it takes 308 characters, well
    // within 512.
    std::snprintf(full, sizeof full, "%f", 1e300);
    struct Case {
        const char* label;
        const char* format;
        std::string text;
    };
    const Case cases[] = {
        {"wide right-justified number", "%40d", std::string(34, ' ')},
        {"wide left-justified number", "%-40d|", "42" + std::string(32, ' ') + "|"},
        {"width beyond int", "%99999999999d", std::string(34, ' ')},
        {"long precision", "%.40d", std::string(34, '0')},
        {"precision beyond int", "%.99999999999d", std::string(34, '0')},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        Tmy_string s;
        s.printf(row.format, 42);
        EXPECT_EQ(s.text(), row.text);
    }

    Tmy_string s;
    s.printf("%f", 1e300);
    EXPECT_EQ(s.text(), std::string(full).substr(0, 34));
    s.printf("%.40f", 1.0);
    EXPECT_EQ(s.text(), "1." + std::string(32, '0'));
}

// Type 0 writes into a char buffer whose size includes the terminating zero. The function returns
// true on failure, and a cut text counts as one even though the part that fits is stored: "abcdef"
// with size 4 leaves "abc".
TEST(LibCpp, TextToValueTextBuffer) {
    struct Case {
        const char* label;
        const char* text;
        int size;
        const char* buffer;
        bool failed;
    };
    const Case cases[] = {
        {"cut to size", "abcdef", 4, "abc", true},
        {"text and zero fit exactly", "abcdef", 7, "abcdef", false},
        {"one character too long", "abcdef", 6, "abcde", true},
        {"size 1 keeps the empty text", "abc", 1, "", true},
        {"empty text", "", 1, "", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        char buffer[8] = "xxxxxxx";
        EXPECT_EQ(text_to_value(row.text, buffer, 0, row.size), row.failed);
        EXPECT_STREQ(buffer, row.buffer);
    }
    char buffer[4] = "xyz";
    // With size 0 or less there is no room even for the zero, so nothing may be written.
    EXPECT_TRUE(text_to_value("a", buffer, 0, 0));
    EXPECT_TRUE(text_to_value("a", buffer, 0, -5));
    EXPECT_STREQ(buffer, "xyz");
}

// Types 1, 2 and 3 are int32_t, uint32_t and double. Trailing characters report failure, but the
// number read before them is stored, so "12x" returns true and leaves 12. A negative text for the
// unsigned type also fails and stores 0. Size 0 does no harm here, unlike for a text buffer.
TEST(LibCpp, TextToValueNumbers) {
    int32_t integer = 0;
    EXPECT_TRUE(text_to_value("12x", &integer, 1, 0));
    EXPECT_EQ(integer, 12);
    EXPECT_FALSE(text_to_value("-7", &integer, 1, 0));
    EXPECT_EQ(integer, -7);

    uint32_t unsigned_value = 9;
    EXPECT_TRUE(text_to_value("-5", &unsigned_value, 2, 0));
    EXPECT_EQ(unsigned_value, 0u);
    EXPECT_FALSE(text_to_value("+5", &unsigned_value, 2, 0));
    EXPECT_EQ(unsigned_value, 5u);

    double real = 0.0;
    EXPECT_FALSE(text_to_value("2.5", &real, 3, 0));
    EXPECT_EQ(real, 2.5);
    EXPECT_TRUE(text_to_value("3.3V", &real, 3, 0));
    // 3.3 has no exact binary form, so a few units of rounding are allowed, whereas 2.5 above is
    // exact.
    EXPECT_DOUBLE_EQ(real, 3.3);
}

// Type 4 replaces the builder's text and does not append to it; an empty text is a success that
// clears it.
TEST(LibCpp, TextToValueBuilder) {
    Tmy_string s;
    s.append("old text");
    EXPECT_FALSE(text_to_value("new", &s, 4, 0));
    EXPECT_STREQ(s.text(), "new");
    // the text is taken as it stands, never as a format
    EXPECT_FALSE(text_to_value("100%d", &s, 4, 0));
    EXPECT_STREQ(s.text(), "100%d");
    EXPECT_FALSE(text_to_value("", &s, 4, 0));
    EXPECT_STREQ(s.text(), "");
}

TEST(LibCpp, TextToValueRefusesNullAndUnknownTypes) {
    int32_t value = 5;
    EXPECT_TRUE(text_to_value(nullptr, &value, 1, 0));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(text_to_value("1", nullptr, 1, 0));
    // These lie just outside the known range of 0 to 4. Size 4 matters: if an unknown type were
    // handled as a text buffer, "7" would be written over value and the check would notice.
    for (int type : {5, -1}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(text_to_value("7", &value, type, 4));
        EXPECT_EQ(value, 5);
    }
}
