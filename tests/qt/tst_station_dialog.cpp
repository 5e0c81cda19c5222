// The station dialog and the default PIN dialog as drawn: a screenshot of every tab for
// people to look at, the timing diagram following the fields as they are typed, and the
// private settings file that keeps the default PIN (written under the build tree only).
#include "app/application.h"
#include "app/station_estimate.h"
#include "app/wmain.h"
#include "lib/lib_locale.h"
#include "lib/lib_xml.h"
#include "qt/form_view.h"
#include "qt/qt_platform.h"
#include "qt/settings.h"
#include "qt_test_support.h"
#include "station/station.h"
#include "station/wdefault_pin.h"
#include "station/wedit_dorvi1f.h"
#include "ui/scripted_platform.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QtTest>

namespace {

// the dialog filled from a new station, as edit_station fills it before showing
void load_new_station(TFedit& form) {
    // The order counts: the working copy is emptied first, completed to a whole station next, and
    // only then shown in the controls.
    xml_clear(form.working_copy);
    form.parts = complete_station(form.working_copy);
    form.load_controls();
}

// Widgets carry the names of their controls, so a control is looked up by the name it has in the
// form. A wrong name or a wrong widget type gives null, not an error.
template <typename T> T* find(FormView& view, const char* name) {
    return view.window()->findChild<T*>(QString::fromLatin1(name));
}

// Renders the widget that the view made for the control, so two pictures can be compared pixel by
// pixel.
QImage picture_of(FormView& view, const Control& image) {
    return view.widget(image)->grab().toImage();
}

// the settings file of these tests lives under the build tree, never in the user's folder
const QString settings_dir = test_output_folder() + QStringLiteral("/station_dialog_settings");

} // namespace

// Most tests build a form on platform_, wrap it in a FormView and follow one path: a value in the
// model reaches the widget, and a key or click in the widget reaches the model. The last two need
// real modal windows, so they make a QtPlatform and the whole application instead.
class tst_StationDialog : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void screenshotsOfEveryTab_data();
    void screenshotsOfEveryTab();
    void ampersandShowsOnce();
    void gsmCallEnablesThePhoneField();
    void phoneCaptionTakesTwoWholeLines();
    void fieldsShowTheirTooltips();
    void pinFieldsShowOneAsteriskPerCharacter_data();
    void pinFieldsShowOneAsteriskPerCharacter();
    void timingDiagramFollowsTheFields();
    void batteryEstimateFollowsTheFields();
    void defaultPinDialogScreenshot();
    void settingsFileIsPrivateAndKeepsThePin();
    void addFromTheMainWindow_data();
    void addFromTheMainWindow();
    void opensOnTheFieldOfAFinding();

private:
    ScriptedPlatform platform_;
};

// QtTest calls this after each test function and data row, also after a failed one. The default
// PIN setting is shared by the whole process, so without the reset a test would start with the PIN
// that an earlier one left.
void tst_StationDialog::cleanup() {
    set_default_pin_setting(factory_default_pin);
    QDir(settings_dir).removeRecursively();
}

void tst_StationDialog::screenshotsOfEveryTab_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("general") << 0 << QStringLiteral("station_dialog_general");
    QTest::newRow("gsm timing") << 1 << QStringLiteral("station_dialog_gsm_timing");
    QTest::newRow("acquisitions") << 2 << QStringLiteral("station_dialog_acquisitions");
}

void tst_StationDialog::screenshotsOfEveryTab() {
    QFETCH(int, page);
    QFETCH(QString, name);
    TFedit form(platform_);
    // The form calls the estimate through this hook, so it is set before the station is loaded and
    // the picture includes the battery figures.
    form.show_estimate = show_station_estimate;
    load_new_station(form);
    form.PageControl1.active_page = page;
    FormView view(form);
    view.refresh();
    QCOMPARE(view.window()->windowTitle(), QStringLiteral("Station configuration Editor"));
    // The page was chosen in the model only; this checks that the tab widget followed, as
    // otherwise the screenshot would show the wrong tab under the right name.
    QCOMPARE(find<QTabWidget>(view, "PageControl1")->currentIndex(), page);
    QVERIFY(!save_screenshot(view.window(), name).isEmpty());
}

