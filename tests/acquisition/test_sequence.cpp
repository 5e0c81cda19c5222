/*
 * Pins down how an acquisition sequence element is read, edited and rebuilt, and how output
 * choices turn into bit masks and back. Most tests run a table of rows: each row parses a small
 * XML fragment, applies one call and compares the result as a number or as printed XML. The
 * expectations build on one another: entries are found by their attributes, stored or removed one
 * at a time, and then a rebuild derives the power state from the entries that are left. The last
 * test checks the table of known channels against its own captions.
 */
#include "acquisition/sequence.h"

#include "lib/lib_xml.h"
#include "tests/support/inline_xml.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// GoogleTest creates a fresh fixture object for each test, so no document or element pointer
// passes from one test to another. Within a test, elements from several parse calls are in use
// together: the edited sequence must still be readable while the expected text is parsed.
class AcquisitionSequence : public ::testing::Test {
protected:
    // the root element of a small inline document; it lives as long as the test
    TiXmlElement* parse(const std::string& xml) { return xml_.parse(xml); }
    // the printed form of XML text, to compare whole elements as text
    std::string printed(const std::string& xml) { return xml_element_text(parse(xml)); }

private:
    // Owns the parsed documents; the tests only hold raw element pointers into them and never free
    // them.
    inline_xml xml_;
};

// Already in the form a rebuild produces: the battery entry alone gives state 1, and the closing
// power entry has state 0. It can therefore serve as both input and expected output of the same
// row.
const char new_sequence[] = "<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"1\"/>"
                            "<ACQ_VBAT channel=\"0\"/><PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>";

// Wraps child entries in a root whose value is fixed at 0. Tests where the root's own tag or
// attributes matter write the whole element instead.
std::string sequence(const std::string& children) {
    return "<ACQUISITION_SEQUENCE value=\"0\">" + children + "</ACQUISITION_SEQUENCE>";
}

// Used inside EXPECT_TRUE, so a mismatch reports only "false" and not the two values; the trace
// label or the streamed choices tell which case failed.
bool operator==(const outputs& a, const outputs& b) {
    return a.s3 == b.s3 && a.s2 == b.s2 && a.s1 == b.s1 && a.s0 == b.s0;
}

} // namespace

