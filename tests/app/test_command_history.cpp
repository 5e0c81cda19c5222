/*
 * Checks undo and redo by comparing the serialized text of a small XML setup before and after each
 * step. A step either edits the tree itself and then reports it through inserted or replaced, or
 * lets the history make the edit through remove or set_attr; begin and end group such calls under
 * one caption. The fixture shares one parsed tree and one history, which gets its root before
 * anything is recorded, while the table-driven and long-list tests parse a fresh tree per case.
 * Comparing whole texts also catches comments and unrelated elements that moved.
 */
#include "app/command_history.h"

#include "lib/lib_xml.h"
#include "lib/lib_xml_tree.h"
#include "tests/support/inline_xml.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Comments and a NOTE sit between the stations, so a station's number differs from its place among
// the nodes: station 3 is the fourth element of STATIONS. An undo that restored places by counting
// stations alone would give different text.
const char* const fleet = "<SETUP>\n"
                          "    <COMPORTS><COMPORT port=\"COM3\" type=\"direct\" /></COMPORTS>\n"
                          "    <STATIONS>\n"
                          "        <!-- north -->\n"
                          "        <STATION id=\"1\" pin=\"1111\"><CONFIGURATION><GSM_INTERVAL "
                          "value=\"3600\" /></CONFIGURATION></STATION>\n"
                          "        <STATION id=\"2\" />\n"
                          "        <NOTE text=\"kept\" />\n"
                          "        <STATION id=\"3\"><!-- inside --></STATION>\n"
                          "        <STATION id=\"4\" />\n"
                          "    </STATIONS>\n"
                          "</SETUP>\n";

// the n-th STATION element (from 1)
TiXmlElement* station(TiXmlElement* root, int n) {
    TiXmlElement* element = xml_first_element(xml_child(root, "STATIONS"));
    for (; element; element = xml_next_element(element)) {
        // The && lets n count down on STATION elements only. For n = 3 the first two stations take
        // it to 1, NOTE leaves it there, and the station with id 3 takes it to 0. The count is
        // made on the live tree, so the same number can mean another station after an insert or
        // removal.
        if (xml_name_equals(element, "STATION") && --n == 0) return element;
    }
    // Reached when there are fewer than n stations, and also for n of 0 or less, since the
    // countdown then starts below its target.
    return nullptr;
}

// Made without a parent, so the caller chooses the place with xml_link_element, unlike
// xml_add_element on the list, which appends.
TiXmlElement* new_station(const char* id) {
    TiXmlElement* element = xml_add_element(nullptr, "STATION");
    xml_set_attr(element, "id", id);
    return element;
}

// The history is declared last and so destroyed first, while the parsed document is still there.
class CommandHistory : public ::testing::Test {
protected:
    void SetUp() override {
        root = xml.parse(fleet);
        stations = xml_child(root, "STATIONS");
        history.set_root(root);
    }
    std::string text() { return lf_text(root); }

    inline_xml xml;
    TiXmlElement* root = nullptr;
    TiXmlElement* stations = nullptr;
    command_history history;
};

// The root is a parameter because each case runs on its own tree, not the fixture's. The caption
// goes to begin and is then expected back from both undo_caption and redo_caption.
struct step_case {
    const char* caption;
    std::function<void(command_history&, TiXmlElement* root)> step;
};

} // namespace

