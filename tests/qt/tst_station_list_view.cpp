// The main window's station list as the user works it with the keyboard and the mouse:
// whole rows selected, Ctrl and Shift adding to them, the keys the list answers and those
// it leaves to the window, header clicks sorting, the context menu, resizable columns and
// the empty list.
#include "app/application.h"
#include "app/wmain.h"
#include "lib/lib_xml.h"
#include "qt/qt_platform.h"
#include "qt_test_support.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

class tst_StationListView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void ctrlAndShiftClicksExtendTheSelection();
    void headerClickSortsAndMarksTheColumn();
    void contextMenuOnARow();
    void columnsKeepTheWidthTheUserGives();
    void emptyListShowsOnlyItsHeader();
    void aCommandOnOneStationRedrawsOnlyItsRow();

private:
    // the stations given by ID, in this order, shown on the Stations tab; the window active
    void show_stations(const QStringList& ids);
    QTableView* list() const;
    QWidget* window() const { return platform_->find_view(*Fmain)->window(); }
    // the IDs of the stations selected in the table, top to bottom
    QStringList selected_ids() const;
    QPoint row_point(int row) const { return list()->visualRect(list()->model()->index(row, 1)).center(); }

    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<Application> application_;
};

namespace {

// what the context menu offered, and the choice made in it
struct menu_seen {
    QStringList captions;
    QList<bool> enabled;
};

// reads the popup menu the next exec() opens, then presses key in it (Escape closes it)
void on_next_menu(menu_seen& seen, Qt::Key key) {
    QTimer::singleShot(0, qApp, [&seen, key] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) {
            seen.captions << action->text();
            seen.enabled << action->isEnabled();
        }
        QTest::keyClick(menu, key);
    });
}

} // namespace

void tst_StationListView::init() {
    platform_ = std::make_unique<QtPlatform>();
    application_ = std::make_unique<Application>(*platform_);
    platform_->show(*Fmain);
}

void tst_StationListView::cleanup() {
    application_.reset();
    platform_.reset();
}

