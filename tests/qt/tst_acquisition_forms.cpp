// The acquisition sequence dialog and the two extension probe dialogs drawn by the Qt
// front end: screenshots for people to look at, every caption whole, the columns of the
// rows lined up, the display rules reaching the widgets, and the keyboard of a real opening
// (where the focus starts, Return never ending a dialog).
#include "acquisition/wacquisition_sequence.h"
#include "acquisition/sequence.h"
#include "acquisition/wext_analog.h"
#include "acquisition/wext_fluorimeter.h"
#include "lib/lib_xml.h"
#include "qt/form_view.h"
#include "qt/qt_platform.h"
#include "qt_test_support.h"
#include "ui/scripted_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <initializer_list>
#include <string>

namespace {

const char slow_sequence[] =
    "<ACQUISITION_SEQUENCE value=\"0\">"
    "<PROBES_POWER state=\"1\"/>"
    "<ACQ_VBAT channel=\"0\" threshold=\"12.5\"/>"
    "<ACQ header=\"168\" channel=\"9\" port=\"0\" timeout=\"10\" compare=\"ge\" threshold=\"100\"/>"
    "<ACQ header=\"175\" channel=\"15\" port=\"0\" timeout=\"10\"/>"
    "<ACQ header=\"169\" channel=\"0\" port=\"5\" timeout=\"10\" compare=\"lt\" threshold=\"1.5\"/>"
    "<ACQ header=\"144\" channel=\"0\" port=\"6\" timeout=\"10\" compare=\"ge\" threshold=\"25\"/>"
    "<ACQ header=\"18\" channel=\"6\" port=\"6\" timeout=\"10\"/>"
    "<CONDITIONAL_SMS/>"
    "<CONDITIONAL_ACTION port=\"0\" and=\"7\" or=\"1\"/>"
    "<PROBES_POWER state=\"0\"/>"
    "</ACQUISITION_SEQUENCE>";

// loads the sequence into a dialog's working copy
void load_sequence(TiXmlElement* working_copy, const char* text) {
    myXMLdocument document(nullptr);
    TiXmlElement* root = document.load_text(text, std::char_traits<char>::length(text), "sequence.xml");
    QVERIFY(root);
    xml_clear(working_copy);
    xml_copy_into(working_copy, root);
}

// every caption shown by the window has the room it needs
void expect_captions_whole(QWidget* window) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
    }
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        if (!list->isVisible()) continue;
        QVERIFY2(list->width() >= list->sizeHint().width(), qPrintable(list->objectName()));
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (!group->isVisible()) continue;
        const int title = group->fontMetrics().horizontalAdvance(group->title());
        QVERIFY2(group->width() > title, qPrintable(group->objectName()));
    }
}

// the widgets start at the same x in the window
void expect_same_column(FormView& view, std::initializer_list<const Control*> controls) {
    const QWidget* first = view.widget(**controls.begin());
    QVERIFY(first);
    const int x = first->mapTo(view.window(), QPoint(0, 0)).x();
    for (const Control* control : controls) {
        const QWidget* widget = view.widget(*control);
        QVERIFY2(widget && widget->isVisible(), control->name.c_str());
        QCOMPARE(widget->mapTo(view.window(), QPoint(0, 0)).x(), x);
    }
}

} // namespace

class tst_AcquisitionForms : public QObject {
    Q_OBJECT
private slots:
    void slowSequenceDialog();
    void healthSequenceDialog();
    void analogProbesDialog();
    void fluorimeterProbeDialog();
    void clickRunsTheDisplayRules();
    void nestedDialogsOnRealWindows();
    void returnNeverEndsTheDialog_data();
    void returnNeverEndsTheDialog();

private:
    ScriptedPlatform platform_;
};

void tst_AcquisitionForms::slowSequenceDialog() {
    TFacquisition_sequence form(platform_);
    form.caption = "Slow sequence";
    form.show_thresholds = true;
    load_sequence(form.working_copy, slow_sequence);
    form.load_controls();
    FormView view(form);
    view.window()->show();

    QVERIFY(save_screenshot(view.window(), QStringLiteral("acquisition_sequence_slow")).size() > 0);
    expect_captions_whole(view.window());
    expect_same_column(view, {&form.cb_vbat, &form.cb_163, &form.cb_144, &form.cb_168, &form.cb_175});
    expect_same_column(view, {&form.cb_vbat_eol, &form.cbb_168, &form.cbb_171, &form.cbb_173, &form.cbb_175});
    expect_same_column(view,
                       {&form.ed_vbat_threshold, &form.ed_168, &form.ed_171, &form.ed_173, &form.ed_175});
    expect_same_column(view, {&form.lb_vbat, &form.lb_168, &form.lb_171, &form.lb_173, &form.lb_175});
    expect_same_column(view, {&form.lb_s3, &form.cbb_s_o3, &form.cbb_s2_o3});
    expect_same_column(view, {&form.lb_s0, &form.cbb_s_o0, &form.cbb_s2_o0});
    QVERIFY(!view.widget(form.cbb_163)->isVisible());
    QCOMPARE(qobject_cast<QLineEdit*>(view.widget(form.ed_168))->text(), QStringLiteral("100"));
    QVERIFY(view.widget(form.ed_168)->isEnabled());
    QVERIFY(!view.widget(form.ed_175)->isEnabled());
    QCOMPARE(qobject_cast<QComboBox*>(view.widget(form.cbb_s_o3))->currentText(), QStringLiteral("Force 0"));
    QVERIFY(!view.widget(form.cbb_s2_o3)->isEnabled());
    QCOMPARE(qobject_cast<QGroupBox*>(view.widget(form.gb_actions))->title(),
             QStringLiteral("Conditional actions"));
}

