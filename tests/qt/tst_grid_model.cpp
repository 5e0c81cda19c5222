// The station grid adapter: header row, cells, and telling its views only what changed:
// the rows changed, inserted or removed, a reset only for a rebuilt grid.
#include "qt/grid_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Builds small StringGrid objects, puts a GridModel over each, changes the grid behind the model's
// back and calls sync() to see what the model then shows and signals. Signal spies count the
// resets, changed rows, insertions and removals, and in most tests a QAbstractItemModelTester
// watches that the signals agree with the contents. While the header row is fixed the model leaves
// it out, so grid row 42 is model row 41; that shift by one runs through the expected numbers.
const text_encoding latin1 = text_encoding::latin1;
// a grid laid out like the station list: a header row and a row per station
void fill_stations(StringGrid& grid, int stations) {
    // The counts are set before the cells are written, and the row count has one extra row for the
    // header.
    grid.set_col_count(4);
    grid.col_widths = {50, 70, 50, 250};
    grid.set_row_count(1 + stations);
    const char* headers[] = {"ID", "Phone Number", "PIN code", "Description"};
    for (int col = 0; col < 4; ++col)
        grid.set_cell(col, 0, headers[col]);
    // Stations start at grid row 1, below the header. Only columns 0 and 3 get text; the phone
    // number and the PIN code stay empty.
    for (int row = 1; row <= stations; ++row) {
        grid.set_cell(0, row, std::to_string(row));
        grid.set_cell(3, row, "station " + std::to_string(row));
    }
    // Without stations the header is not fixed, so row 0 counts as an ordinary row and the model
    // shows one row instead of none.
    grid.fixed_rows = stations > 0 ? 1 : 0;
}
} // namespace

class tst_GridModel : public QObject {
    Q_OBJECT
private slots:
    void headerRow_data();
    void headerRow();
    void reloadsOnlyWhenTheGridChanged();
    void tellsOnlyTheRowsThatChanged_data();
    void tellsOnlyTheRowsThatChanged();
    void cellsAreSelectableButNotEditable();
    void cellTextFollowsTheDocumentEncoding();
};

void tst_GridModel::headerRow_data() {
    QTest::addColumn<int>("stations");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstCell");
    QTest::addColumn<bool>("header");
    // The grid has 4 rows, one of them fixed, which leaves 3 model rows, the first being station
    // 1.
    QTest::newRow("stations under a fixed header") << 3 << 3 << QStringLiteral("1") << true;
    // The grid has 1 row and none fixed, so the header text itself is model row 0.
    QTest::newRow("no station: the header is an ordinary row") << 0 << 1 << QStringLiteral("ID") << false;
}

void tst_GridModel::headerRow() {
    QFETCH(int, stations);
    QFETCH(int, rows);
    QFETCH(QString, firstCell);
    QFETCH(bool, header);
    StringGrid grid("StringGrid_stations");
    fill_stations(grid, stations);
    GridModel model(grid, latin1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.hasHeader(), header);
    QCOMPARE(model.data(model.index(0, 0)).toString(), firstCell);
    // With no fixed row there is no column title to give, and the empty variant turns into an
    // empty string.
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(),
             header ? QStringLiteral("Phone Number") : QString());
    // One past the last row, then one past the last of the 4 columns: both must give an empty
    // variant.
    QCOMPARE(model.data(model.index(rows, 0)), QVariant());
    QCOMPARE(model.data(model.index(0, 4)), QVariant());
}

