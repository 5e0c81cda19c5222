/*
 * Tests the string grid's cells, selection, row moves and change log, and the scripted platform
 * that answers dialogs in place of a user. The grid tests make a change and read the grid back;
 * the largest runs a table of edits, each on a fresh four-row grid. The platform tests queue
 * answers first and open the dialogs afterwards, since a dialog with no fitting answer throws
 * std::logic_error.
 */
#include "lib/lib_xml.h"
#include "tests/support/inline_xml.h"
#include "ui/controls.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Cells are addressed by column, then row. With 4 columns and 3 rows the last cell is (3, 2), so
// (4, 0) is one column too far and (0, 3) one row too far; writing there does nothing and reading
// gives "".
TEST(StringGrid, CellsAndObjectsOutsideTheGridAreEmpty) {
    StringGrid grid("grid");
    grid.set_col_count(4);
    grid.set_row_count(3);
    grid.set_cell(1, 2, "x");
    grid.set_cell(4, 0, "ignored");
    grid.set_cell(0, 3, "ignored");
    EXPECT_EQ(grid.cell(1, 2), "x");
    EXPECT_EQ(grid.cell(4, 0), "");
    EXPECT_EQ(grid.cell(-1, 0), "");
    EXPECT_EQ(grid.cell(0, 3), "");
    EXPECT_EQ(grid.object(-1), nullptr);
    EXPECT_EQ(grid.object(3), nullptr);
}

TEST(StringGrid, CuttingRowsDropsTheirTextsAndKeepsTheSelectionInside) {
    StringGrid grid("grid");
    grid.set_col_count(2);
    grid.set_row_count(5);
    grid.set_cell(0, 4, "last");
    // Rows 3 and 4 are both cut below, so both ends of the selection have to fall back to row 1,
    // the last one left.
    grid.select(3, 4);
    grid.set_row_count(2);
    EXPECT_EQ(grid.selection_top(), 1);
    EXPECT_EQ(grid.selection_bottom(), 1);
    // Growing the grid again shows that the text was really dropped and not just hidden beyond the
    // row count.
    grid.set_row_count(5);
    EXPECT_EQ(grid.cell(0, 4), "");
}

TEST(StringGrid, SelectionIsOrderedAndClamped) {
    StringGrid grid("grid");
    grid.set_col_count(4);
    grid.set_row_count(10);
    // The corners are given as column and row, the lower right one first: (3, 7) and (1, 2) must
    // come back as rows 2 to 7 and columns 1 to 3.
    grid.select_cells(3, 7, 1, 2);
    EXPECT_EQ(grid.selection_top(), 2);
    EXPECT_EQ(grid.selection_bottom(), 7);
    EXPECT_EQ(grid.selection_left(), 1);
    EXPECT_EQ(grid.selection_right(), 3);
    // Both ends lie outside the ten rows and are pulled in to 0 and 9.
    grid.select(-5, 50);
    EXPECT_EQ(grid.selection_top(), 0);
    EXPECT_EQ(grid.selection_bottom(), 9);
}

TEST(StringGrid, RevisionGrowsWithEveryChange) {
    StringGrid grid("grid");
    grid.set_col_count(1);
    uint64_t before = grid.revision();
    grid.set_row_count(2);
    grid.set_cell(0, 1, "a");
    // Two changes must raise the revision by two at least; the test leaves room for a change that
    // counts more than once.
    EXPECT_GE(grid.revision(), before + 2);
}

