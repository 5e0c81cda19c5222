// The fleet dialogs as drawn: a screenshot of each with its preview filled, the preview's
// arrows and accented values shown as characters in a Latin-1 setup, and Enter on a row of
// the differences opening the station rather than closing the window; the history windows
// with versions kept, and the differences with a version, ready to take it over.
#include "app/application.h"
#include "app/wapply_stations.h"
#include "app/wcompare.h"
#include "app/wimport_stations.h"
#include "app/whistory.h"
#include "app/wmain.h"
#include "lib/version_store.h"
#include "qt/form_view.h"
#include "qt_test_support.h"
#include "station/wedit_dorvi1f.h"
#include "ui/scripted_platform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTableView>
#include <QtTest>

namespace {

// Draws the fleet dialogs with FormView while a ScriptedPlatform plays the user: it is given the
// file names to answer with and a callback for each form about to be shown modally. A test queues
// these first and then calls a click handler of the main window, which runs the callback before it
// returns; a flag set on the callback's last line shows that it got to its end. Every test starts
// from this setup, and several make variants by replacing text in it, so spellings such as 86400,
// which occurs once, at station 13, have to stay.
const char* const fleet =
    "<SETUP><PATH_DATA_BIN path=\"bin\"/><PATH_DATA_XML path=\"xml\"/><COMPORTS>"
    "<COMPORT port=\"COM1\" rate=\"38400\" type=\"direct\"/><COMPORT port=\"COM2\" rate=\"9600\" "
    "type=\"modem\"/>"
    "</COMPORTS><STATIONS>"
    "<STATION id=\"12\" description=\"Source &#xE9;t&#xE9;\"><CONFIGURATION><GSM_INTERVAL value=\"43200\"/>"
    "<SMS_TEXT_ACQ value=\"Alarme &#xE9;t&#xE9; \"/><ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER "
    "state=\"1\"/>"
    "<ACQ header=\"168\" channel=\"9\" port=\"0\" timeout=\"10\" compare=\"ge\" threshold=\"5\"/>"
    "<ACQ_VBAT channel=\"0\"/><PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE></CONFIGURATION></STATION>"
    "<STATION id=\"13\" description=\"North well\"><CONFIGURATION><GSM_INTERVAL value=\"86400\"/>"
    "</CONFIGURATION></STATION>"
    "<STATION id=\"14\" description=\"Quarry\"/><STATION id=\"15\" description=\"Weir\"/>"
    "</STATIONS></SETUP>";

// Initialised before main runs, so test_output_folder is called before there is an application
// object.
const QString folder = test_output_folder();

// True only when the file opened and took all the bytes. The file is closed on return, so the
// program can read it straight away.
bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Rows are counted as the drawn table counts them, without the header. If the grid has no table
// widget the result is an empty string, which fails the comparison instead of crashing the test.
QString cell(FormView& view, const StringGrid& grid, int row, int column = 0) {
    auto* table = qobject_cast<QTableView*>(view.widget(grid));
    return table ? table->model()->index(row, column).data().toString() : QString();
}

} // namespace

class tst_FleetDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void applyDialog();
    void importDialog();
    void compareWindow();
    void historyWindows();

private:
    // The application is built on this platform, so cleanup resets application_ first.
    std::unique_ptr<ScriptedPlatform> platform_;
    std::unique_ptr<Application> application_;
    QString setup_;
};

void tst_FleetDialogs::init() {
    platform_ = std::make_unique<ScriptedPlatform>();
    application_ = std::make_unique<Application>(*platform_);
    setup_ = folder + QStringLiteral("/tst_fleet_dialogs.xml");
    QVERIFY(write(setup_, fleet));
    // The answer has to be waiting before Open1Click asks for a file.
    platform_->answer_open(setup_.toStdString());
    Fmain->Open1Click();
    // No message means that the setup was opened without a complaint; the tests build on that.
    QVERIFY(platform_->messages.empty());
}

void tst_FleetDialogs::cleanup() {
    application_.reset();
    platform_.reset();
    QFile::remove(setup_);
}