void tst_GridModel::reloadsOnlyWhenTheGridChanged() {
    StringGrid grid("StringGrid_stations");
    fill_stations(grid, 0);
    GridModel model(grid, latin1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // Nothing has changed since the model was built, so the first sync() has nothing to tell.
    QVERIFY(!model.sync());
    grid.select(0, 0); // a selection is not a change of contents
    QVERIFY(!model.sync());
    QCOMPARE(resets.count(), 0);

    // Growing from 1 to 10001 grid rows also fixes the header, and all of it must arrive as a
    // single reset. Model row 9999 is then grid row 10000.
    fill_stations(grid, 10000);
    QVERIFY(model.sync());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 10000);
    QCOMPARE(model.data(model.index(9999, 3)).toString(), QStringLiteral("station 10000"));

    // A change of fixed_rows shifts the number of each model row, so it is told as a reset, the
    // second one counted below.
    grid.fixed_rows = 0; // the header becomes row 0 again
    QVERIFY(model.sync());
    QCOMPARE(model.rowCount(), 10001);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Phone Number"));

    // rows cut at the end are removed, not reloaded
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    // Only row 0 is left. The 10000 rows cut go in one removal, and the count of resets stays at
    // 2.
    grid.set_row_count(1);
    QVERIFY(model.sync());
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(resets.count(), 2);
    QCOMPARE(removals.count(), 1);

    // The contents are the same as before; the mark alone has to cause a reset.
    grid.mark_rebuilt();
    QVERIFY(model.sync());
    QCOMPARE(resets.count(), 3);
}

// the changes made to a listed grid of 100 stations, and what the model tells its views
using grid_edit = std::function<void(StringGrid&)>;
// Lets the function type travel in a QVariant, which the columns of test data need.
Q_DECLARE_METATYPE(grid_edit)

void tst_GridModel::tellsOnlyTheRowsThatChanged_data() {
    QTest::addColumn<grid_edit>("edit");
    QTest::addColumn<int>("changedFirst"); // model rows told as changed, -1 for none
    QTest::addColumn<int>("changedLast");
    QTest::addColumn<int>("inserted"); // the model row of the first inserted row, -1 for none
    QTest::addColumn<int>("removed");  // the model row of the first removed row, -1 for none
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("row41"); // the description model row 41 shows afterwards

    // Grid row 42 less the header is model row 41, the first and last row changed.
    QTest::newRow("one cell") << grid_edit([](StringGrid& grid) { grid.set_cell(3, 42, "edited"); }) << 41
                              << 41 << -1 << -1 << false << "edited";
    // Writing text that is already there must not be told as a change.
    QTest::newRow("the same text again")
        << grid_edit([](StringGrid& grid) { grid.set_cell(3, 42, "station 42"); }) << -1 << -1 << -1 << -1
        << false << "station 42";
    // A note alters no cell text, yet its row is told as changed: grid row 10 is model row 9.
    QTest::newRow("a row's note") << grid_edit([](StringGrid& grid) { grid.set_row_note(10, "no phone"); })
                                  << 9 << 9 << -1 << -1 << false << "station 42";
    // The new row is both inserted and then filled, so model row 41 is expected in both signals.
    // The old station 42 moves down to model row 42.
    QTest::newRow("a row put in") << grid_edit([](StringGrid& grid) {
        grid.insert_rows(42, 1);
        grid.set_cell(3, 42, "new");
    }) << 41 << 41 << 41 << -1 << false
                                  << "new";
    // Station 43 moves up into the gap. Rows that only shift are not told as changed.
    QTest::newRow("a row taken out") << grid_edit([](StringGrid& grid) { grid.remove_rows(42, 1); }) << -1
                                     << -1 << -1 << 41 << false << "station 43";
    // The grid had 101 rows, so the first new one is grid row 101, model row 100.
    QTest::newRow("rows added at the end") << grid_edit([](StringGrid& grid) { grid.set_row_count(111); })
                                           << -1 << -1 << 100 << -1 << false << "station 42";
    // A hundred separate edits of neighbouring rows must be joined into one change from row 0 to
    // 99.
    QTest::newRow("every row filled again") << grid_edit([](StringGrid& grid) {
        for (int row = 1; row <= 100; ++row)
            grid.set_cell(3, row, "again " + std::to_string(row));
    }) << 0 << 99 << -1 << -1 << false << "again 42";
    // Removals this far apart do not join into one range, so the model falls back to a reset. Each
    // removal shifts the rows below, so stations 1, 12, 23, 34 and 45 go first; five gone above it
    // puts station 47 at grid row 42, model row 41.
    QTest::newRow("more scattered changes than kept") << grid_edit([](StringGrid& grid) {
        grid.set_row_count(1001);
        for (int row = 1; row <= 1000; row += 10)
            grid.remove_rows(row, 1);
    }) << -1 << -1 << -1 << -1 << true << "station 47";
    QTest::newRow("rebuilt") << grid_edit([](StringGrid& grid) { grid.mark_rebuilt(); }) << -1 << -1 << -1
                             << -1 << true << "station 42";
    // The header is no model row, so no row signal is expected; its new text is checked through
    // headerData().
    QTest::newRow("the header") << grid_edit([](StringGrid& grid) { grid.set_cell(1, 0, "Phone"); }) << -1
                                << -1 << -1 << -1 << false << "station 42";
}