// every kind of step: undo gives the bytes before it, redo the bytes after it, again and again
TEST_F(CommandHistory, UndoAndRedoGiveTheBytesBeforeAndAfterEveryKindOfStep) {
    const step_case cases[] = {
        {"Delete station", [](command_history& h, TiXmlElement* r) { h.remove(station(r, 3)); }},
        {"Delete 3 stations",
         [](command_history& h, TiXmlElement* r) {
             // Given out of document order on purpose. The three station calls are evaluated
             // before remove runs, so the numbers refer to the untouched list.
             h.remove(xml_child(r, "STATIONS"), {station(r, 4), station(r, 1), station(r, 3)});
         }},
        {"Delete 4 stations",
         [](command_history& h, TiXmlElement* r) {
             // Empties the list of stations while the comment and the NOTE stay, so undo has to
             // place the stations around them again.
             h.remove(xml_child(r, "STATIONS"), {station(r, 1), station(r, 2), station(r, 3), station(r, 4)});
         }},
        {"Add station at the end",
         [](command_history& h, TiXmlElement* r) {
             // The element is linked and given its id first and reported last, so the history sees
             // the finished insertion.
             TiXmlElement* added = xml_add_element(xml_child(r, "STATIONS"), "STATION");
             xml_set_attr(added, "id", "5");
             h.inserted(added);
         }},
        {"Duplicate station",
         [](command_history& h, TiXmlElement* r) {
             TiXmlElement* copy = xml_clone_element(station(r, 1));
             // The place is given as the node to insert before, so passing the node after station
             // 1 puts the copy directly behind the original.
             xml_link_element(xml_child(r, "STATIONS"), xml_next_node(xml_node_of(station(r, 1))), copy);
             h.inserted(copy);
         }},
        {"Add station at the start",
         [](command_history& h, TiXmlElement* r) {
             TiXmlElement* added = new_station("0");
             xml_link_element(xml_child(r, "STATIONS"), xml_first_node(xml_child(r, "STATIONS")), added);
             h.inserted(added);
         }},
        {"Edit station 1",
         [](command_history& h, TiXmlElement* r) {
             TiXmlElement* edited = station(r, 1);
             // The copy has to be taken before the edit: replaced receives it as the former state,
             // while the edited element stays in the tree.
             TiXmlElement* before = xml_clone_element(edited);
             xml_clear(edited);
             xml_set_attr(edited, "id", "1");
             xml_set_attr(xml_add_element(xml_add_element(edited, "CONFIGURATION"), "SMS"), "text", "hi");
             h.replaced(edited, before);
         }},
        {"Apply settings to 3 stations",
         [](command_history& h, TiXmlElement* r) {
             // Three replacements inside one begin and end, so a single undo has to bring back all
             // three stations.
             for (int n : {1, 3, 4}) {
                 TiXmlElement* target = station(r, n);
                 TiXmlElement* before = xml_clone_element(target);
                 xml_set_attr(target, "pin", "0000");
                 xml_add_element(target, "CONFIGURATION");
                 h.replaced(target, before);
             }
         }},
        {"Change COM port",
         [](command_history& h, TiXmlElement* r) {
             // Here the history makes the change itself, so there is no copy to take and nothing
             // to report.
             h.set_attr(xml_child(r, "COMPORTS/COMPORT"), "port", "COM9");
         }},
        {"Add an attribute",
         [](command_history& h, TiXmlElement* r) { h.set_attr(station(r, 2), "description", "Weir"); }},
        {"Import stations",
         [](command_history& h, TiXmlElement* r) {
             TiXmlElement* list = xml_child(r, "STATIONS");
             // The step mixes a removal, two insertions and an attribute change, which depend on
             // each other's places. Station 1 keeps its number below because the removed one came
             // after it.
             h.remove(list, {station(r, 2)});
             for (const char* id : {"7", "8"}) {
                 TiXmlElement* added = xml_add_element(list, "STATION");
                 xml_set_attr(added, "id", id);
                 h.inserted(added);
             }
             h.set_attr(station(r, 1), "pin", "");
         }},
    };
    for (const step_case& one : cases) {
        SCOPED_TRACE(one.caption);
        inline_xml local;
        TiXmlElement* r = local.parse(fleet);
        command_history h;
        h.set_root(r);
        std::string before = lf_text(r);
        h.begin(one.caption);
        one.step(h, r);
        ASSERT_TRUE(h.end());
        std::string after = lf_text(r);
        // Without this, a step that changed nothing would pass the text comparisons below
        // trivially.
        ASSERT_NE(after, before);
        EXPECT_EQ(h.undo_caption(), one.caption);
        // The second round proves that a redone step can be undone again, not just a freshly
        // recorded one.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(h.undo());
            EXPECT_EQ(lf_text(r), before);
            EXPECT_EQ(h.redo_caption(), one.caption);
            ASSERT_TRUE(h.redo());
            EXPECT_EQ(lf_text(r), after);
        }
    }
}

// later steps work on places that earlier ones made; undoing them in order walks back
TEST_F(CommandHistory, StepsOnEachOthersWorkUndoneAndRedoneInOrder) {
    // states[i] is the text after i steps, with the untouched setup at 0. Five steps give six
    // entries.
    std::vector<std::string> states{text()};
    history.begin("Add station");
    TiXmlElement* added = xml_add_element(stations, "STATION");
    xml_set_attr(added, "id", "5");
    history.inserted(added);
    history.end();
    states.push_back(text());

    history.begin("Edit station 5");
    TiXmlElement* before = xml_clone_element(added);
    // Edits the very element that the first step inserted, so this step has to be undone before
    // that insertion is.
    xml_set_attr(added, "id", "55");
    history.replaced(added, before);
    history.end();
    states.push_back(text());

    history.begin("Delete 2 stations");
    history.remove(stations, {station(root, 1), station(root, 2)});
    history.end();
    states.push_back(text());

    history.begin("Edit station 55");
    // With stations 1 and 2 gone the list holds ids 3, 4 and 55, so number 3 is now the one with
    // id 55.
    TiXmlElement* again = station(root, 3);
    before = xml_clone_element(again);
    xml_set_attr(again, "pin", "9");
    history.replaced(again, before);
    history.end();
    states.push_back(text());

    history.begin("Delete station");
    history.remove(station(root, 3));
    history.end();
    states.push_back(text());

    for (int round = 0; round < 2; ++round) {
        // Runs from 5 down to 1, and undoing step i has to give states[i - 1]. Stopping at i > 0
        // also keeps the unsigned index from wrapping.
        for (size_t i = states.size() - 1; i > 0; --i) {
            ASSERT_TRUE(history.undo());
            EXPECT_EQ(text(), states[i - 1]) << "undo to state " << i - 1;
        }
        // With nothing left to undo the call reports false, and the redo loop then starts from
        // states[0].
        EXPECT_FALSE(history.undo());
        for (size_t i = 1; i < states.size(); ++i) {
            ASSERT_TRUE(history.redo());
            EXPECT_EQ(text(), states[i]) << "redo to state " << i;
        }
        EXPECT_FALSE(history.redo());
    }
}

