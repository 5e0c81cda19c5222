#include "ui/controls.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
    grid.select(3, 4);
    grid.set_row_count(2);
    EXPECT_EQ(grid.selection_top(), 1);
    EXPECT_EQ(grid.selection_bottom(), 1);
    grid.set_row_count(5);
    EXPECT_EQ(grid.cell(0, 4), "");
}

TEST(StringGrid, SelectionIsOrderedAndClamped) {
    StringGrid grid("grid");
    grid.set_col_count(4);
    grid.set_row_count(10);
    grid.select_cells(3, 7, 1, 2);
    EXPECT_EQ(grid.selection_top(), 2);
    EXPECT_EQ(grid.selection_bottom(), 7);
    EXPECT_EQ(grid.selection_left(), 1);
    EXPECT_EQ(grid.selection_right(), 3);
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
    EXPECT_GE(grid.revision(), before + 2);
}

TEST(ScriptedPlatform, PlaysQueuedAnswersInOrder) {
    ScriptedPlatform platform;
    Form dialog("Fdialog");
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
    EXPECT_FALSE(platform.run_open_dialog(open));
    EXPECT_EQ(open.file_name, "a.xml");
    EXPECT_EQ(platform.messages, std::vector<std::string>{"sure?"});
    EXPECT_TRUE(platform.all_used());
}

TEST(ScriptedPlatform, UnexpectedDialogsThrow) {
    ScriptedPlatform platform;
    Form first("Ffirst"), second("Fsecond");
    FileDialog dialog;
    std::string chosen;
    EXPECT_THROW(platform.show_modal(first), std::logic_error);
    EXPECT_THROW(platform.ask_ok_cancel("?"), std::logic_error);
    EXPECT_THROW(platform.run_save_dialog(dialog), std::logic_error);
    EXPECT_THROW(platform.browse_folder("Choose a Folder", "c:", chosen), std::logic_error);
    platform.on_modal(first, [] {});
    EXPECT_THROW(platform.show_modal(second), std::logic_error);
}