void tst_AcquisitionForms::healthSequenceDialog() {
    TFacquisition_sequence form(platform_);
    form.caption = "Health sequence";
    form.show_thresholds = true;
    load_sequence(form.working_copy, slow_sequence);
    form.load_controls();
    FormView view(form);
    view.window()->show();
    const int width_with_thresholds = view.window()->width();
    const int height_with_thresholds = view.window()->height();

    // the dialog is reused: hidden after a slow sequence, shown again for the health one
    view.window()->hide();
    form.show_thresholds = false;
    form.setup_display_conditions();
    view.refresh();
    view.window()->show();
    QVERIFY(save_screenshot(view.window(), QStringLiteral("acquisition_sequence_health")).size() > 0);
    expect_captions_whole(view.window());
    for (const Control* hidden :
         std::initializer_list<const Control*>{&form.gb_actions, &form.cb_vbat_eol, &form.ed_vbat_threshold,
                                               &form.lb_vbat, &form.cbb_168, &form.ed_175}) {
        QVERIFY2(view.widget(*hidden)->isHidden(), hidden->name.c_str());
    }
    QVERIFY(view.widget(form.bt_analog_slow)->isVisible());
    // it shrinks to what is left, with no empty space where the hidden controls were
    QVERIFY(view.window()->width() < width_with_thresholds);
    QVERIFY(view.window()->height() < height_with_thresholds);
    QCOMPARE(view.window()->size(), view.window()->sizeHint());
}

void tst_AcquisitionForms::analogProbesDialog() {
    TFext_analog form(platform_);
    form.caption = "Slow sequence - Analog Probes setup";
    load_sequence(form.working_copy, slow_sequence);
    form.load_controls();
    FormView view(form);
    view.window()->show();

    QVERIFY(save_screenshot(view.window(), QStringLiteral("extension_analog_probes")).size() > 0);
    QCOMPARE(view.window()->windowTitle(), QStringLiteral("Slow sequence - Analog Probes setup"));
    expect_captions_whole(view.window());
    expect_same_column(
        view, {&form.cbb_s_0, &form.cbb_s_1, &form.cbb_s_2, &form.cbb_s_3, &form.cbb_s_4, &form.cbb_s_5});
    expect_same_column(view, {&form.ed_s_0, &form.ed_s_1, &form.ed_s_5});
    expect_same_column(view, {&form.lb_169, &form.lb_176, &form.lb_162});
    QVERIFY(qobject_cast<QCheckBox*>(view.widget(form.cb_s_0))->isChecked());
    QCOMPARE(qobject_cast<QComboBox*>(view.widget(form.cbb_s_0))->currentText(),
             QStringLiteral("< Less Than"));
}

void tst_AcquisitionForms::fluorimeterProbeDialog() {
    TFext form(platform_);
    form.caption = "Slow sequence - Fluorimeter Probe setup";
    load_sequence(form.working_copy, slow_sequence);
    form.load_controls();
    FormView view(form);
    view.window()->show();

    QVERIFY(save_screenshot(view.window(), QStringLiteral("extension_fluorimeter_probe")).size() > 0);
    expect_captions_whole(view.window());
    expect_same_column(view, {&form.cb_s_0, &form.cb_s_5, &form.cb_s_8, &form.cb_s_9});
    expect_same_column(view, {&form.cbb_s_0, &form.cbb_s_4, &form.cbb_s_9});
    expect_same_column(view, {&form.lb_144, &form.lb_148, &form.lb_22});
    QCOMPARE(qobject_cast<QLabel*>(view.widget(form.lb_144))->text(),
             QStringLiteral("[") + QChar(0xB0) + "C]");
    QCOMPARE(qobject_cast<QGroupBox*>(view.widget(form.gb_probes))->title(), QStringLiteral("Fluorimeter"));
    QVERIFY(qobject_cast<QCheckBox*>(view.widget(form.cb_s_6))->isChecked());
}