void tst_FleetDialogs::applyDialog() {
    // Grid row 0 is the header, so row 1 is station 12, whose settings are the ones to be applied.
    Fmain->StringGrid_stations.select(1, 1);
    bool shown = false;
    platform_->on_modal(*Fapply_stations, [&shown] {
        TFapply_stations& form = *Fapply_stations;
        // Setting the fields of the model runs no handler, so update_preview has to be called by
        // hand after the three boxes are ticked.
        form.cb_gsm_timing.checked = true;
        form.cb_sms.checked = true;
        form.cb_slow_sequence.checked = true;
        form.update_preview();
        FormView view(form);
        view.refresh();
        QCOMPARE(view.window()->windowTitle(), QStringLiteral("Apply Settings to Stations"));
        // Station 12 has an interval of 43200 s, 12 h, and station 13 one of 86400 s, 24 h; the
        // preview gives the old value and then the new one. The source itself is not in the first
        // row.
        QVERIFY(cell(view, form.StringGrid_preview, 0)
                    .startsWith(QStringLiteral("ID 13: Interval between two GSM switch on: 24 h → 12 h; ")));
        // The text ends in a space in the setup, and the quotes make it visible. The accented
        // letters come from character references in the XML.
        QVERIFY(cell(view, form.StringGrid_preview, 0).contains(QStringLiteral("→ \"Alarme été \"")));
        QVERIFY(!save_screenshot(view.window(), QStringLiteral("apply_settings_dialog")).isEmpty());
        form.Button2Click();
        shown = true;
    });
    Fmain->ApplySettings1Click();
    QVERIFY(shown);
}

void tst_FleetDialogs::importDialog() {
    const QString csv = folder + QStringLiteral("/tst_fleet_dialogs.csv");
    // One row for each case: 13 is in the setup already, 41 is new, 40 comes twice, and one row
    // has no ID. The description of 40 holds a comma, which separates nothing here since the
    // columns are divided by semicolons.
    QVERIFY(write(csv, "ID;Phone Number;PIN;Description;GSM interval (h)\r\n"
                       "13;+33611112222;;North well;12\r\n"
                       "40;+33633334444;4321;\"Dam, east bank\";24\r\n"
                       "41;+33655556666;1111;\xC3\xA9t\xC3\xA9;6\r\n"
                       ";+33600000000;;no ID;\r\n"
                       "40;+33677778888;;twice;\r\n"));
    platform_->answer_open(csv.toStdString());
    bool shown = false;
    platform_->on_modal(*Fimport_stations, [&shown] {
        TFimport_stations& form = *Fimport_stations;
        FormView view(form);
        view.refresh();
        QCOMPARE(view.window()->windowTitle(), QStringLiteral("Import Stations"));
        // The first row is the addition of 41, although 40 stands earlier in the file: that ID is
        // there twice. The PIN 1111 is shown as asterisks.
        QCOMPARE(cell(view, form.StringGrid_preview, 0),
                 QStringLiteral("add ID 41: Phone Number: \"+33655556666\"; PIN code: ****; "
                                "Description: \"été\"; Interval between two GSM switch on: 6 h"));
        QVERIFY(!save_screenshot(view.window(), QStringLiteral("import_stations_dialog")).isEmpty());
        form.Button2Click();
        shown = true;
    });
    Fmain->ImportStations1Click();
    QVERIFY(shown);
    // cleanup removes only the setup, so the test clears away its own file.
    QFile::remove(csv);
}

void tst_FleetDialogs::compareWindow() {
    const QString other = folder + QStringLiteral("/tst_fleet_dialogs_other.xml");
    // A changed copy of the setup with a difference of each sort: station 13 goes from 24 h to 2 h
    // (7200 s), a threshold at station 12 from 5 to 7, station 15 is gone, 16 is new, and a port
    // has another name.
    QByteArray text(fleet);
    text.replace("86400", "7200");
    text.replace("threshold=\"5\"", "threshold=\"7\"");
    text.replace("<STATION id=\"15\" description=\"Weir\"/>", "<STATION id=\"16\" description=\"Spring\"/>");
    text.replace("COM2", "COM5");
    QVERIFY(write(other, text));
    platform_->answer_open(other.toStdString());
    bool shown = false;
    platform_->on_modal(*Fcompare, [this, &shown] {
        TFcompare& form = *Fcompare;
        FormView view(form);
        view.refresh();
        view.window()->show();
        QCOMPARE(view.window()->windowTitle(), QStringLiteral("Differences"));
        QVERIFY(!save_screenshot(view.window(), QStringLiteral("compare_window")).isEmpty());

        // Enter on a station's row opens the station dialog and leaves the window open
        auto* table = qobject_cast<QTableView*>(view.widget(form.StringGrid_differences));
        QVERIFY(table);
        int row = -1;
        // Looks station 13 up by its ID in the first column and stops at the first match, as the
        // row's place depends on the other differences.
        for (int r = 0; r < table->model()->rowCount() && row < 0; ++r)
            if (table->model()->index(r, 0).data().toString() == QStringLiteral("13")) row = r;
        QVERIFY(row >= 0);
        table->setFocus();
        table->setCurrentIndex(table->model()->index(row, 1));
        bool opened = false;
        // Has to be in place before the key is sent, because the station dialog opens while the
        // key is being handled.
        platform_->on_modal(*Fedit, [&opened] {
            opened = true;
            Fedit->Button2Click();
        });
        QTest::keyClick(table, Qt::Key_Return);
        QVERIFY(opened);
        // Still none: Enter opened the station and did not end the differences window as well.
        QCOMPARE(form.modal_result, modal::none);
        form.Button1Click();
        shown = true;
    });
    Fmain->CompareWithFile1Click();
    QVERIFY(shown);
    QFile::remove(other);
}