// rows put in and taken out carry their texts, bindings and notes, and are logged for a view
TEST(StringGrid, RowsMoveWithTheirTextsBindingsAndNotesAndAreLogged) {
    // Each edit starts from the column "abcd" with a note on row c. An empty cell shows as "." in
    // column, so two rows inserted at 2 give "ab..cd" while the note stays with c.
    struct row {
        const char* label;
        std::function<void(StringGrid&)> edit;
        std::string column; // the first cells afterwards, one letter a row
        std::string notes;  // the rows with a note, as their letters
        bool logged;        // the change is known row by row
        int moved;          // rows put in (+) or taken out (-) as the log says
    } rows[] = {
        {"insert in the middle", [](StringGrid& g) { g.insert_rows(2, 2); }, "ab..cd", "c", true, 2},
        {"insert past the end: at the end", [](StringGrid& g) { g.insert_rows(9, 1); }, "abcd.", "c", true,
         1},
        {"insert nothing", [](StringGrid& g) { g.insert_rows(1, 0); }, "abcd", "c", true, 0},
        {"insert more rows than a count holds: nothing", [](StringGrid& g) { g.insert_rows(1, INT_MAX); },
         "abcd", "c", true, 0},
        {"remove in the middle", [](StringGrid& g) { g.remove_rows(1, 2); }, "ad", "", true, -2},
        {"remove past the end: what is there", [](StringGrid& g) { g.remove_rows(3, 5); }, "abc", "c", true,
         -1},
        {"remove outside: nothing", [](StringGrid& g) { g.remove_rows(-1, 2); }, "abcd", "c", true, 0},
        {"remove everything: one row stays", [](StringGrid& g) { g.remove_rows(0, 4); }, "a", "", true, -3},
        {"the same text again: no change", [](StringGrid& g) { g.set_cell(0, 1, "b"); }, "abcd", "c", true,
         0},
        {"rebuilt", [](StringGrid& g) { g.mark_rebuilt(); }, "abcd", "c", false, 0},
        {"more changes than kept",
         [](StringGrid& g) {
             // The 200 changes cancel each other out, so the texts end as they began; what is
             // tested is that the log no longer reaches back to the start and says so.
             for (int i = 0; i < 100; ++i) {
                 g.insert_rows(0, 1);
                 g.remove_rows(0, 1);
             }
         },
         "abcd", "c", false, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        StringGrid grid("grid");
        grid.set_col_count(2);
        grid.set_row_count(4);
        inline_xml xml;
        TiXmlElement* element = xml_first_element(xml.parse("<S><A/><B/><C/><D/></S>"));
        TiXmlElement* bound[4];
        // Walks the four child elements along with the rows, so that row a is bound to A, b to B
        // and so on.
        for (int i = 0; i < 4; ++i, element = xml_next_element(element)) {
            grid.set_cell(0, i, std::string(1, char('a' + i)));
            bound[i] = element;
            grid.set_object(i, bound[i]);
        }
        grid.set_row_note(2, "no phone");
        // Taken after the grid is filled, so that the log is asked for the edit's changes alone.
        const uint64_t before = grid.revision();

        r.edit(grid);
        std::string column, notes;
        for (int i = 0; i < grid.row_count; ++i) {
            const std::string& cell = grid.cell(0, i);
            column += cell.empty() ? "." : cell;
            // The expected binding is found by the row's letter and not by its index: after rows 1
            // and 2 are removed, row 1 shows "d" and must hold bound[3]. Inserted rows have no
            // text and must have no binding either.
            EXPECT_EQ(grid.object(i), cell.empty() ? nullptr : bound[cell[0] - 'a']);
            if (!grid.row_note(i).empty()) notes += cell;
        }
        EXPECT_EQ(column, r.column);
        EXPECT_EQ(notes, r.notes);
        std::vector<grid_change> changes;
        // Where the log cannot tell the changes, as after mark_rebuilt, the call must return
        // false, and whatever it leaves in the vector must still add up to the 0 rows the table
        // expects.
        ASSERT_EQ(grid.changes_since(before, changes), r.logged);
        int moved = 0;
        for (const grid_change& change : changes) {
            // Adds up to the net number of rows: taking rows 1 and 2 out of four gives -2, however
            // many entries the log uses for it.
            if (change.kind == grid_change::inserted) moved += change.count;
            if (change.kind == grid_change::removed) moved -= change.count;
        }
        EXPECT_EQ(moved, r.moved);
        // a revision the grid never reached is not one a view can follow
        EXPECT_FALSE(grid.changes_since(grid.revision() + 1, changes));
    }
}

TEST(ScriptedPlatform, PlaysQueuedAnswersInOrder) {
    ScriptedPlatform platform;
    Form dialog("Fdialog");
    // Handlers queued for the same dialog are used one for each showing: the first ends it with
    // ok, the second does nothing.
    platform.on_modal(dialog, [&] { dialog.end_modal(modal::ok); });
    platform.on_modal(dialog, [] {});
    platform.answer_question(false);
    platform.answer_open(std::string("a.xml"));
    platform.answer_open(std::nullopt);

    EXPECT_EQ(platform.show_modal(dialog), modal::ok);
    EXPECT_EQ(platform.show_modal(dialog), modal::cancel); // left open: closed by its frame
    EXPECT_FALSE(platform.ask_ok_cancel("sure?"));
    FileDialog open;
    EXPECT_TRUE(platform.run_open_dialog(open));
    EXPECT_EQ(open.file_name, "a.xml");
    // The queued nullopt stands for a cancelled dialog: the result is false and the name chosen
    // before stays in place.
    EXPECT_FALSE(platform.run_open_dialog(open));
    EXPECT_EQ(open.file_name, "a.xml");
    // Only the question leaves a message here; the modal and file dialogs add none.
    EXPECT_EQ(platform.messages, std::vector<std::string>{"sure?"});
    EXPECT_TRUE(platform.all_used());
}

TEST(ScriptedPlatform, UnexpectedDialogsThrow) {
    ScriptedPlatform platform;
    Form first("Ffirst"), second("Fsecond");
    FileDialog dialog;
    std::string chosen;
    // Nothing is queued yet, so each kind of dialog must throw at once instead of giving some
    // default answer.
    EXPECT_THROW(platform.show_modal(first), std::logic_error);
    EXPECT_THROW(platform.ask_ok_cancel("?"), std::logic_error);
    EXPECT_THROW(platform.run_save_dialog(dialog), std::logic_error);
    EXPECT_THROW(platform.browse_folder("Choose a Folder", "c:", chosen), std::logic_error);
    platform.on_modal(first, [] {});
    // A handler is waiting, but for the other form: an answer fits only the dialog it was queued
    // for.
    EXPECT_THROW(platform.show_modal(second), std::logic_error);
}

TEST(ScriptedPlatform, AnswersAQuestionByItsButtons) {
    const question_box save_changes{
        "changes?",
        {question_button::save, question_button::discard, question_button::cancel},
        question_button::cancel,
        question_button::cancel,
        question_tone::warning};
    const question_box reload{"reload?",
                              {question_button::reload, question_button::keep_mine},
                              question_button::reload,
                              question_button::keep_mine,
                              question_tone::warning};
    // Pairs a way of answering with the button it must press. A plain true does not mean the first
    // button: on save_changes it gives discard, on reload it gives reload. answer_choice counts
    // from 0, so 1 is keep_mine on reload, and -1 closes the box, which gives cancel on
    // save_changes.
    const struct {
        const char* label;
        std::function<void(ScriptedPlatform&)> answer;
        const question_box& asked;
        question_button expected;
    } rows[] = {
        {"true: the button that goes on", [](ScriptedPlatform& p) { p.answer_question(true); }, save_changes,
         question_button::discard},
        {"false: the escape button", [](ScriptedPlatform& p) { p.answer_question(false); }, reload,
         question_button::keep_mine},
        {"true on Reload / Keep Mine", [](ScriptedPlatform& p) { p.answer_question(true); }, reload,
         question_button::reload},
        {"Save", [](ScriptedPlatform& p) { p.answer_question(question_answer::save); }, save_changes,
         question_button::save},
        {"by its button", [](ScriptedPlatform& p) { p.answer_question(question_button::cancel); },
         save_changes, question_button::cancel},
        {"by its place", [](ScriptedPlatform& p) { p.answer_choice(1); }, reload, question_button::keep_mine},
        {"closed", [](ScriptedPlatform& p) { p.answer_choice(-1); }, save_changes, question_button::cancel},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // A new platform for each row, so that its messages and its queue hold this row's question
        // alone.
        ScriptedPlatform platform;
        row.answer(platform);
        EXPECT_EQ(platform.ask(row.asked), row.expected);
        EXPECT_EQ(platform.messages, std::vector<std::string>{row.asked.text});
        EXPECT_TRUE(platform.all_used());
    }
    // a button the question does not have is the test's mistake
    ScriptedPlatform platform;
    // Queuing the answer does not fail, as the platform cannot know yet which question will come;
    // the throw is expected when reload, which has no save button, is asked.
    platform.answer_question(question_answer::save);
    EXPECT_THROW(platform.ask(reload), std::logic_error);
    // every Replace question leaves Return to Cancel
    EXPECT_EQ(replace_question("x").default_button, question_button::cancel);
    // The std::string makes this compare characters, even if the caption comes as a plain char
    // pointer.
    EXPECT_EQ(button_caption(question_button::keep_mine), std::string("Keep Mine"));
}