void tst_AcquisitionForms::clickRunsTheDisplayRules() {
    TFacquisition_sequence form(platform_);
    form.show_thresholds = true;
    load_sequence(form.working_copy, slow_sequence);
    form.load_controls();
    FormView view(form);
    view.window()->show();
    QWidget* field = view.widget(form.ed_vbat_threshold);
    QVERIFY(field->isEnabled());
    QTest::mouseClick(view.widget(form.cb_vbat_eol), Qt::LeftButton);
    QVERIFY(!form.cb_vbat_eol.checked);
    QVERIFY(!field->isEnabled());
    QTest::mouseClick(view.widget(form.cb_s2_out), Qt::LeftButton);
    QVERIFY(view.widget(form.cbb_s2_o1)->isEnabled());
}

void tst_AcquisitionForms::nestedDialogsOnRealWindows() {
    QtPlatform platform;
    TFext_analog analog(platform);
    TFacquisition_sequence form(platform);
    Fext_analog = &analog;
    myXMLdocument document(nullptr);
    TiXmlElement* sequence = document.load_text(slow_sequence, sizeof slow_sequence - 1, "sequence.xml");
    QVERIFY(sequence);

    QString analog_title;
    on_next_modal([&](QWidget* window) {
        // the analog probes dialog opens over the sequence dialog; its row 5 is checked there
        on_next_modal([&](QWidget* nested) {
            analog_title = nested->windowTitle();
            QTest::mouseClick(nested->findChild<QCheckBox*>(QStringLiteral("cb_s_5")), Qt::LeftButton);
            QTest::mouseClick(nested->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        });
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("bt_analog_slow")), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    form.edit_acquisition_sequence(sequence, true, "Slow sequence");
    Fext_analog = nullptr;

    QCOMPARE(analog_title, QStringLiteral("Slow sequence - Analog Probes setup"));
    QVERIFY(find_acq_entry(sequence, 162, 7, 5));
    QCOMPARE(xml_attr_int(xml_child(sequence, "PROBES_POWER"), "state"), 13);
}

void tst_AcquisitionForms::returnNeverEndsTheDialog_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("first"); // the control that has the focus at the opening
    QTest::addColumn<QString>("row");   // an unchecked row's check box, checked, then Return
    QTest::addColumn<QString>("field"); // an enabled threshold field, typed in, then Return
    // the sequence dialog opens on its first row, not on the extension buttons below
    QTest::newRow("acquisition sequence") << "sequence"
                                          << "cb_vbat"
                                          << "cb_171"
                                          << "ed_168";
    QTest::newRow("analog probes") << "analog"
                                   << "cb_s_0"
                                   << "cb_s_1"
                                   << "ed_s_0";
    QTest::newRow("fluorimeter probe") << "fluorimeter"
                                       << "cb_s_0"
                                       << "cb_s_9"
                                       << "ed_s_0";
}

void tst_AcquisitionForms::returnNeverEndsTheDialog() {
    QFETCH(QString, dialog);
    QFETCH(QString, first);
    QFETCH(QString, row);
    QFETCH(QString, field);
    QtPlatform platform;
    TFacquisition_sequence sequence_form(platform);
    TFext_analog analog(platform);
    TFext fluorimeter(platform);
    myXMLdocument document(nullptr);
    TiXmlElement* sequence = document.load_text(slow_sequence, sizeof slow_sequence - 1, "sequence.xml");
    QVERIFY(sequence);
    const std::string before = document.text();

    // each opening of the reused dialog starts at the same control, whatever was focused last
    for (int opening = 1; opening <= 2; ++opening) {
        QString focused, default_buttons;
        bool open_after_return = false;
        on_next_modal([&](QWidget* window) {
            QVERIFY(QTest::qWaitForWindowActive(window));
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                if (button->isDefault()) default_buttons += button->objectName();
            }
            auto* box = window->findChild<QCheckBox*>(row);
            QTest::mouseClick(box, Qt::LeftButton);
            QVERIFY(box->isChecked());
            QTest::keyClick(box, Qt::Key_Return);
            auto* threshold = window->findChild<QLineEdit*>(field);
            threshold->setFocus();
            QTest::keyClicks(threshold, "7");
            QTest::keyClick(threshold, Qt::Key_Return);
            QTest::keyClick(threshold, Qt::Key_Enter);
            open_after_return = window->isVisible();
            // the focus is left on Cancel for the next opening
            auto* cancel = window->findChild<QPushButton*>(QStringLiteral("Button2"));
            cancel->setFocus();
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        if (dialog == "sequence") {
            sequence_form.edit_acquisition_sequence(sequence, true, "Slow sequence");
        } else if (dialog == "analog") {
            analog.edit_analog_probes(sequence, 5, true, "Slow sequence - Analog Probes setup");
        } else {
            fluorimeter.edit_fluorimeter_probe(sequence, 6, true, "Slow sequence - Fluorimeter Probe setup");
        }
        QCOMPARE(focused, first);
        QCOMPARE(default_buttons, QString());
        QVERIFY(open_after_return);
        QCOMPARE(document.text(), before);
    }
}

QTEST_MAIN(tst_AcquisitionForms)
#include "tst_acquisition_forms.moc"