TEST_F(AcquisitionSequence, OutputsToMasks) {
    // S3, S2, S1 and S0 weigh 8, 4, 2 and 1. The or mask adds the weights of outputs forced to 1.
    // The and mask is 15 less the weights forced to 0, but 255 when none is forced to 0. So S2 to
    // 1 with S1 to 0 gives and = 15 - 2 = 13 and or = 4. Values outside the three choices, such as
    // -1 or 99, count as keep.
    const struct {
        const char* label;
        outputs action;
        int and_mask, or_mask;
    } rows[] = {
        {"all keep", {keep, keep, keep, keep}, 255, 0},
        {"S3 to 0, S0 to 1", {force_0, keep, keep, force_1}, 7, 1},
        {"all to 0", {force_0, force_0, force_0, force_0}, 0, 0},
        {"all to 1", {force_1, force_1, force_1, force_1}, 255, 15},
        {"S0 to 0", {keep, keep, keep, force_0}, 14, 0},
        {"S3 and S1 to 0", {force_0, keep, force_0, keep}, 5, 0},
        {"S2 to 1, S1 to 0", {keep, force_1, force_0, keep}, 13, 4},
        {"no selection counts as keep", {-1, 3, 99, keep}, 255, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const output_masks masks =
            outputs_to_masks(row.action.s3, row.action.s2, row.action.s1, row.action.s0);
        EXPECT_EQ(masks.and_mask, row.and_mask);
        EXPECT_EQ(masks.or_mask, row.or_mask);
    }
}

TEST_F(AcquisitionSequence, MasksToOutputs) {
    // For each output the or bit is looked at first: set means forced to 1. Otherwise a clear and
    // bit means forced to 0, and a set one means keep. With and = 0 and or = 5, bits 4 and 1 are
    // set, so S2 and S0 go to 1 while S3 and S1 go to 0. Only the low four bits count: -16 has
    // them all clear, so it forces nothing to 1.
    const struct {
        const char* label;
        int and_mask, or_mask;
        outputs expected;
    } rows[] = {
        {"nothing forced", 255, 0, {keep, keep, keep, keep}},
        {"S3 to 0, S0 to 1", 7, 1, {force_0, keep, keep, force_1}},
        {"absent and: all to 0", 0, 0, {force_0, force_0, force_0, force_0}},
        {"set wins over clear", 0, 5, {force_0, force_1, force_0, force_1}},
        {"bits above 3 are ignored", 15, 0xF0, {keep, keep, keep, keep}},
        {"negative masks", -1, -16, {keep, keep, keep, keep}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_TRUE(masks_to_outputs(row.and_mask, row.or_mask) == row.expected);
    }
    // every combination of the three choices reads back as written
    const int choices[] = {force_1, force_0, keep};
    // All 81 combinations make the round trip. Keeping everything is written as 255 rather than
    // 15, and both read back as keep, so that special value loses nothing.
    for (int s3 : choices)
        for (int s2 : choices)
            for (int s1 : choices)
                for (int s0 : choices) {
                    const output_masks masks = outputs_to_masks(s3, s2, s1, s0);
                    EXPECT_TRUE(masks_to_outputs(masks.and_mask, masks.or_mask) == (outputs{s3, s2, s1, s0}))
                        << s3 << s2 << s1 << s0;
                }
}

TEST_F(AcquisitionSequence, ProbesPowerState) {
    // A null sequence is accepted and counts as one that measures nothing: state 0 and no port in
    // use.
    EXPECT_EQ(probes_power_state(nullptr), 0);
    EXPECT_FALSE(port_in_use(nullptr, 0));
    // The state is a bit set built from the measuring entries: port 0 or the battery gives 1, port
    // 4 gives 2, port 5 gives 4 and port 6 gives 8. An ACQ on port 6 plus ACQ_VBAT is 8 + 1 = 9.
    // Existing PROBES_POWER entries and unknown tags are ignored, even when the unknown tag has a
    // port attribute.
    const struct {
        const char* label;
        const char* children;
        int expected;
    } rows[] = {
        {"new station", "<PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\"/><PROBES_POWER state=\"0\"/>", 1},
        {"nothing measured", "<PROBES_POWER state=\"15\"/><OTHER port=\"5\"/>", 0},
        {"fluorimeter only", "<ACQ header=\"22\" channel=\"9\" port=\"6\"/>", 8},
        {"fluorimeter and battery", "<ACQ port=\"6\"/><ACQ_VBAT channel=\"0\"/>", 9},
        {"port 4", "<ACQ port=\"4\"/>", 2},
        {"absent port is the on-board port", "<ACQ header=\"168\"/>", 1},
        {"tags in any letter case", "<acq port=\"5\"/><Acq_Vbat/>", 5},
        {"every port",
         "<ACQ port=\"0\"/><ACQ port=\"4\"/><ACQ port=\"5\"/><ACQ port=\"6\"/><ACQ port=\"7\"/>", 15},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(probes_power_state(parse(sequence(row.children))), row.expected);
    }
}

TEST_F(AcquisitionSequence, FindEntries) {
    EXPECT_EQ(find_acq_entry(nullptr, 144, 2, 0), nullptr);
    EXPECT_EQ(find_vbat_entry(nullptr, 0), nullptr);
    // The second and third entries both answer to header 144, channel 2, port 0, the second
    // through its absent port. Likewise the fifth entry matches battery channel 0 through its
    // absent channel, ahead of the sixth, which spells it out.
    TiXmlElement* s = parse(sequence("<ACQ header=\"144\" channel=\"0\" port=\"6\"/>"
                                     "<acq header=\"144\" channel=\"2\"/>"
                                     "<ACQ header=\"144\" channel=\"2\" port=\"0\" n=\"2\"/>"
                                     "<ACQ_VBAT channel=\"1\"/><ACQ_VBAT/><ACQ_VBAT channel=\"0\"/>"));
    // header 144 twice: all three attributes decide, the first match wins, absent reads 0
    TiXmlElement* onboard = find_acq_entry(s, 144, 2, 0);
    EXPECT_EQ(onboard, xml_next_element(xml_first_element(s)));
    EXPECT_EQ(find_acq_entry(s, 144, 0, 6), xml_first_element(s));
    EXPECT_EQ(find_acq_entry(s, 144, 2, 6), nullptr);
    // Three steps on from the second entry lead to the fifth, the battery entry without a channel
    // attribute.
    EXPECT_EQ(find_vbat_entry(s, 0), xml_next_element(xml_next_element(xml_next_element(onboard))));
    EXPECT_EQ(find_vbat_entry(s, 2), nullptr);
}

TEST_F(AcquisitionSequence, StoreAcqEntry) {
    // A null sequence must be tolerated; there is no result to compare, so the check is that the
    // call returns.
    store_acq_entry(nullptr, 168, 9, 0, true, greater_or_equal, "1");
    const struct {
        const char* label;
        const char* before;
        int header, channel, port;
        // When false, the matching entry is removed and the choice and text have no effect. When
        // true, the first match is rewritten where it stands, or a new entry is appended after all
        // other children.
        bool measured;
        // Only less_than and greater_or_equal write the compare and threshold attributes. Any
        // other value, including the unknown 3, leaves both out, and drops them from an entry that
        // had them.
        int choice;
        // Written without trimming or number checks: " 5,0" and "abc" come out exactly as given.
        // Null becomes an empty threshold attribute.
        const char* text;
        const char* after;
    } rows[] = {
        {"new entry goes last", "<ACQ_VBAT channel=\"0\"/><PROBES_POWER state=\"0\"/>", 168, 9, 0, true,
         greater_or_equal, "5.0",
         "<ACQ_VBAT channel=\"0\"/><PROBES_POWER state=\"0\"/>"
         "<ACQ header=\"168\" channel=\"9\" port=\"0\" timeout=\"10\" compare=\"ge\" threshold=\"5.0\"/>"},
        {"rewritten in place from scratch",
         "<ACQ extra=\"1\" compare=\"GE\" threshold=\"3\" timeout=\"30\" port=\"5\" channel=\"7\" "
         "header=\"162\"/>"
         "<X/>",
         162, 7, 5, true, no_threshold, "3",
         "<ACQ header=\"162\" channel=\"7\" port=\"5\" timeout=\"10\"/><X/>"},
        {"less than", "", 22, 9, 6, true, less_than, "abc",
         "<ACQ header=\"22\" channel=\"9\" port=\"6\" timeout=\"10\" compare=\"lt\" threshold=\"abc\"/>"},
        {"text stored as typed", "", 22, 9, 6, true, less_than, " 5,0",
         "<ACQ header=\"22\" channel=\"9\" port=\"6\" timeout=\"10\" compare=\"lt\" threshold=\" 5,0\"/>"},
        {"empty text", "", 22, 9, 6, true, greater_or_equal, "",
         "<ACQ header=\"22\" channel=\"9\" port=\"6\" timeout=\"10\" compare=\"ge\" threshold=\"\"/>"},
        {"null text written empty", "", 22, 9, 6, true, greater_or_equal, nullptr,
         "<ACQ header=\"22\" channel=\"9\" port=\"6\" timeout=\"10\" compare=\"ge\" threshold=\"\"/>"},
        {"row without threshold controls", "<ACQ header=\"17\" channel=\"5\" port=\"6\" compare=\"ge\"/>", 17,
         5, 6, true, no_threshold_controls, "1",
         "<ACQ header=\"17\" channel=\"5\" port=\"6\" timeout=\"10\"/>"},
        {"unknown choice", "", 17, 5, 6, true, 3, "1",
         "<ACQ header=\"17\" channel=\"5\" port=\"6\" timeout=\"10\"/>"},
        {"other port is another entry", "<ACQ header=\"144\" channel=\"0\" port=\"6\"/>", 144, 0, 0, true,
         no_threshold, "",
         "<ACQ header=\"144\" channel=\"0\" port=\"6\"/><ACQ header=\"144\" channel=\"0\" port=\"0\" "
         "timeout=\"10\"/>"},
        {"unmeasured removes the first of duplicates",
         "<ACQ header=\"168\" channel=\"9\" port=\"0\" n=\"1\"/><Y/><ACQ header=\"168\" channel=\"9\" "
         "port=\"0\" n=\"2\"/>",
         168, 9, 0, false, greater_or_equal, "1",
         "<Y/><ACQ header=\"168\" channel=\"9\" port=\"0\" n=\"2\"/>"},
        {"measured updates the first of duplicates",
         "<ACQ header=\"168\" channel=\"9\" port=\"0\" n=\"1\"/><ACQ header=\"168\" channel=\"9\" port=\"0\" "
         "n=\"2\"/>",
         168, 9, 0, true, no_threshold, "",
         "<ACQ header=\"168\" channel=\"9\" port=\"0\" timeout=\"10\"/><ACQ header=\"168\" channel=\"9\" "
         "port=\"0\" n=\"2\"/>"},
        {"unmeasured without entry", "<ACQ header=\"168\" channel=\"9\" port=\"5\"/>", 168, 9, 0, false,
         no_threshold, "", "<ACQ header=\"168\" channel=\"9\" port=\"5\"/>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        TiXmlElement* s = parse(sequence(row.before));
        store_acq_entry(s, row.header, row.channel, row.port, row.measured, row.choice, row.text);
        // The expected text is parsed and printed by the same code as the result, so the layout of
        // the literals does not matter. Leftover attributes such as extra or n would still show up
        // as a difference.
        EXPECT_EQ(xml_element_text(s), printed(sequence(row.after)));
    }
}

TEST_F(AcquisitionSequence, StoreVbatEntry) {
    // As with the other store function, a null sequence must simply be tolerated.
    store_vbat_entry(nullptr, true, true, "11.9");
    const struct {
        const char* label;
        const char* before;
        // The text is stored as threshold only when end_of_life is true; with false, "11.9" is
        // ignored and an existing threshold disappears. Only channel 0, or an absent channel, is
        // the battery entry, so an entry on channel 1 is neither changed nor removed.
        bool measured, end_of_life;
        const char* text;
        const char* after;
    } rows[] = {
        {"new entry goes last", "<PROBES_POWER state=\"0\"/>", true, false, "11.9",
         "<PROBES_POWER state=\"0\"/><ACQ_VBAT channel=\"0\"/>"},
        {"end of life threshold", "<ACQ_VBAT extra=\"x\" channel=\"0\"/><X/>", true, true, "12.5",
         "<ACQ_VBAT channel=\"0\" threshold=\"12.5\"/><X/>"},
        {"threshold dropped", "<ACQ_VBAT channel=\"0\" threshold=\"12.5\"/>", true, false, "12.5",
         "<ACQ_VBAT channel=\"0\"/>"},
        {"other channel is not the battery entry", "<ACQ_VBAT channel=\"1\"/>", false, false, "",
         "<ACQ_VBAT channel=\"1\"/>"},
        {"unmeasured removes the first", "<acq_vbat/><ACQ_VBAT channel=\"0\" n=\"2\"/>", false, true, "1",
         "<ACQ_VBAT channel=\"0\" n=\"2\"/>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        TiXmlElement* s = parse(sequence(row.before));
        store_vbat_entry(s, row.measured, row.end_of_life, row.text);
        EXPECT_EQ(xml_element_text(s), printed(sequence(row.after)));
    }
}

TEST_F(AcquisitionSequence, RebuildSequence) {
    // Null is accepted for the sequence as well as for both actions.
    rebuild_sequence(nullptr, true, nullptr, nullptr);
    const outputs s3_to_0{force_0, keep, keep, keep};
    const outputs s0_to_1{keep, keep, keep, force_1};
    // A rebuild first drops every old power, SMS and conditional action entry, in any letter case.
    // It then writes the power state, the kept entries in their order, the SMS entry if asked for,
    // the actions and a final power state 0. In the long row the kept port 6 and battery entries
    // give 8 + 1 = 9, whatever the old state 15 said.
    const struct {
        const char* label;
        // Holds the whole root element, because the rebuild also rewrites the root's attributes:
        // value stays, or becomes empty when missing, and the others go.
        std::string before;
        bool send_sms;
        // A null action writes no entry, so the second one can stand alone. Each given action
        // becomes its own entry on port 0 with its own masks: S3 to 0 is 7 and 0, S0 to 1 is 255
        // and 1.
        const outputs* action_1;
        const outputs* action_2;
        std::string after;
    } rows[] = {
        {"new station's sequence unchanged", new_sequence, false, nullptr, nullptr, new_sequence},
        {"fixed order, old generated entries dropped, others kept in place",
         "<ACQUISITION_SEQUENCE extra=\"x\" value=\"1\"><CONDITIONAL_SMS/><PROBES_POWER state=\"15\"/>"
         "<ACQ header=\"20\" channel=\"8\" port=\"6\"/><conditional_action port=\"3\" and=\"1\" or=\"0\"/>"
         "<OTHER a=\"b\"><INNER c=\"d\"/></OTHER><Probes_Power state=\"0\"/><ACQ_VBAT channel=\"0\"/>"
         "<CONDITIONAL_ACTION port=\"0\" and=\"255\" or=\"0\"/></ACQUISITION_SEQUENCE>",
         true, &s3_to_0, &s0_to_1,
         "<ACQUISITION_SEQUENCE value=\"1\"><PROBES_POWER state=\"9\"/>"
         "<ACQ header=\"20\" channel=\"8\" port=\"6\"/><OTHER a=\"b\"><INNER c=\"d\"/></OTHER>"
         "<ACQ_VBAT channel=\"0\"/><CONDITIONAL_SMS/><CONDITIONAL_ACTION port=\"0\" and=\"7\" or=\"0\"/>"
         "<CONDITIONAL_ACTION port=\"0\" and=\"255\" or=\"1\"/><PROBES_POWER "
         "state=\"0\"/></ACQUISITION_SEQUENCE>"},
        {"second action alone", new_sequence, false, nullptr, &s3_to_0,
         "<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\"/>"
         "<CONDITIONAL_ACTION port=\"0\" and=\"7\" or=\"0\"/><PROBES_POWER "
         "state=\"0\"/></ACQUISITION_SEQUENCE>"},
        {"missing value written empty, other attributes dropped", "<ACQUISITION_SEQUENCE extra=\"x\"/>",
         false, nullptr, nullptr,
         "<ACQUISITION_SEQUENCE value=\"\"><PROBES_POWER state=\"0\"/><PROBES_POWER state=\"0\"/>"
         "</ACQUISITION_SEQUENCE>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        TiXmlElement* s = parse(row.before);
        rebuild_sequence(s, row.send_sms, row.action_1, row.action_2);
        EXPECT_EQ(xml_element_text(s), printed(row.after));
    }
}

TEST_F(AcquisitionSequence, RebuildKeepsTagAndPlace) {
    TiXmlElement* configuration =
        parse("<CONFIGURATION><A/><acquisition_sequence value=\"2\"><ACQ port=\"5\"/></acquisition_sequence>"
              "<B/></CONFIGURATION>");
    TiXmlElement* s = xml_next_element(xml_first_element(configuration));
    rebuild_sequence(s, false, nullptr, nullptr);
    // Compares pointers, not content: the rebuild must change the element itself, since callers
    // may go on using the pointer they passed in. The lower-case tag survives too, and port 5
    // alone gives power state 4.
    EXPECT_EQ(xml_next_element(xml_first_element(configuration)), s);
    EXPECT_EQ(
        xml_element_text(configuration),
        printed("<CONFIGURATION><A/><acquisition_sequence value=\"2\"><PROBES_POWER state=\"4\"/>"
                "<ACQ port=\"5\"/><PROBES_POWER state=\"0\"/></acquisition_sequence><B/></CONFIGURATION>"));
}

TEST_F(AcquisitionSequence, KnownChannelRowsMatchTheirCaptions) {
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < known_channel_row_count; ++i) {
        const channel_row& row = known_channel_rows[i];
        SCOPED_TRACE(row.caption);
        // the caption opens with the header in brackets and names the channel
        const std::string caption = row.caption;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // "starts with" test: a row with header 168 must open with "[168] ".
        EXPECT_EQ(caption.rfind("[" + std::to_string(row.header) + "] ", 0), 0u);
        // Leaving off the first letter accepts both "Channel" and "channel". The " : " after the
        // number keeps channel 1 from matching a caption that names channel 12.
        EXPECT_NE(caption.find("hannel " + std::to_string(row.channel) + " : "), std::string::npos);
        // readers find a row's entry by port and channel, so that pair is unique
        EXPECT_TRUE(seen.insert({row.port, row.channel}).second);
        // The unit and the reset text must be null exactly when a row has no thresholds, and
        // present for every other kind of row.
        EXPECT_EQ(row.unit == nullptr, row.thresholds == row_thresholds_none);
        EXPECT_EQ(row.reset_text == nullptr, row.thresholds == row_thresholds_none);
    }
    // Adding or removing a row means updating this number; it also keeps the loop above from
    // passing on an empty table.
    EXPECT_EQ(known_channel_row_count, 22);
}