// Compares pointers, because equal text would not tell the original element from a copy. Callers
// that hold a station's pointer depend on this.
TEST_F(CommandHistory, UndoPutsBackTheSameElementsNotCopies) {
    TiXmlElement* second = station(root, 2);
    history.begin("Delete station");
    history.remove(second);
    history.end();
    history_effect effect;
    ASSERT_TRUE(history.undo(&effect));
    EXPECT_EQ(station(root, 2), second);
    ASSERT_EQ(effect.subtrees.size(), 1u);
    EXPECT_EQ(effect.subtrees[0].parent, stations);
    EXPECT_EQ(effect.subtrees[0].put_in, second);
    EXPECT_EQ(effect.subtrees[0].taken_out, nullptr);

    // Starts from an empty effect, so that the size check counts the redo's entry alone.
    effect = history_effect();
    ASSERT_TRUE(history.redo(&effect));
    ASSERT_EQ(effect.subtrees.size(), 1u);
    EXPECT_EQ(effect.subtrees[0].taken_out, second);
    EXPECT_EQ(effect.subtrees[0].put_in, nullptr);
}

TEST_F(CommandHistory, SavedMarkFollowsUndoAndRedo) {
    EXPECT_TRUE(history.at_saved());
    // Without begin and end, a lone set_attr makes a step of its own.
    history.set_attr(station(root, 1), "pin", "1");
    history.mark_saved();
    history.set_attr(station(root, 1), "pin", "2");
    EXPECT_FALSE(history.at_saved());
    history.undo();
    EXPECT_TRUE(history.at_saved());
    history.undo();
    EXPECT_FALSE(history.at_saved());
    history.redo();
    EXPECT_TRUE(history.at_saved());

    // a new step after undoing past the saved state leaves that state out of reach
    history.undo();
    // The history is again one step deep, as it was when marked, but the pin is 3 instead of 1.
    // Comparing step counts alone would wrongly report the saved state.
    history.set_attr(station(root, 1), "pin", "3");
    EXPECT_FALSE(history.at_saved());
    history.undo();
    EXPECT_FALSE(history.at_saved());
    EXPECT_EQ(history.redo_count(), 1u);

    // Clearing takes the present tree as the saved one, though its pin is 1111 and the marked
    // state had 1.
    history.clear();
    EXPECT_TRUE(history.at_saved());
    EXPECT_FALSE(history.can_undo());
    EXPECT_FALSE(history.can_redo());
    EXPECT_EQ(history.undo_caption(), "");
}

TEST_F(CommandHistory, StepsThatChangeNothingAreNotKept) {
    history.begin("Change COM port");
    // The port already is COM3, so this set_attr leaves the step empty and end returns false.
    history.set_attr(xml_child(root, "COMPORTS/COMPORT"), "port", "COM3");
    EXPECT_FALSE(history.end());

    history.begin("Edit station 1");
    // The copy equals the unedited element, so a replacement is judged by content and not by the
    // mere call.
    history.replaced(station(root, 1), xml_clone_element(station(root, 1)));
    EXPECT_FALSE(history.end());

    history.begin("Delete 0 stations");
    // An empty list and a null element are both accepted and record nothing.
    history.remove(stations, {});
    history.remove(nullptr);
    EXPECT_FALSE(history.end());
    EXPECT_FALSE(history.can_undo());
}

