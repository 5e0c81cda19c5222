// The station grid adapter: header row, cells, and reloading only on a change.
#include "qt/grid_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {
const text_encoding latin1 = text_encoding::latin1;
// a grid laid out like the station list: a header row and a row per station
void fill_stations(StringGrid& grid, int stations) {
    grid.set_col_count(4);
    grid.col_widths = {50, 70, 50, 250};
    grid.set_row_count(1 + stations);
    const char* headers[] = {"ID", "Phone Number", "PIN code", "Description"};
    for (int col = 0; col < 4; ++col)
        grid.set_cell(col, 0, headers[col]);
    for (int row = 1; row <= stations; ++row) {
        grid.set_cell(0, row, std::to_string(row));
        grid.set_cell(3, row, "station " + std::to_string(row));
    }
    grid.fixed_rows = stations > 0 ? 1 : 0;
}
} // namespace

class tst_GridModel : public QObject {
    Q_OBJECT
private slots:
    void headerRow_data();
    void headerRow();
    void reloadsOnlyWhenTheGridChanged();
    void cellsAreSelectableButNotEditable();
    void cellTextFollowsTheDocumentEncoding();
};

void tst_GridModel::headerRow_data() {
    QTest::addColumn<int>("stations");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstCell");
    QTest::addColumn<bool>("header");
    QTest::newRow("stations under a fixed header") << 3 << 3 << QStringLiteral("1") << true;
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
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(),
             header ? QStringLiteral("Phone Number") : QString());
    QCOMPARE(model.data(model.index(rows, 0)), QVariant());
    QCOMPARE(model.data(model.index(0, 4)), QVariant());
}

void tst_GridModel::reloadsOnlyWhenTheGridChanged() {
    StringGrid grid("StringGrid_stations");
    fill_stations(grid, 0);
    GridModel model(grid, latin1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    QVERIFY(!model.sync());
    grid.select(0, 0); // a selection is not a change of contents
    QVERIFY(!model.sync());
    QCOMPARE(resets.count(), 0);

    fill_stations(grid, 10000);
    QVERIFY(model.sync());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 10000);
    QCOMPARE(model.data(model.index(9999, 3)).toString(), QStringLiteral("station 10000"));

    grid.fixed_rows = 0; // the header becomes row 0 again
    QVERIFY(model.sync());
    QCOMPARE(model.rowCount(), 10001);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Phone Number"));

    grid.set_row_count(1);
    QVERIFY(model.sync());
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(resets.count(), 3);
}

void tst_GridModel::cellsAreSelectableButNotEditable() {
    StringGrid grid("StringGrid_stations");
    fill_stations(grid, 2);
    GridModel model(grid, latin1);
    const Qt::ItemFlags flags = model.flags(model.index(1, 2));
    QVERIFY(flags & Qt::ItemIsSelectable);
    QVERIFY(flags & Qt::ItemIsEnabled);
    QVERIFY(!(flags & Qt::ItemIsEditable));
}

void tst_GridModel::cellTextFollowsTheDocumentEncoding() {
    StringGrid grid("StringGrid_stations");
    fill_stations(grid, 1);
    grid.set_cell(3, 1,
                  "Vall\xE9"
                  "e");
    text_encoding encoding = text_encoding::latin1;
    GridModel model(grid, encoding);
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("Vall\u00E9e"));
    grid.set_cell(3, 1,
                  "Vall\xC3\xA9"
                  "e");
    encoding = text_encoding::utf8;
    QVERIFY(model.sync());
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("Vall\u00E9e"));
}

QTEST_MAIN(tst_GridModel)
#include "tst_grid_model.moc"
