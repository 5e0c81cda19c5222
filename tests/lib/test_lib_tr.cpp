// The marking of user texts: without a translator every text stays English; with one, the
// translation is filled in after it is looked up, so a translation may reorder the places.
#include "lib/lib_tr.h"
#include "lib/lib_tr_setup.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::string reordering_translator(const char* context, const char* text) {
    if (std::strcmp(context, "check") == 0 && std::strcmp(text, "%1 of %2 stations") == 0)
        return "von %2 Stationen: %1";
    return text;
}

struct translator_guard {
    ~translator_guard() { set_ostrel_translator(nullptr); }
};

} // namespace

TEST(LibTr, MarkedTextsAreTheEnglishTextUntilTranslated) {
    static const char* const captions[] = {OSTREL_TR_NOOP("Fmain", "COM ports")};
    EXPECT_STREQ(captions[0], "COM ports");
    EXPECT_EQ(ostrel_tr("Fmain", "COM ports"), "COM ports");
    EXPECT_EQ(ostrel_arg(ostrel_tr("check", "%1 of %2 stations"), 3, std::string("12")), "3 of 12 stations");
}

TEST(LibTr, AnInstalledTranslatorIsAskedAndItsPlacesFilled) {
    translator_guard guard;
    set_ostrel_translator(reordering_translator);
    EXPECT_EQ(ostrel_arg(ostrel_tr("check", "%1 of %2 stations"), 3, 12), "von 12 Stationen: 3");
    EXPECT_EQ(ostrel_tr("other", "%1 of %2 stations"), "%1 of %2 stations");
    set_ostrel_translator(nullptr);
    EXPECT_EQ(ostrel_tr("check", "%1 of %2 stations"), "%1 of %2 stations");
}

TEST(LibTr, FillReplacesEachPlaceOnceAndKeepsTheRest) {
    struct fill_case {
        const char* text;
        std::vector<std::string> arguments;
        const char* expected;
    } cases[] = {
        {"%1%", {"50"}, "50%"},
        {"%2 then %1", {"a", "b"}, "b then a"},
        {"%1 and %3", {"a"}, "a and %3"}, // no third argument: stays
        {"%1", {"%2"}, "%2"},             // an argument is not filled again
        {"100% sure", {}, "100% sure"},
        {"ends with %", {"x"}, "ends with %"},
        {"%1%1", {"ab"}, "abab"},
        {"", {"a"}, ""},
    };
    for (const fill_case& c : cases)
        EXPECT_EQ(ostrel_fill(c.text, c.arguments), c.expected) << c.text;
}

// the user's words written into a Latin-1 setup: each character as the byte that shows it
TEST(LibTr, TextsOfTheUsersLanguageInTheSetupsEncoding) {
    const struct {
        const char* utf8;
        const char* latin1;
    } cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"ID de la station \xC2\xAB %2 \xC2\xBB \xC3\xA0 1", "ID de la station \xAB %2 \xBB \xE0 1"},
        {"\xE2\x80\x9E%2\xE2\x80\x9C gr\xC3\xB6\xC3\x9F"
         "er",
         "\x84%2\x93 gr\xF6\xDF"
         "er"},                                           // Windows-1252
        {"vide\xE2\x80\xAF;", "vide\xA0;"},               // a narrow space, as no-break
        {"a \xE2\x86\x92 b \xF0\x9F\x99\x82", "a ? b ?"}, // characters Latin-1 cannot hold
        {"cut \xC3", "cut ?"},                            // a sequence cut short
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ostrel_in_setup(c.utf8, false), c.latin1) << c.utf8;
        EXPECT_EQ(ostrel_in_setup(c.utf8, true), c.utf8) << c.utf8;
    }
}