void tst_StationListView::show_stations(const QStringList& ids) {
    for (const QString& id : ids) {
        TiXmlElement* element = xml_add_element(Fmain->el_stations, "STATION");
        xml_set_attr(element, "id", id.toLatin1().constData());
        xml_set_attr(element, "phone_nbr", ("0601" + id).toLatin1().constData());
        xml_set_attr(element, "pin", "1234");
        xml_set_attr(element, "description", ("Station " + id).toLatin1().constData());
    }
    platform_->find_view(*Fmain)->run([] {
        Fmain->show_setup();
        Fmain->PageControl1.active_page = 1;
    });
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

QTableView* tst_StationListView::list() const {
    return window()->findChild<QTableView*>(QStringLiteral("StringGrid_stations"));
}

QStringList tst_StationListView::selected_ids() const {
    QStringList ids;
    QModelIndexList rows = list()->selectionModel()->selectedRows(0);
    std::sort(rows.begin(), rows.end());
    for (const QModelIndex& row : rows)
        ids << row.data().toString();
    return ids;
}

void tst_StationListView::keys_data() {
    QTest::addColumn<bool>("in_find_box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("selected"); // empty: as it was (station 102)
    QTest::addColumn<int>("stations");         // in the setup afterwards
    QTest::addColumn<QString>("dialog_id");    // the ID the station dialog showed; empty: no dialog
    QTest::addColumn<bool>("list_keeps_focus");

    const QStringList none;
    const int no = Qt::NoModifier;
    // the list has the focus, station 102 (the middle of five) selected
    QTest::newRow("Down") << false << int(Qt::Key_Down) << no << QStringList{"103"} << 5 << "" << true;
    QTest::newRow("Up") << false << int(Qt::Key_Up) << no << QStringList{"101"} << 5 << "" << true;
    QTest::newRow("Home") << false << int(Qt::Key_Home) << no << QStringList{"100"} << 5 << "" << true;
    QTest::newRow("End") << false << int(Qt::Key_End) << no << QStringList{"104"} << 5 << "" << true;
    QTest::newRow("Page Down") << false << int(Qt::Key_PageDown) << no << QStringList{"104"} << 5 << ""
                               << true;
    QTest::newRow("Page Up") << false << int(Qt::Key_PageUp) << no << QStringList{"100"} << 5 << "" << true;
    QTest::newRow("Shift+Down") << false << int(Qt::Key_Down) << int(Qt::ShiftModifier)
                                << QStringList{"102", "103"} << 5 << "" << true;
    QTest::newRow("Return edits") << false << int(Qt::Key_Return) << no << none << 5 << "102" << true;
    QTest::newRow("keypad Enter edits")
        << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << none << 5 << "102" << true;
    // Cancel in the dialog: the new station is not kept
    QTest::newRow("Insert adds") << false << int(Qt::Key_Insert) << no << none << 5 << "105" << true;
    QTest::newRow("Delete deletes") << false << int(Qt::Key_Delete) << no << QStringList{"103"} << 4 << ""
                                    << true;
    QTest::newRow("Tab leaves") << false << int(Qt::Key_Tab) << no << none << 5 << "" << false;
    QTest::newRow("Shift+Tab leaves")
        << false << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << none << 5 << "" << false;
    // in the find box the keys are the box's own
    QTest::newRow("Delete in the find box") << true << int(Qt::Key_Delete) << no << none << 5 << "" << false;
    QTest::newRow("Insert in the find box") << true << int(Qt::Key_Insert) << no << none << 5 << "" << false;
    QTest::newRow("Return in the find box") << true << int(Qt::Key_Return) << no << none << 5 << "" << false;
}

void tst_StationListView::keys() {
    QFETCH(bool, in_find_box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, selected);
    QFETCH(int, stations);
    QFETCH(QString, dialog_id);
    QFETCH(bool, list_keeps_focus);

    show_stations({"100", "101", "102", "103", "104"});
    QTableView* table = list();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row_point(2));
    QCOMPARE(selected_ids(), QStringList{"102"});
    auto* box = window()->findChild<QLineEdit*>(QStringLiteral("ed_find"));
    QWidget* target = in_find_box ? static_cast<QWidget*>(box) : table;
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    QString shown_id = "";
    on_next_modal([&shown_id](QWidget* dialog) {
        if (auto* id = dialog->findChild<QLineEdit*>(QStringLiteral("ed_ID"))) shown_id = id->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QApplication::processEvents(); // the unused timer above fires here, finding no dialog

    QCOMPARE(shown_id, dialog_id);
    QCOMPARE(Fmain->stations_view.total(), size_t(stations));
    QCOMPARE(selected_ids(), selected.isEmpty() ? QStringList{"102"} : selected);
    // the widget the main window gives the focus back to once it is active again
    QWidget* focus = window()->focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus == table, list_keeps_focus);
    if (in_find_box) QCOMPARE(focus, box);
    // the grid holds what the table shows
    QStringList grid_ids;
    for (int row : Fmain->StringGrid_stations.selected_rows())
        grid_ids << QString::fromStdString(Fmain->StringGrid_stations.cell(0, row));
    QCOMPARE(grid_ids, selected_ids());
}

void tst_StationListView::ctrlAndShiftClicksExtendTheSelection() {
    show_stations({"100", "101", "102", "103", "104"});
    QTableView* table = list();
    auto* remove = window()->findChild<QPushButton*>(QStringLiteral("Button6"));
    QVERIFY(remove);

    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row_point(0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, row_point(2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, row_point(4));
    QCOMPARE(selected_ids(), (QStringList{"100", "102", "104"}));
    QCOMPARE(Fmain->StringGrid_stations.selected_rows(), (std::vector<int>{1, 3, 5})); // row 0: the header
    // whole rows, every column of each
    QCOMPARE(table->selectionModel()->selectedIndexes().size(), 3 * table->model()->columnCount());
    QVERIFY(!save_screenshot(window(), QStringLiteral("main_window_station_list_multi_selection")).isEmpty());

    // Shift+click: from the row clicked last to this one
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row_point(1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, row_point(3));
    QCOMPARE(selected_ids(), (QStringList{"101", "102", "103"}));
    QCOMPARE(Fmain->StringGrid_stations.selected_rows(), (std::vector<int>{2, 3, 4}));
    QVERIFY(remove->isEnabled());

    // Ctrl+click on the one row selected takes it away: nothing selected, nothing to delete
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row_point(4));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, row_point(4));
    QVERIFY(selected_ids().isEmpty());
    QVERIFY(Fmain->selected_stations().empty());
    QVERIFY(!remove->isEnabled());

    // what the logic selects is shown: the rows of two stations apart
    platform_->find_view(*Fmain)->run([] {
        Fmain->show_stations({Fmain->stations_view.shown()[0], Fmain->stations_view.shown()[3]});
    });
    QCOMPARE(selected_ids(), (QStringList{"100", "103"}));
    QVERIFY(remove->isEnabled());
}

void tst_StationListView::headerClickSortsAndMarksTheColumn() {
    show_stations({"20", "100", "3"});
    QTableView* table = list();
    QHeaderView* header = table->horizontalHeader();
    QVERIFY(header->sectionsClickable());
    QVERIFY(!header->isSortIndicatorShown()); // the order of the file
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row_point(0));
    QCOMPARE(selected_ids(), QStringList{"20"});

    struct click {
        int column;
        QStringList order; // the IDs top to bottom
        Qt::SortOrder indicator;
    };
    const click clicks[] = {
        {0, {"3", "20", "100"}, Qt::AscendingOrder}, // IDs as numbers
        {0, {"100", "20", "3"}, Qt::DescendingOrder},
        {1, {"100", "20", "3"}, Qt::AscendingOrder}, // phone numbers as text: "0601100" first
    };
    for (const click& c : clicks) {
        const QPoint at(header->sectionViewportPosition(c.column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QStringList order;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            order << table->model()->index(row, 0).data().toString();
        QCOMPARE(order, c.order);
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), c.column);
        QCOMPARE(header->sortIndicatorOrder(), c.indicator);
        // the same station stays selected, wherever it went
        QCOMPARE(selected_ids(), QStringList{"20"});
    }
}