void tst_GridModel::tellsOnlyTheRowsThatChanged() {
    QFETCH(grid_edit, edit);
    QFETCH(int, changedFirst);
    QFETCH(int, changedLast);
    QFETCH(int, inserted);
    QFETCH(int, removed);
    QFETCH(bool, reset);
    QFETCH(QString, row41);

    StringGrid grid("StringGrid_stations");
    fill_stations(grid, 100);
    GridModel model(grid, latin1);
    // checks what the views are told against what the model shows before and after
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The spies are set up after the model and before the edit, so they count only what the edit
    // leads to.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    edit(grid);
    model.sync();
    QCOMPARE(resets.count(), reset ? 1 : 0);
    // The edits all keep the header fixed, so it is the one grid row the model leaves out.
    QCOMPARE(model.rowCount(), grid.row_count - 1);
    QCOMPARE(model.index(41, 3).data().toString(), row41);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString::fromStdString(grid.cell(1, 0)));
    // A reset replaces the finer signals, so their columns hold -1 in those cases and are not
    // compared.
    if (reset) return;
    QCOMPARE(changes.isEmpty(), changedFirst < 0);
    if (changedFirst >= 0) {
        // One signal must cover the whole range; its first two arguments are the top left and
        // bottom right index.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes[0][0].toModelIndex().row(), changedFirst);
        QCOMPARE(changes[0][1].toModelIndex().row(), changedLast);
    }
    QCOMPARE(insertions.isEmpty(), inserted < 0);
    // The arguments of rowsInserted and rowsRemoved are the parent, the first row and the last
    // row, so [1] is the first row.
    if (inserted >= 0) QCOMPARE(insertions[0][1].toInt(), inserted);
    QCOMPARE(removals.isEmpty(), removed < 0);
    if (removed >= 0) QCOMPARE(removals[0][1].toInt(), removed);
}

void tst_GridModel::cellsAreSelectableButNotEditable() {
    StringGrid grid("StringGrid_stations");
    fill_stations(grid, 2);
    GridModel model(grid, latin1);
    // The cell is the PIN code of station 2, which has no text: an empty cell can be selected too.
    const Qt::ItemFlags flags = model.flags(model.index(1, 2));
    QVERIFY(flags & Qt::ItemIsSelectable);
    QVERIFY(flags & Qt::ItemIsEnabled);
    QVERIFY(!(flags & Qt::ItemIsEditable));
}

void tst_GridModel::cellTextFollowsTheDocumentEncoding() {
    StringGrid grid("StringGrid_stations");
    fill_stations(grid, 1);
    // The literal is split because a hex escape takes in all hex digits that follow: the final e
    // would become part of \xE9.
    grid.set_cell(3, 1,
                  "Vall\xE9"
                  "e");
    // A local variable instead of the shared constant, because the test changes it while the model
    // is in use.
    text_encoding encoding = text_encoding::latin1;
    GridModel model(grid, encoding);
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("Vall\u00E9e"));
    // The same letter is now two bytes, as UTF-8 writes it.
    grid.set_cell(3, 1,
                  "Vall\xC3\xA9"
                  "e");
    // The model is not given the new value, so it has to keep a reference to the variable, which
    // must outlive it. Text and encoding both change before sync(), so the model does not read the
    // new bytes by the old encoding.
    encoding = text_encoding::utf8;
    QVERIFY(model.sync());
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("Vall\u00E9e"));
}

QTEST_MAIN(tst_GridModel)
#include "tst_grid_model.moc"
