/*
 * Checks the number parsers, the bounded copy, the path trimmer, the ASCII case helpers and the
 * UTF-8 readers of lib_text. Most tests loop over a table whose label is put into the failure
 * message by SCOPED_TRACE. Destinations start with a value that no row expects, such as 99 or a
 * run of x, so a function that forgets to write fails its row. The parsers return true for failure
 * and still store the number read up to that point.
 */
#include "lib/lib_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// A limit above 0 is the number of characters looked at; 0 and negative values read the whole
// text. The field failed is the expected return value, so true means that a bad character was met.
struct IntCase {
    const char* label;
    const char* text;
    int limit;
    int32_t value;
    bool failed;
};

// Kept apart from IntCase because the expected values reach UINT32_MAX, which int32_t cannot hold.
struct UintCase {
    const char* label;
    const char* text;
    int limit;
    uint32_t value;
    bool failed;
};

struct RealCase {
    const char* label;
    const char* text;
    double value;
    bool failed;
};

} // namespace

TEST(LibText, ParseIntNullTextStoresZeroAndFails) {
    int32_t value = 99;
    // Null text is a failure, whereas empty text gives 0 without one; see the empty text row of
    // the table below.
    EXPECT_TRUE(parse_int(nullptr, &value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(parse_int(nullptr, nullptr));
}

TEST(LibText, ParseIntWithoutDestinationOnlyReports) {
    // With a null destination the call serves as a plain check of the text.
    EXPECT_FALSE(parse_int("12", nullptr));
    EXPECT_TRUE(parse_int("12x", nullptr));
}

TEST(LibText, ParseInt) {
    // Overflow is no failure: the value wraps modulo 2^32. For 99999999999, taking away 23 times
    // 4294967296 leaves 1215752191; for -4294967297 the digits wrap to 1 and the sign makes it -1.
    // The limit counts every character, so " -12345" with limit 3 covers the blank, the minus and
    // the 1.
    const IntCase cases[] = {
        {"negative number between blanks", "  -42  ", 0, -42, false},
        {"blank between digits joins them", "4 2", 0, 42, false},
        {"tab between digits joins them", "4\t2", 0, 42, false},
        {"last of several signs wins", "+-+7", 0, 7, false},
        {"sign after the digits", "7-", 0, -7, false},
        {"sign after a digit", "1-", 0, -1, false},
        {"decimal point stops with an error", "12.5", 0, 12, true},
        {"letters after the digits", "12ab", 0, 12, true},
        {"hexadecimal prefix", "0x1F", 0, 0, true},
        {"byte from 0x80 up", "1\xE9", 0, 1, true},
        {"empty text", "", 0, 0, false},
        {"lone minus", "-", 0, 0, false},
        {"limit stops after two characters", "12345", 2, 12, false},
        {"limit counts blanks and signs", " -12345", 3, -1, false},
        {"bad character inside the limit", "1x", 2, 1, true},
        {"bad character beyond the limit", "12x", 2, 12, false},
        {"negative limit means none", "12345", -1, 12345, false},
        {"largest value", "2147483647", 0, INT32_MAX, false},
        {"smallest value", "-2147483648", 0, INT32_MIN, false},
        {"2^31 wraps to the smallest value", "2147483648", 0, INT32_MIN, false},
        {"2^32 wraps to zero", "4294967296", 0, 0, false},
        {"eleven nines wrap modulo 2^32", "99999999999", 0, 1215752191, false},
        {"negated wrap", "-4294967297", 0, -1, false},
    };
    for (const IntCase& row : cases) {
        SCOPED_TRACE(row.label);
        int32_t value = 99;
        EXPECT_EQ(parse_int(row.text, &value, row.limit), row.failed);
        // Checked in failing rows too, because the digits before the bad character must be stored:
        // "12.5" gives 12 together with true.
        EXPECT_EQ(value, row.value);
    }
}

TEST(LibText, ParseUint) {
    // Unlike the signed parser, this one stops at a minus and reports it, while a plus is skipped
    // wherever it stands, so "5+5" reads as 55.
    const UintCase cases[] = {
        {"minus is a bad character", "-5", 0, 0, true},
        {"minus after digits", "7-", 0, 7, true},
        {"plus is passed over", "+5", 0, 5, false},
        {"plus between digits joins them", "5+5", 0, 55, false},
        {"blank between digits joins them", "1 2", 0, 12, false},
        {"largest value", "4294967295", 0, UINT32_MAX, false},
        {"2^32 wraps to zero", "4294967296", 0, 0, false},
        {"limit stops after three characters", "12345", 3, 123, false},
        {"letters after the digits", "8k", 0, 8, true},
        {"empty text", "", 0, 0, false},
    };
    for (const UintCase& row : cases) {
        SCOPED_TRACE(row.label);
        uint32_t value = 99;
        EXPECT_EQ(parse_uint(row.text, &value, row.limit), row.failed);
        EXPECT_EQ(value, row.value);
    }
    uint32_t value = 99;
    EXPECT_TRUE(parse_uint(nullptr, &value));
    EXPECT_EQ(value, 0u);
}

TEST(LibText, ParseReal) {
    // The exponent may have a fraction, so "1e0.5" is 10 to the power 0.5. A zero mantissa must
    // stay zero with a huge exponent, since 0 times infinity would be NaN and fail the comparison.
    // An overflow gives HUGE_VAL and still counts as success.
    const RealCase cases[] = {
        {"plain fraction", "2.5", 2.5, false},
        {"fraction without integer digits", ".5", 0.5, false},
        {"point without fraction digits", "5.", 5.0, false},
        {"second point has no further effect", "1.2.3", 1.23, false},
        {"exponent", "1e3", 1000.0, false},
        {"negative mantissa, capital exponent", "-2E2", -200.0, false},
        {"negative exponent", "2e-3", 0.002, false},
        {"exponent with a fraction", "1e0.5", std::sqrt(10.0), false},
        {"exponent without digits", "1e", 1.0, false},
        {"exponent without mantissa", "e2", 0.0, false},
        {"blanks are passed over", " - 3 ", -3.0, false},
        {"unit letter after the number", "12.5V", 12.5, true},
        {"empty text", "", 0.0, false},
        {"letters only", "abc", 0.0, true},
        {"zero with an overflowing exponent stays zero", "0e400", 0.0, false},
        {"overflowing exponent", "1e400", HUGE_VAL, false},
    };
    for (const RealCase& row : cases) {
        SCOPED_TRACE(row.label);
        double value = 99.0;
        EXPECT_EQ(parse_real(row.text, &value), row.failed);
        // Allows a difference of a few units in the last place, which values such as 1.23 and
        // 0.002 need when they are built digit by digit.
        EXPECT_DOUBLE_EQ(value, row.value);
    }
    double value = 99.0;
    EXPECT_TRUE(parse_real(nullptr, &value));
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(parse_real("x", nullptr));
}

TEST(LibText, CopyTextCopiesWholeOrNothing) {
    struct Case {
        const char* label;
        int size;
        const char* source;
        int result;
        const char* buffer;
    };
    // The size includes the terminating zero: "abc" needs 4, and "abcd" in 4 gives an empty buffer
    // instead of a shortened text. Result 0 therefore stands for an empty source as well as for
    // one that does not fit.
    const Case cases[] = {
        {"text and zero fit exactly", 4, "abc", 3, "abc"},
        {"one character too long", 4, "abcd", 0, ""},
        {"empty source", 1, "", 0, ""},
        {"null source empties the buffer", 4, nullptr, 0, ""},
        {"size 1 holds only the empty text", 1, "a", 0, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        // Larger than any size in the table and filled with x, so the comparison shows whether a
        // terminating zero was written at the front.
        char buffer[8] = "xxxxxxx";
        EXPECT_EQ(copy_text(buffer, row.size, row.source), row.result);
        EXPECT_STREQ(buffer, row.buffer);
    }
}

TEST(LibText, CopyTextWithoutRoomWritesNothing) {
    EXPECT_EQ(copy_text(nullptr, 4, "abc"), 0);
    // Without room for even the terminating zero the buffer must keep its old text, unlike size 1,
    // which empties it.
    for (int size : {0, -1}) {
        SCOPED_TRACE(size);
        char buffer[4] = "xyz";
        EXPECT_EQ(copy_text(buffer, size, "a"), 0);
        EXPECT_STREQ(buffer, "xyz");
    }
}

TEST(LibText, TrimPathEnd) {
    struct Case {
        const char* label;
        const char* path;
        const char* trimmed;
    };
    // Trimming stops at the first character, so "//" leaves "/". A drive root gets no such
    // protection beyond that: "C:\" loses its backslash.
    const Case cases[] = {
        {"two trailing backslashes", "C:\\data\\\\", "C:\\data"},
        {"mixed trailing separators", "data/\\/", "data"},
        {"lone slash stays", "/", "/"},
        {"lone backslash stays", "\\", "\\"},
        {"two slashes keep one", "//", "/"},
        {"drive root keeps the drive letter and colon", "C:\\", "C:"},
        {"no trailing separator", "home/user", "home/user"},
        {"single character", "a", "a"},
        {"empty path", "", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        // The trimmer writes into the text, so each literal is first copied into a string that may
        // be changed.
        std::string path = row.path;
        trim_path_end(&path[0]);
        // Read through c_str because a zero written into the buffer does not change the size that
        // the string object holds.
        EXPECT_STREQ(path.c_str(), row.trimmed);
    }
    trim_path_end(nullptr);
}

TEST(LibText, CharactersAndLetterCase) {
    const struct {
        const char* text;
        bool utf8;
        size_t characters;
    } counts[] = {
        {"", true, 0},
        {"6093", false, 4},
        {"\xC3\xA9t\xC3\xA9", true, 3},  // été in UTF-8
        {"\xC3\xA9t\xC3\xA9", false, 5}, // the same bytes in a Latin-1 document
        {"\xE2\x82\xAC", true, 1},
    };
    for (const auto& row : counts)
        EXPECT_EQ(character_count(row.text, row.utf8), row.characters) << row.text;
    EXPECT_EQ(character_count(nullptr, true), 0u);

    EXPECT_TRUE(ascii_equal_ignoring_case("Phone Number", "PHONE number"));
    // One text is the beginning of the other, so a comparison that stops at the shorter end would
    // wrongly call them equal.
    EXPECT_FALSE(ascii_equal_ignoring_case("on", "one"));
    EXPECT_FALSE(ascii_equal_ignoring_case("\xE9", "\xC9")); // only ASCII letters fold
    EXPECT_FALSE(ascii_equal_ignoring_case(nullptr, ""));
    EXPECT_EQ(ascii_upper('z'), 'Z');
    // The brace comes directly after z in ASCII and so checks the upper edge of the range that is
    // folded.
    EXPECT_EQ(ascii_upper('{'), '{');
    EXPECT_EQ(ascii_lower('Q'), 'q');
    EXPECT_EQ(ascii_lower('\xC9'), '\xC9');
    EXPECT_EQ(ascii_lowered("GSM_Call \xC9"), "gsm_call \xC9");
    EXPECT_TRUE(ascii_starts_with_ignoring_case("<?XmL version", "<?xml"));
    EXPECT_FALSE(ascii_starts_with_ignoring_case("<?xm", "<?xml")); // the text ends first
    EXPECT_FALSE(ascii_starts_with_ignoring_case("\xC9t\xE9", "\xE9"));
}

// one reading of UTF-8 for the whole program: what a sequence is, where it is malformed
TEST(LibText, Utf8Sequences) {
    // Each row holds one sequence. Rows containing a zero byte give the string its length or
    // count, since a plain literal would end at that byte.
    const struct {
        const char* what;
        std::string bytes;
        size_t length; // of the first sequence; 0: malformed
        unsigned long code;
    } rows[] = {
        {"ASCII", "A", 1, 0x41},
        {"two bytes", "\xC3\xA9", 2, 0xE9},
        {"three bytes", "\xE2\x82\xAC", 3, 0x20AC},
        {"four bytes", "\xF0\x9F\x98\x80", 4, 0x1F600},
        {"largest", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"a zero byte is a character", std::string(1, '\0'), 1, 0},
        {"continuation byte alone", "\x80", 0, 0},
        {"overlong two bytes", "\xC1\xBF", 0, 0},
        {"overlong three bytes", "\xE0\x9F\xBF", 0, 0},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0, 0},
        {"surrogate", "\xED\xA0\x80", 0, 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
        {"lead byte F5", "\xF5\x80\x80\x80", 0, 0},
        {"cut short", "\xE2\x82", 0, 0},
        {"cut by a zero", std::string("\xE2\0\xAC", 3), 0, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(utf8_sequence_length(row.bytes.data(), row.bytes.size()), row.length) << row.what;
        // The whole text is valid exactly when its first sequence covers it; malformed rows have
        // length 0 but at least one byte, so false is expected.
        EXPECT_EQ(utf8_valid(row.bytes), row.length == row.bytes.size()) << row.what;
        unsigned long code = 0;
        size_t length = 0;
        EXPECT_EQ(utf8_code_point(row.bytes, 0, code, length), row.length != 0) << row.what;
        if (row.length) EXPECT_EQ(code, row.code) << row.what;
    }
    // 0xF7 has the bit pattern 11110xxx of a four-byte lead, although utf8_sequence_length refuses
    // leads from F5 up. 0xF8 no longer fits any pattern.
    EXPECT_EQ(utf8_announced_length(0xF7), 4u); // the shape alone, whatever the value
    EXPECT_EQ(utf8_announced_length(0xF8), 0u);
    // The literal is split because b is a hexadecimal digit and would otherwise become part of the
    // escape before it.
    EXPECT_TRUE(utf8_valid("a\xC3\xA9"
                           "b"));
    EXPECT_FALSE(utf8_valid("a\xC3"));
    EXPECT_EQ(utf8_character_count("\xC3\xA9t\xC3\xA9"), 3u);
}