void tst_StationListView::contextMenuOnARow() {
    show_stations({"100", "101", "102"});
    QTableView* table = list();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row_point(0));

    // a right click on a row not selected selects it; the menu offers the commands on it
    menu_seen seen;
    on_next_menu(seen, Qt::Key_Escape);
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, row_point(1),
                                  table->viewport()->mapToGlobal(row_point(1)));
    QApplication::sendEvent(table->viewport(), &right_click);
    QCOMPARE(
        seen.captions,
        (QStringList{"&Edit", "D&uplicate", "&Delete", QStringLiteral("&Apply Settings to Stations\u2026"),
                     QStringLiteral("Differences from Defaul&ts\u2026"), QStringLiteral("&History\u2026")}));
    // a setup never saved has no history
    QCOMPARE(seen.enabled, (QList<bool>{true, true, true, true, true, false}));
    QCOMPARE(selected_ids(), QStringList{"101"});
    QCOMPARE(Fmain->stations_view.total(), size_t(3)); // Escape chose nothing

    // a right click inside the selection keeps it; the underlined letter chooses
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, row_point(2));
    QCOMPARE(selected_ids(), (QStringList{"101", "102"}));
    seen = menu_seen();
    on_next_menu(seen, Qt::Key_D);
    QContextMenuEvent again(QContextMenuEvent::Mouse, row_point(2),
                            table->viewport()->mapToGlobal(row_point(2)));
    QApplication::sendEvent(table->viewport(), &again);
    QCOMPARE(seen.captions.size(), 6);
    QCOMPARE(Fmain->stations_view.total(), size_t(1));
    QCOMPARE(selected_ids(), QStringList{"100"});

    // the Menu key opens it too, beside the current row
    table->setFocus();
    seen = menu_seen();
    on_next_menu(seen, Qt::Key_Escape);
    QTest::keyClick(table, Qt::Key_Menu);
    QCOMPARE(seen.captions.size(), 6);
}

void tst_StationListView::columnsKeepTheWidthTheUserGives() {
    show_stations({"100", "101"});
    QHeaderView* header = list()->horizontalHeader();
    QCOMPARE(header->sectionResizeMode(1), QHeaderView::Interactive);
    QVERIFY(header->stretchLastSection());
    // today's widths to start with (wider only where a text needs it)
    const std::vector<int>& widths = Fmain->StringGrid_stations.col_widths;
    for (int column = 0; column + 1 < header->count(); ++column)
        QVERIFY(header->sectionSize(column) >= widths[size_t(column)]);
    // the Description column, last, takes what is left
    QCOMPARE(header->sectionViewportPosition(4) + header->sectionSize(4), list()->viewport()->width());

    header->resizeSection(1, 160);
    platform_->find_view(*Fmain)->run([] { Fmain->show_stations(Fmain->selected_stations()); });
    QCOMPARE(header->sectionSize(1), 160);
}

void tst_StationListView::emptyListShowsOnlyItsHeader() {
    show_stations({});
    QTableView* table = list();
    QVERIFY(table->horizontalHeader()->isVisible());
    QCOMPARE(table->model()->rowCount(), 0);
    QVERIFY(!table->selectionModel()->hasSelection());
    QVERIFY(!window()->findChild<QPushButton*>(QStringLiteral("Button7"))->isEnabled());

    // the keys and the menu find nothing to act on
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Delete);
    QTest::keyClick(table, Qt::Key_Down);
    QVERIFY(!table->selectionModel()->hasSelection());
    menu_seen seen;
    on_next_menu(seen, Qt::Key_Escape);
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, QPoint(20, 20),
                                  table->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(table->viewport(), &right_click);
    QCOMPARE(seen.enabled, (QList<bool>{false, false, false, false, false, false}));
    QVERIFY(!save_screenshot(window(), QStringLiteral("main_window_station_list_empty")).isEmpty());
}

void tst_StationListView::aCommandOnOneStationRedrawsOnlyItsRow() {
    show_stations({"100", "101", "102", "103", "104"});
    QTableView* table = list();
    QAbstractItemModel* model = table->model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row_point(2));
    table->setFocus();

    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed[0][1].toInt(), 2);
    QCOMPARE(model->rowCount(), 4);
    // the station after the deleted one moved into its row and is shown selected
    QCOMPARE(selected_ids(), QStringList{"103"});

    platform_->find_view(*Fmain)->run([] { Fmain->Undo1Click(); });
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted[0][1].toInt(), 2);
    QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("102"));
    QCOMPARE(resets.count(), 0);

    // another setup is a new list as a whole
    platform_->find_view(*Fmain)->run([] {
        Fmain->modified = false;
        Fmain->New1Click();
    });
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model->rowCount(), 0);
}

QTEST_MAIN(tst_StationListView)
#include "tst_station_list_view.moc"