void tst_StationDialog::ampersandShowsOnce() {
    TFedit form(platform_);
    FormView view(form);
    // the group's title is mnemonic markup: the doubled ampersand is drawn as one
    QCOMPARE(find<QGroupBox>(view, "gb_identification")->title(),
             QStringLiteral("Identification && Communication"));
}

void tst_StationDialog::gsmCallEnablesThePhoneField() {
    TFedit form(platform_);
    load_new_station(form);
    FormView view(form);
    // The phone field is on the GSM page. That page has to be in front and the window shown, so
    // that the click lands on a check box that is really there.
    form.PageControl1.active_page = 1;
    view.refresh();
    view.window()->show();
    auto* phone = find<QLineEdit>(view, "ed_phone_number");
    QVERIFY(!phone->isEnabled());
    QTest::mouseClick(find<QCheckBox>(view, "cb_gsm_call"), Qt::LeftButton);
    // One click has to travel the whole way: from the widget into the model, through the form's
    // own rules, and back to the phone field, without a refresh by the test.
    QVERIFY(form.cb_gsm_call.checked);
    QVERIFY(phone->isEnabled());
}

void tst_StationDialog::phoneCaptionTakesTwoWholeLines() {
    TFedit form(platform_);
    load_new_station(form);
    form.PageControl1.active_page = 1;
    FormView view(form);
    view.window()->show();
    auto* caption = find<QLabel>(view, "lb_phone_number");
    const QFontMetrics metrics(caption->font());
    // Wraps the text at the width the caption really has. The height of 1 << 20 pixels is as good
    // as unlimited, so the result is the height the text needs and not the space it was given.
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, caption->width(), 1 << 20), Qt::TextWordWrap, caption->text());
    QCOMPARE(wrapped.height(), 2 * metrics.lineSpacing());
    // The check above counts the lines, this one makes sure that the label is tall enough to show
    // both of them uncut.
    QVERIFY(caption->height() >= caption->heightForWidth(caption->width()));
    // the field and the check box beside it keep their own sizes
    QVERIFY(find<QLineEdit>(view, "ed_phone_number")->width() >= 140);
    QVERIFY(find<QCheckBox>(view, "cb_gsm_call")->width() >=
            find<QCheckBox>(view, "cb_gsm_call")->sizeHint().width());
}

void tst_StationDialog::fieldsShowTheirTooltips() {
    TFedit form(platform_);
    FormView view(form);
    // what the field does, its unit and its values, from the field table
    const QString interval = find<QLineEdit>(view, "ed_gsm_interval")->toolTip();
    QVERIFY(interval.startsWith(QStringLiteral("Time from one switch-on of the station's GSM to the next.")));
    QVERIFY(interval.contains(QStringLiteral("Unit: hours.")));
    QVERIFY(find<QCheckBox>(view, "cb_gsm_call")->toolTip().contains(QStringLiteral("Values: on or off.")));
    // captions explain themselves: no tool tip
    QCOMPARE(find<QLabel>(view, "lb_gsm_interval")->toolTip(), QString());
}

void tst_StationDialog::pinFieldsShowOneAsteriskPerCharacter_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QByteArray>("pin"); // the bytes the model holds
    QTest::addColumn<QString>("shown");
    QTest::newRow("station, empty") << "station" << QByteArray() << "";
    QTest::newRow("station, four digits") << "station" << QByteArray("1234") << "****";
    // The last byte is a letter in Latin-1 but not valid UTF-8 on its own. Three bytes have to be
    // shown as three asterisks.
    QTest::newRow("default PIN, Latin-1 letter") << "default PIN" << QByteArray("12\xE9") << "***";
}