TEST_F(CommandHistory, NewStepDropsTheUndoneOnesAndNestedStepsJoin) {
    history.begin("Delete station");
    history.remove(station(root, 1));
    history.end();
    history.undo();
    EXPECT_EQ(history.redo_caption(), "Delete station");

    history.begin("Apply settings to 2 stations");
    history.begin("inner");
    history.set_attr(station(root, 1), "pin", "5");
    // The inner end returns false because the outer step is still open; the change stays in it,
    // and the outer end reports true.
    EXPECT_FALSE(history.end());
    history.set_attr(station(root, 2), "pin", "5");
    EXPECT_TRUE(history.end());
    EXPECT_FALSE(history.can_redo());
    EXPECT_EQ(history.undo_caption(), "Apply settings to 2 stations");
    history.undo();
    EXPECT_EQ(xml_attr_text(station(root, 1), "pin"), std::string("1111"));
    // Station 2 had no pin, so undo has to remove the attribute again, not leave it empty.
    EXPECT_EQ(xml_attr(station(root, 2), "pin"), nullptr);
}

TEST_F(CommandHistory, AbandonPutsBackWhatTheOpenStepChanged) {
    std::string before = text();
    history.begin("Import stations");
    history.remove(station(root, 2));
    TiXmlElement* added = xml_add_element(stations, "STATION");
    history.inserted(added);
    history.set_attr(station(root, 1), "id", "x");
    // Called in place of end: it reverts the three changes, closes the step and leaves nothing to
    // undo.
    history.abandon();
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(history.recording());
    EXPECT_FALSE(history.can_undo());
}

TEST_F(CommandHistory, KeepsTheNewestStepsUpToItsLimit) {
    // With room for two steps, the third pushes out the oldest, 1111 to a. Two undos go from c to
    // b to a, and the third finds nothing.
    command_history small(2);
    small.set_root(root);
    for (const char* pin : {"a", "b", "c"})
        small.set_attr(station(root, 1), "pin", pin);
    EXPECT_EQ(small.undo_count(), 2u);
    small.undo();
    small.undo();
    EXPECT_FALSE(small.undo());
    EXPECT_EQ(xml_attr_text(station(root, 1), "pin"), std::string("a"));
}

// many stations, touched in every order: each place is found from the last one found
TEST(CommandHistoryLongList, StepsOverManyStationsInAnyOrderGoBackExactly) {
    std::string xml = "<SETUP><STATIONS>";
    for (int i = 0; i < 300; ++i) {
        xml += "<STATION id=\"" + std::to_string(i) + "\" />";
        // A comment after each seventh station makes node positions drift away from station
        // numbers.
        if (i % 7 == 0) xml += "<!-- c" + std::to_string(i) + " -->";
    }
    xml += "</STATIONS></SETUP>";
    // Covers both ends of the list, neighbours such as 50 and 51, and 140, which has a comment
    // behind it.
    const std::vector<int> ascending{0, 1, 2, 50, 51, 140, 141, 142, 299};
    const std::vector<int> descending(ascending.rbegin(), ascending.rend());
    const std::vector<int> scattered{140, 2, 299, 0, 51, 142, 1, 50, 141};
    for (const std::vector<int>* order : {&ascending, &descending, &scattered}) {
        inline_xml local;
        TiXmlElement* r = local.parse(xml);
        command_history h;
        h.set_root(r);
        std::vector<TiXmlElement*> chosen;
        for (int n : *order)
            chosen.push_back(station(r, n + 1));
        std::vector<std::string> states{lf_text(r)};

        h.begin("Apply settings to 9 stations");
        // The pointers were collected before any change and serve all three steps, so the
        // duplicates inserted later do not shift the choice.
        for (TiXmlElement* target : chosen) {
            TiXmlElement* before = xml_clone_element(target);
            xml_set_attr(target, "pin", "1");
            h.replaced(target, before);
        }
        h.end();
        states.push_back(lf_text(r));

        h.begin("Duplicate 9 stations");
        for (TiXmlElement* target : chosen) {
            TiXmlElement* copy = xml_clone_element(target);
            xml_link_element(xml_child(r, "STATIONS"), xml_next_node(xml_node_of(target)), copy);
            h.inserted(copy);
        }
        h.end();
        states.push_back(lf_text(r));

        h.begin("Delete 9 stations");
        // Removes the originals one call at a time within one step, leaving their copies in place.
        for (TiXmlElement* target : chosen)
            h.remove(target);
        h.end();
        states.push_back(lf_text(r));

        for (size_t i = states.size() - 1; i > 0; --i) {
            ASSERT_TRUE(h.undo());
            // Stops at the first difference, since each later undo builds on the state this one
            // left.
            ASSERT_EQ(lf_text(r), states[i - 1]) << "undo to state " << i - 1;
        }
        for (size_t i = 1; i < states.size(); ++i) {
            ASSERT_TRUE(h.redo());
            ASSERT_EQ(lf_text(r), states[i]) << "redo to state " << i;
        }
    }
}