void tst_FleetDialogs::historyWindows() {
    QTemporaryDir state;
    QVERIFY(state.isValid());
    // The folder of the version store is one setting for the whole program. Pointing it at a
    // temporary folder keeps the test's versions apart from those already kept on the machine.
    version_store_folder() = state.path().toStdString();
    // three saves kept: station 13's interval changed twice, station 16 added then removed
    QByteArray older(fleet), oldest(fleet);
    // Station 13's interval over time: 3600 s in the oldest version, 7200 s in the next, 86400 s
    // in the newest, and 43200 s in the file written below.
    older.replace("86400", "7200");
    oldest.replace("86400", "3600");
    oldest.replace("<STATION id=\"15\" description=\"Weir\"/>",
                   "<STATION id=\"15\" description=\"Weir\"/><STATION id=\"16\" description=\"Spring\"/>");
    std::string error;
    const std::string file = setup_.toStdString();
    // Kept from the oldest to the newest, since the order gives the numbers. The summaries fit the
    // contents: station 16 comes with the first version and goes with the second.
    QVERIFY(
        !keep_version(file, oldest.toStdString(), "added 1 removed 0 changed 0 settings 0", "test", &error));
    QVERIFY(
        !keep_version(file, older.toStdString(), "added 0 removed 1 changed 1 settings 0", "test", &error));
    QVERIFY(!keep_version(file, fleet, "added 0 removed 0 changed 1 settings 0", "test", &error));
    QVERIFY(write(setup_, QByteArray(fleet).replace("86400", "43200")));
    // init opened the setup before it was changed, so it has to be opened again to bring in the
    // 43200 s.
    platform_->answer_open(file);
    Fmain->Open1Click();

    bool shown = false;
    platform_->on_modal(*Fhistory, [this, &shown] {
        TFhistory& form = *Fhistory;
        FormView view(form);
        view.refresh();
        view.window()->show();
        QCOMPARE(view.window()->windowTitle(), QStringLiteral("History"));
        // The newest version is on top, so the third one kept is in the first row.
        QCOMPARE(cell(view, form.StringGrid_versions, 0), QStringLiteral("3"));
        QVERIFY(!save_screenshot(view.window(), QStringLiteral("history_window")).isEmpty());
        // Row 2 of the grid is the second version in the list, below the header and number 3.
        form.StringGrid_versions.select(2, 2);
        // A callback within a callback: the comparison opens and closes inside bt_compareClick,
        // while the history window is still up.
        platform_->on_modal(*Fcompare, [] {
            TFcompare& compare = *Fcompare;
            FormView differences(compare);
            differences.refresh();
            differences.window()->show();
            // isVisible is true only when the window around the button is shown too, hence the
            // show() before it.
            QVERIFY(differences.widget(compare.bt_take_all)->isVisible());
            QVERIFY(
                !save_screenshot(differences.window(), QStringLiteral("compare_window_version")).isEmpty());
            compare.Button1Click();
        });
        form.bt_compareClick();
        form.Button1Click();
        shown = true;
    });
    Fmain->History1Click();
    QVERIFY(shown);

    // The same flag serves the second window, so it has to be cleared first.
    shown = false;
    Fmain->StringGrid_stations.select(2, 2); // station 13
    platform_->on_modal(*Fstation_history, [&shown] {
        TFstation_history& form = *Fstation_history;
        FormView view(form);
        view.refresh();
        view.window()->show();
        // 86400 / 3600 = 24 h, the interval in the newest version kept. The file as opened has 12
        // h.
        QCOMPARE(cell(view, form.StringGrid_changes, 0, 4), QStringLiteral("24 h"));
        QVERIFY(!save_screenshot(view.window(), QStringLiteral("station_history_window")).isEmpty());
        form.Button1Click();
        shown = true;
    });
    Fmain->StationHistory1Click();
    QVERIFY(shown);
    // The temporary folder goes at the end of this function, so the store must not be left
    // pointing at it.
    version_store_folder().clear();
}

QTEST_MAIN(tst_FleetDialogs)
#include "tst_fleet_dialogs.moc"