void tst_StationDialog::pinFieldsShowOneAsteriskPerCharacter() {
    QFETCH(QString, dialog);
    QFETCH(QByteArray, pin);
    QFETCH(QString, shown);
    TFedit station(platform_);
    TFdefault_pin default_pin(platform_);
    const bool in_station = dialog == "station";
    // The two dialogs are different types, so one side is cast to their common base; the
    // conditional then yields a reference to a Form and copies nothing.
    Form& form = in_station ? static_cast<Form&>(station) : default_pin;
    Edit& model = in_station ? station.ed_pin : default_pin.ed_pin;
    model.text = pin.toStdString();
    station.ed_ID.text = "12";
    FormView view(form);
    view.window()->show();
    auto* field = find<QLineEdit>(view, "ed_pin");
    // displayText gives what is drawn, asterisks included, whereas text would give the PIN itself.
    QCOMPARE(field->displayText(), shown);

    // what is typed is masked too, and reaches the model as typed
    field->setFocus();
    // Moves the cursor to the end without selecting, so the two digits are appended. Typed over a
    // selection they would replace the PIN, and the expected shown + "**" would not hold.
    field->end(false);
    QTest::keyClicks(field, "05");
    QCOMPARE(field->displayText(), shown + "**");
    QCOMPARE(model.text, pin.toStdString() + "05");
    if (in_station) {
        // the other fields show what they hold
        QCOMPARE(find<QLineEdit>(view, "ed_ID")->displayText(), QStringLiteral("12"));
        QVERIFY(!save_screenshot(view.window(), QStringLiteral("station_dialog_pin_masked")).isEmpty());
    }
}

void tst_StationDialog::timingDiagramFollowsTheFields() {
    TFedit form(platform_);
    load_new_station(form);
    form.PageControl1.active_page = 1;
    FormView view(form);
    view.window()->show();
    // The picture for a new station's values, kept to compare with the one after typing.
    const QImage daily = picture_of(view, form.Image1);

    auto* duration = find<QLineEdit>(view, "ed_gsm_duration");
    // With everything selected the typed digits replace the old value instead of being added to
    // it.
    duration->selectAll();
    QTest::keyClicks(duration, "600");
    QCOMPARE(form.ed_gsm_duration.text, std::string("600"));
    const QImage longer = picture_of(view, form.Image1);
    QVERIFY(longer != daily);

    // extreme values are drawn within the picture, without a fault
    for (const char* hours : {"0", "-5", "2147483647", "abc"}) {
        form.ed_gsm_interval.text = hours;
        // A text assigned in the model raises no edit event, unlike typed keys, so the form's
        // rules and the view are brought up to date by hand.
        form.setup_display_conditions();
        view.refresh();
        QVERIFY(!picture_of(view, form.Image1).isNull());
    }
    form.ed_gsm_interval.text = "1";
    form.ed_gsm_duration.text = "1000000";
    form.setup_display_conditions();
    view.refresh();
    QVERIFY(
        !save_screenshot(view.window(), QStringLiteral("station_dialog_gsm_timing_long_pulse")).isEmpty());
}

// the estimate changes with each key typed and warns below the service interval, OK still
// allowed
void tst_StationDialog::batteryEstimateFollowsTheFields() {
    TFedit form(platform_);
    form.show_estimate = show_station_estimate;
    load_new_station(form);
    form.PageControl1.active_page = 1;
    FormView view(form);
    view.refresh();
    auto* summary = find<QLabel>(view, "lb_budget");
    auto* warning = find<QLabel>(view, "lb_budget_warning");
    // The figures hang together: 1.46 mA over 24 hours is about 35.0 mAh a day, and 10 hours of
    // GSM a month at one switch-on a day is about 20 minutes each.
    QVERIFY(summary->text().startsWith(QStringLiteral("Battery about 274 days\n")));
    QVERIFY(summary->text().contains(QStringLiteral("Average 1.46 mA, 35.0 mAh a day\nGSM on 10 h a month, "
                                                    "1 switch-on a day\n")));
    // The window is never shown here, so isVisible would be false for every widget. isVisibleTo
    // tells whether the label would appear along with its window.
    QVERIFY(!warning->isVisibleTo(view.window()));
    QCOMPARE(form.img_budget.share_names.front(), std::string("GSM on"));
    // the figures as the user's language writes numbers
    set_user_decimal_separator(',');
    show_station_estimate(form);
    view.refresh();
    // The separator holds for the whole process. It goes back before the check, because a failing
    // QVERIFY2 returns at once and would leave the comma to the tests that follow.
    set_user_decimal_separator('.');
    QVERIFY2(summary->text().contains(QStringLiteral("Average 1,46 mA, 35,0 mAh a day")),
             qPrintable(summary->text()));

    auto* interval = find<QLineEdit>(view, "ed_gsm_interval");
    interval->selectAll();
    // From 24 to 6 hours means four switch-ons a day instead of one. The estimate falls from 274
    // to 100 days, under the 180 of the service interval, so the warning appears.
    QTest::keyClicks(interval, "6");
    QVERIFY(summary->text().startsWith(QStringLiteral("Battery about 100 days\n")));
    QVERIFY(warning->isVisibleTo(view.window()));
    QCOMPARE(warning->text(),
             QStringLiteral("Battery about 100 days, below the service interval of 180 days. "
                            "GSM every 24 h instead of 6 h: 274 days"));
    QVERIFY(form.Button1.enabled);
    QVERIFY(!save_screenshot(view.window(), QStringLiteral("station_dialog_battery_warning")).isEmpty());

    // a value it cannot tell from says why, and the bar goes
    interval->selectAll();
    QTest::keyClicks(interval, "0");
    QCOMPARE(summary->text(),
             QStringLiteral("cannot tell: Interval between two GSM switch on 0 h is not above 0"));
    QVERIFY(!find<QWidget>(view, "img_budget")->isVisibleTo(view.window()));
    QVERIFY(!warning->isVisibleTo(view.window()));
}

void tst_StationDialog::defaultPinDialogScreenshot() {
    TFdefault_pin form(platform_);
    form.ed_pin.text = default_pin_setting();
    FormView view(form);
    QCOMPARE(view.window()->windowTitle(), QStringLiteral("Default PIN code"));
    // Password mode is what turns the characters into asterisks; the screenshot below is meant to
    // show it.
    QCOMPARE(find<QLineEdit>(view, "ed_pin")->echoMode(), QLineEdit::Password);
    QVERIFY(!save_screenshot(view.window(), QStringLiteral("default_pin_dialog")).isEmpty());
}

void tst_StationDialog::settingsFileIsPrivateAndKeepsThePin() {
    const QString file = settings_dir + QStringLiteral("/nested/settings.ini");
    // All rights of group and others in one mask. A file or folder counts as private when its
    // permissions have no bit in common with it.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    // A missing file is reported, yet leaves the setting alone. The value expected next is the one
    // that cleanup puts back.
    QVERIFY(load_default_pin(file)); // no file yet: the setting stays
    QCOMPARE(default_pin_setting(), std::string("6093"));

    QVERIFY(!save_default_pin(file, "4711"));
    QCOMPARE(QFileInfo(file).permissions() & others, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(QFileInfo(file).absolutePath()).permissions() & others, QFileDevice::Permissions());

    // A different value in memory first, so that the saved PIN can only come from the file when it
    // is loaded again.
    set_default_pin_setting("0000");
    QVERIFY(!load_default_pin(file));
    QCOMPARE(default_pin_setting(), std::string("4711"));

    // a file that others could read is made private at the next save
    QVERIFY(QFile::setPermissions(file,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    // The length is given explicitly and the last byte is not valid UTF-8 alone, so the save and
    // load below have to carry raw bytes and not decoded text.
    QVERIFY(!save_default_pin(file, std::string("12\xE9", 3)));
    QCOMPARE(QFileInfo(file).permissions() & others, QFileDevice::Permissions());
    QVERIFY(!load_default_pin(file));
    QCOMPARE(default_pin_setting(), std::string("12\xE9", 3));
}

void tst_StationDialog::addFromTheMainWindow_data() {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("added");
    QTest::newRow("OK") << QStringLiteral("Button1") << true;
    QTest::newRow("Cancel") << QStringLiteral("Button2") << false;
    // No button name stands for the Escape key.
    QTest::newRow("Escape") << QString() << false;
}

void tst_StationDialog::addFromTheMainWindow() {
    QFETCH(QString, ending);
    QFETCH(bool, added);
    QtPlatform platform;
    Application app(platform);
    platform.show(*Fmain);
    // The whole text of the document is kept, so a cancelled dialog can be shown to leave no
    // trace, not even an empty station.
    const std::string before = Fmain->document->text();
    Fedit->PageControl1.active_page = 2; // where an earlier opening was left

    int shown_page = -1;
    // Armed before Button5Click, which does not return until the dialog is closed. The page is
    // read first, before any typing.
    on_next_modal([&](QWidget* window) {
        shown_page = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex();
        auto* description = window->findChild<QLineEdit*>(QStringLiteral("ed_description"));
        description->selectAll();
        QTest::keyClicks(description, "Dam");
        if (ending.isEmpty()) {
            QTest::keyClick(description, Qt::Key_Escape);
        } else {
            QTest::mouseClick(window->findChild<QPushButton*>(ending), Qt::LeftButton);
        }
    });
    Fmain->Button5Click();

    QCOMPARE(shown_page, 0);
    QCOMPARE(Fmain->modified, added);
    // The grid's first row is its heading, so one station makes two rows and none makes one. The
    // new station is therefore found at row 1.
    QCOMPARE(Fmain->StringGrid_stations.row_count, added ? 2 : 1);
    if (added) {
        QCOMPARE(Fmain->StringGrid_stations.cell(station_list_view::description_column, 1),
                 std::string("Dam"));
    } else {
        QCOMPARE(Fmain->document->text(), before);
    }
}

// "Open Station" on a finding opens the dialog with the focus in the field the finding is
// about, or, while that field is disabled, on the control that enables it
void tst_StationDialog::opensOnTheFieldOfAFinding() {
    QtPlatform platform;
    Application app(platform);
    platform.show(*Fmain);
    // The dialog is accepted as it opens, just to have one station in the list that can be opened
    // again below.
    on_next_modal([](QWidget* window) {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    Fmain->Button5Click();
    QCOMPARE(Fmain->StringGrid_stations.row_count, 2);
    // The second row is the redirected case: a new station has calling switched off, which
    // disables the phone field, so the focus has to go to the check box instead.
    struct {
        const char* label;
        Control* field;
        const char* focused;
    } const rows[] = {
        {"a field that is enabled", &Fedit->ed_gsm_duration, "ed_gsm_duration"},
        {"the number to call, GSM_CALL off", &Fedit->ed_phone_number, "cb_gsm_call"},
    };
    for (const auto& row : rows) {
        QString focused;
        int page = -1;
        on_next_modal([&](QWidget* window) {
            page = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex();
            // The window's own focus widget is asked for, because it is known even when the window
            // is not the active one on the screen.
            if (QWidget* focus = window->focusWidget()) focused = focus->objectName();
            // Escape leaves the station unchanged, so the second row starts from the same state as
            // the first.
            QTest::keyClick(window, Qt::Key_Escape);
        });
        // The request holds for the next opening, so it is made before Button7Click opens the
        // selected station. Both fields lie on page 1, which is checked along with the focus.
        Fedit->open_next_on(1, row.field);
        Fmain->StringGrid_stations.select(1, 1);
        Fmain->Button7Click();
        QVERIFY2(page == 1, row.label);
        QVERIFY2(focused == QLatin1String(row.focused),
                 qPrintable(QLatin1String(row.label) + QStringLiteral(": ") + focused));
    }
}

QTEST_MAIN(tst_StationDialog)
#include "tst_station_dialog.moc"
