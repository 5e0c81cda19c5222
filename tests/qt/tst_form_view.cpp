// The generic form renderer: widgets drawn from control models, user changes written back
// and handed to the handlers, keys, closing, and the shape of the drawn window.
#include "qt/form_view.h"
#include "qt_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <stdexcept>

namespace {

// a dialog with one of every kind of control, laid out the way the program's dialogs are
struct SampleForm : Form {
    // The text given to each control becomes the object name of its widget, which is how the tests
    // find it in the window.
    PageControl PageControl1{"PageControl1"};
    GroupBox gb_identity{"gb_identity"};
    Label lb_id{"lb_id"};
    Edit ed_ID{"ed_ID"};
    Label lb_id_hint{"lb_id_hint"};
    Edit ed_pin{"ed_pin"};
    CheckBox cb_gsm_call{"cb_gsm_call"};
    ComboBox cbb_choice{"cbb_choice"};
    Button bt_change{"bt_change"};
    StringGrid grid{"grid"};
    Button Button1{"Button1"};
    Button Button2{"Button2"};

    // What the handlers saw, in the order they ran; an empty list shows that no logging handler
    // was called.
    std::vector<std::string> calls;

    // Fills in the contents, then the layout, then the handlers. The handlers hold this, so a form
    // has to stay where it was built; copying or moving it would leave them working on the old
    // one.
    SampleForm() : Form("Fsample") {
        caption = "Sample settings";
        PageControl1.tabs = {"General", "List"};
        gb_identity.caption = "Identification && Communication";
        gb_identity.color = 0xE3DFD9;
        lb_id.caption = "Station ID";
        lb_id_hint.caption = "Unique number to identify the station";
        lb_id_hint.italic = true;
        ed_ID.text = "42";
        ed_pin.text = "6093";
        ed_pin.masked = true;
        cb_gsm_call.caption = "GSM_CALL";
        cbb_choice.items = {"No threshold", ">= Greater Or Equal", "< Less Than"};
        cbb_choice.item_index = 1;
        bt_change.caption = "Change";
        Button1.caption = "OK";
        Button1.is_default = true;
        Button2.caption = "Cancel";
        grid.set_col_count(2);
        grid.col_widths = {50, 120};
        // Four rows with the header, so the drawn table has three.
        grid.set_row_count(4);
        grid.set_cell(0, 0, "ID");
        grid.set_cell(1, 0, "Description");
        // Rows 1 to 3 get the IDs 10, 20 and 30; their descriptions stay empty.
        for (int row = 1; row < 4; ++row)
            grid.set_cell(0, row, std::to_string(row * 10));
        // Makes row 0 the header. From here on grid row n is row n - 1 of the drawn table.
        grid.fixed_rows = 1;
        grid.multi_select = true;

        // Row and column come first and count within the parent; a null parent stands for the
        // window itself.
        place(PageControl1, nullptr, 0, 0);
        place(gb_identity, &PageControl1, 0, 0, 1, 0);
        place(lb_id, &gb_identity, 0, 0);
        place(ed_ID, &gb_identity, 0, 1);
        place(lb_id_hint, &gb_identity, 0, 2);
        place(ed_pin, &gb_identity, 1, 1);
        place(cb_gsm_call, &gb_identity, 1, 2);
        place(cbb_choice, &gb_identity, 2, 1);
        place(bt_change, &gb_identity, 3, 0);
        // The last number is the page: the grid is on page 1, the group box above on page 0. Tests
        // that click in the grid have to bring that page to the front first.
        place(grid, &PageControl1, 0, 0, 1, 1);
        place(Button1, nullptr, 1, 0);
        place(Button2, nullptr, 1, 1);

        Button1.on_click = [this] { end_modal(modal::ok); };
        Button2.on_click = [this] { end_modal(modal::cancel); };
        // The view has stored the new text in the model by the time this runs, so the log shows
        // what was typed.
        ed_ID.on_change = [this] { calls.push_back("change " + ed_ID.text); };
        cb_gsm_call.on_click = [this] {
            calls.push_back("click");
            ed_pin.enabled = cb_gsm_call.checked; // as a form's display rules do
        };
        cbb_choice.on_change = [this] { calls.push_back("choice " + std::to_string(cbb_choice.item_index)); };
        PageControl1.on_change = [this] {
            calls.push_back("page " + std::to_string(PageControl1.active_page));
        };
        grid.on_double_click = [this] {
            calls.push_back("double click " + std::to_string(grid.selection_top()));
        };
        // Changes only the model and logs nothing. Anything found in calls after this click would
        // come from the view reporting a change that the user did not make.
        bt_change.on_click = [this] {
            lb_id.caption = "Station number";
            cb_gsm_call.enabled = false;
            ed_pin.visible = false;
            cbb_choice.items = {"Force 1", "Force 0", "Keep"};
            cbb_choice.item_index = 2;
            grid.set_row_count(2);
            PageControl1.active_page = 1;
        };
    }
};

// types characters that have no key of their own, as an input method delivers them
void type_text(QWidget* widget, const QString& text) {
    // One key press for each QChar, without a release. A character that needs two of them would
    // arrive as two halves; those used here fit in one. sendEvent returns after the widget has
    // handled the event, so the result can be checked at once.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Gives a null pointer when the name is unknown or belongs to a widget of another type, so the
// type asked for is tested along with the name.
template <typename T> T* find(FormView& view, const char* name) {
    return view.window()->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

// There is no common setup: each test builds its own form and, after it, the view. This order
// matters, since the view refers to the form and has to be destroyed before it. Models changed
// before the view is made test the first drawing; those changed later need either a handler run by
// the view or a call of refresh() to show.
class tst_FormView : public QObject {
    Q_OBJECT
private slots:
    void drawsEveryControlFromItsModel();
    void showsWhatAHandlerChanged();
    void userChangesReachModelAndHandlers();
    void keyCodes_data();
    void keyCodes();
    void keyPreviewSeesKeysBeforeTheControl();
    void endingAModalDialog_data();
    void endingAModalDialog();
    void escapeIsTheFormsToDecide();
    void latin1EditKeepsItsBytes();
    void gridSelectionBothWays();
    void exceptionInHandlerIsShownAndProgramGoesOn();
    void mainWindowMenuAndClose();
    void hiddenControlsTakeNoSpace();
    void resizableDialogKeepsTheUsersSize();
    void keyboardOrderFollowsTheForm();
};

void tst_FormView::drawsEveryControlFromItsModel() {
    SampleForm form;
    FormView view(form);
    // A form without a menu becomes a dialog; mainWindowMenuAndClose has one with a menu, which
    // becomes a main window.
    QVERIFY(view.dialog());
    QCOMPARE(view.window()->windowTitle(), QStringLiteral("Sample settings"));
    QCOMPARE(view.widget(form.ed_ID), find<QLineEdit>(view, "ed_ID"));

    auto* tabs = find<QTabWidget>(view, "PageControl1");
    QCOMPARE(tabs->count(), 2);
    // with their access keys
    QCOMPARE(tabs->tabText(0), QStringLiteral("&General"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("&List"));
    // The doubled ampersand is passed on as it is, and Qt draws it as a single one.
    QCOMPARE(find<QGroupBox>(view, "gb_identity")->title(),
             QStringLiteral("Identification && Communication"));
    QVERIFY(find<QGroupBox>(view, "gb_identity")->autoFillBackground());
    QCOMPARE(find<QLabel>(view, "lb_id")->text(), QStringLiteral("Station ID"));
    QVERIFY(find<QLabel>(view, "lb_id_hint")->font().italic());
    QCOMPARE(find<QLineEdit>(view, "ed_ID")->text(), QStringLiteral("42"));
    QCOMPARE(find<QLineEdit>(view, "ed_pin")->echoMode(), QLineEdit::Password);
    // The view may have put an access key into the text, so ampersands are taken out before
    // comparing.
    QCOMPARE(find<QCheckBox>(view, "cb_gsm_call")->text().remove(QLatin1Char('&')),
             QStringLiteral("GSM_CALL"));
    QVERIFY(!find<QCheckBox>(view, "cb_gsm_call")->isChecked());
    auto* combo = find<QComboBox>(view, "cbb_choice");
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(2), QStringLiteral("< Less Than"));
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(find<QPushButton>(view, "Button1")->isDefault());
    QVERIFY(!find<QPushButton>(view, "Button2")->isDefault());
    auto* table = find<QTableView>(view, "grid");
    // The grid's four rows less the header.
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Description"));
    QCOMPARE(table->columnWidth(0), 50);
    QCOMPARE(table->verticalHeader()->defaultSectionSize(), 18);

    QVERIFY(save_screenshot(view.window(), QStringLiteral("sample_dialog")).size() > 0);
}

// The click handler touches only the model and the test does not call refresh(), so every change
// seen below was carried over by the view itself once the handler had ended.
void tst_FormView::showsWhatAHandlerChanged() {
    SampleForm form;
    FormView view(form);
    view.window()->show();
    QTest::mouseClick(find<QPushButton>(view, "bt_change"), Qt::LeftButton);

    QCOMPARE(find<QLabel>(view, "lb_id")->text(), QStringLiteral("Station number"));
    QVERIFY(!find<QCheckBox>(view, "cb_gsm_call")->isEnabled());
    // isHidden and not isVisible: the handler also switched the page, so every widget on the first
    // page is invisible now, whether it was hidden itself or not.
    QVERIFY(find<QLineEdit>(view, "ed_pin")->isHidden());
    auto* combo = find<QComboBox>(view, "cbb_choice");
    QCOMPARE(combo->itemText(0), QStringLiteral("Force 1"));
    // Index 2 belongs to the new list, "Keep". The items have to be replaced before the index is
    // set, or it would be applied to the old ones.
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(find<QTabWidget>(view, "PageControl1")->currentIndex(), 1);
    // Two grid rows less the header.
    QCOMPARE(find<QTableView>(view, "grid")->model()->rowCount(), 1);
    // the page switch came from the logic, not from the user: no handler ran for it
    QVERIFY(form.calls.empty());
}

void tst_FormView::userChangesReachModelAndHandlers() {
    SampleForm form;
    FormView view(form);
    view.window()->show();

    auto* edit = find<QLineEdit>(view, "ed_ID");
    edit->setFocus();
    // With the old "42" selected the single key replaces it, which makes one change and one entry
    // in the log.
    edit->selectAll();
    QTest::keyClicks(edit, "7");
    QCOMPARE(form.ed_ID.text, std::string("7"));

    QTest::mouseClick(find<QCheckBox>(view, "cb_gsm_call"), Qt::LeftButton);
    QVERIFY(form.cb_gsm_call.checked);
    // The handler of the check box set this in the model; the view brought it to the widget after
    // the click.
    QVERIFY(find<QLineEdit>(view, "ed_pin")->isEnabled());

    auto* combo = find<QComboBox>(view, "cbb_choice");
    // Moves from item 1 to item 2.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(form.cbb_choice.item_index, 2);

    QTabBar* bar = find<QTabWidget>(view, "PageControl1")->tabBar();
    // A click on the tab itself, unlike a page set by the program: this one has to reach
    // on_change.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    QCOMPARE(form.PageControl1.active_page, 1);

    // One entry for each action and no more. Redrawing after a handler must not set off another
    // handler, or entries would be doubled.
    const std::vector<std::string> expected{"change 7", "click", "choice 2", "page 1"};
    QCOMPARE(form.calls, expected);
}

// The codes expected are the virtual-key codes of Windows, which the forms' key handlers work
// with. Both Enter keys give 13, and letters and digits give the character code of the upper-case
// letter or the digit, so A is 65 and 5 is 53.
void tst_FormView::keyCodes_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("code");
    QTest::newRow("escape") << int(Qt::Key_Escape) << 27;
    QTest::newRow("return") << int(Qt::Key_Return) << 13;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << 13;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << 37;
    QTest::newRow("up arrow") << int(Qt::Key_Up) << 38;
    QTest::newRow("right arrow") << int(Qt::Key_Right) << 39;
    QTest::newRow("down arrow") << int(Qt::Key_Down) << 40;
    QTest::newRow("letter as upper case") << int(Qt::Key_A) << 65;
    QTest::newRow("digit") << int(Qt::Key_5) << 53;
    QTest::newRow("delete") << int(Qt::Key_Delete) << 46;
    QTest::newRow("function key") << int(Qt::Key_F2) << 113;
}

void tst_FormView::keyCodes() {
    QFETCH(int, qtKey);
    QFETCH(int, code);
    // First the conversion alone, then the same key sent through a real edit, so a failure tells
    // which of the two went wrong.
    QCOMPARE(key_code_of(qtKey), code);

    SampleForm form;
    std::vector<int> keys;
    form.ed_pin.on_key_down = [&keys](int key) { keys.push_back(key); };
    FormView view(form);
    view.window()->show();
    QTest::keyClick(find<QLineEdit>(view, "ed_pin"), Qt::Key(qtKey));
    // Exactly one call for one key.
    QCOMPARE(keys, std::vector<int>{code});
}

void tst_FormView::keyPreviewSeesKeysBeforeTheControl() {
    SampleForm form;
    std::vector<std::string> order;
    // With this set the form's handler gets a key before the control's own.
    form.key_preview = true;
    form.on_key_down = [&order](int key) { order.push_back("form " + std::to_string(key)); };
    form.ed_ID.on_key_down = [&order](int key) { order.push_back("edit " + std::to_string(key)); };
    FormView view(form);
    view.window()->show();
    QTest::keyClick(find<QLineEdit>(view, "ed_ID"), Qt::Key_X);
    // Escape passes the edit, which leaves it to the window: the form still sees it once
    QTest::keyClick(find<QLineEdit>(view, "ed_ID"), Qt::Key_Escape);
    // The code for x is 88, that of the upper-case letter, while the edit still receives a small
    // x.
    const std::vector<std::string> expected{"form 88", "edit 88", "form 27", "edit 27"};
    QCOMPARE(order, expected);
    // Handlers that only look at a key do not use it up: the x was typed after "42", and Escape
    // added nothing.
    QCOMPARE(form.ed_ID.text, std::string("42x"));
}

// how names what the user does, keyHandler whether the form handles keys itself, and result is the
// value the dialog has to end with.
void tst_FormView::endingAModalDialog_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("keyHandler");
    QTest::addColumn<int>("result");
    QTest::newRow("OK button") << QStringLiteral("ok") << true << int(modal::ok);
    QTest::newRow("Cancel button") << QStringLiteral("cancel") << true << int(modal::cancel);
    QTest::newRow("Escape in an edit, form ends it")
        << QStringLiteral("escape") << true << int(modal::cancel);
    // Without a handler of the form's own, Escape cancels. With one, the handler decides, as the
    // next test shows for a handler that ignores the key.
    QTest::newRow("Escape without a key handler") << QStringLiteral("escape") << false << int(modal::cancel);
    QTest::newRow("close box") << QStringLiteral("close") << true << int(modal::cancel);
    // The focus is in an edit, yet Return reaches Button1, the form's default.
    QTest::newRow("Return presses the default button") << QStringLiteral("return") << false << int(modal::ok);
}

void tst_FormView::endingAModalDialog() {
    QFETCH(QString, how);
    QFETCH(bool, keyHandler);
    QFETCH(int, result);
    SampleForm form;
    std::vector<int> keys;
    if (keyHandler) {
        form.on_key_down = [&form, &keys](int key) {
            keys.push_back(key);
            if (key == key_escape) form.end_modal(modal::cancel);
        };
    }
    FormView view(form);
    // Registered before exec(), which does not return until the dialog has ended.
    on_next_modal([how](QWidget* window) {
        auto* edit = window->findChild<QLineEdit*>(QStringLiteral("ed_ID"));
        if (how == QLatin1String("ok"))
            QTest::mouseClick(window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        if (how == QLatin1String("cancel")) {
            QTest::mouseClick(window->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        }
        if (how == QLatin1String("escape")) QTest::keyClick(edit, Qt::Key_Escape);
        if (how == QLatin1String("return")) QTest::keyClick(edit, Qt::Key_Return);
        if (how == QLatin1String("close")) window->close();
    });
    // The result is given back by exec() and kept in the form; both have to agree.
    QCOMPARE(int(view.exec()), result);
    QCOMPARE(int(form.modal_result), result);
    QVERIFY(!view.window()->isVisible());
    // The model has to learn that the window is gone, not only the widget.
    QVERIFY(!form.visible);
    // Escape is sent to the edit and passes on to the dialog, but the form must see it once, not
    // once for each of them.
    if (how == QLatin1String("escape") && keyHandler) QCOMPARE(keys, std::vector<int>{27});
}

void tst_FormView::escapeIsTheFormsToDecide() {
    // a form whose key handler ignores Escape stays open: Qt's own rejection is not used
    SampleForm form;
    int escapes = 0;
    // Adds 1 for Escape and 0 for other keys.
    form.on_key_down = [&escapes](int key) { escapes += key == key_escape; };
    FormView view(form);
    on_next_modal([&escapes](QWidget* window) {
        // Sent once to an edit and once to the window itself: two keys, two calls, and the dialog
        // is still open.
        QTest::keyClick(window->findChild<QLineEdit*>(QStringLiteral("ed_ID")), Qt::Key_Escape);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QCOMPARE(escapes, 2);
        // Ends the dialog in the regular way; otherwise exec() would go on waiting.
        QTest::mouseClick(window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    });
    QCOMPARE(view.exec(), modal::ok);
}

void tst_FormView::latin1EditKeepsItsBytes() {
    SampleForm form;
    // Three bytes, with E9 for the accented letter. The form is left at its first encoding, so the
    // view has to read them as Latin-1.
    form.ed_ID.text = "\xE9t\xE9";
    FormView view(form);
    view.window()->show();
    auto* edit = find<QLineEdit>(view, "ed_ID");
    QCOMPARE(edit->text(), QStringLiteral("\u00E9t\u00E9"));

    edit->setFocus();
    edit->end(false);
    type_text(edit, QStringLiteral("\u4E2D")); // no byte of a Latin-1 document holds it
    QCOMPARE(edit->text(), QStringLiteral("\u00E9t\u00E9"));
    QCOMPARE(form.ed_ID.text, std::string("\xE9t\xE9"));
    type_text(edit, QStringLiteral("\u00E9"));
    QCOMPARE(form.ed_ID.text, std::string("\xE9t\xE9\xE9"));
    // the euro sign is the byte 0x80, which Windows programs write for it
    type_text(edit, QStringLiteral("\u20AC"));
    QCOMPARE(form.ed_ID.text, std::string("\xE9t\xE9\xE9\x80"));

    // The next key rewrites the whole text in the new encoding, not just what was added: each E9
    // becomes C3 A9 and the byte 80 becomes E2 82 AC. Six characters make 2 + 1 + 2 + 2 + 3 + 3 =
    // 13 bytes.
    form.encoding = text_encoding::utf8;
    type_text(edit, QStringLiteral("\u20AC"));
    QCOMPARE(form.ed_ID.text, std::string("\xC3\xA9t\xC3\xA9\xC3\xA9\xE2\x82\xAC\xE2\x82\xAC"));
}

void tst_FormView::gridSelectionBothWays() {
    SampleForm form;
    // The grid is on the second page; the mouse positions below need it shown and laid out.
    form.PageControl1.active_page = 1;
    FormView view(form);
    view.window()->show();
    auto* table = find<QTableView>(view, "grid");
    QCOMPARE(table->horizontalHeader()->isVisible(), true);

    // the user drags over a range: the grid gets it in its own rows, header counted
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(1, 0)).center());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      table->visualRect(table->model()->index(2, 1)).center());
    // Table rows 1 and 2 are grid rows 2 and 3, as the header counts in the grid. Columns are the
    // same in both.
    QCOMPARE(form.grid.selection_top(), 2);
    QCOMPARE(form.grid.selection_bottom(), 3);
    QCOMPARE(form.grid.selection_left(), 0);
    QCOMPARE(form.grid.selection_right(), 1);

    // a double click is a click and a double click, as the system delivers it
    const QPoint first_cell = table->visualRect(table->model()->index(0, 1)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, first_cell);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, first_cell);
    // Table row 0 is grid row 1. The click before it leaves no entry of its own.
    QCOMPARE(form.calls, std::vector<std::string>{"double click 1"});

    // the logic selects: the view follows
    form.grid.select(3, 3);
    view.refresh();
    const QModelIndexList selected = table->selectionModel()->selectedIndexes();
    // The whole row is selected, one index for each of the two columns; grid row 3 is table row 2.
    QCOMPARE(selected.size(), 2);
    QCOMPARE(selected.first().row(), 2);

    // without stations the header row is an ordinary row and no header shows
    form.grid.set_row_count(1);
    form.grid.fixed_rows = 0;
    view.refresh();
    QVERIFY(table->horizontalHeader()->isHidden());
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("ID"));
}

void tst_FormView::exceptionInHandlerIsShownAndProgramGoesOn() {
    SampleForm form;
    // Replaces the sample's handler. The caption is changed before the throw to show that the view
    // also redraws after a handler that failed.
    form.bt_change.on_click = [&form] {
        form.lb_id.caption = "changed before the fault";
        throw std::runtime_error("The station list is damaged.");
    };
    FormView view(form);
    view.window()->show();
    QString shown;
    // The message box is modal and opens within the click below, so the callback that accepts it
    // has to be waiting.
    on_next_modal([&shown](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY(box);
        shown = box->text();
        box->accept();
    });
    QTest::mouseClick(find<QPushButton>(view, "bt_change"), Qt::LeftButton);
    QCOMPARE(shown, QStringLiteral("The station list is damaged."));
    QCOMPARE(find<QLabel>(view, "lb_id")->text(), QStringLiteral("changed before the fault"));
    // A second control is used afterwards, to show that the view still passes on the user's
    // actions.
    QTest::mouseClick(find<QCheckBox>(view, "cb_gsm_call"), Qt::LeftButton);
    QVERIFY(form.cb_gsm_call.checked);
}

void tst_FormView::mainWindowMenuAndClose() {
    Form form("Fmain");
    form.caption = "Main";
    // The form holds pointers to these items, so they have to live longer than the view; being
    // declared before it, they do.
    MenuItem file("File1"), open("Open1"), save("Save1"), help("Help1"), about("About1");
    file.caption = "&File";
    open.caption = "&Open";
    open.shortcut = "Ctrl+O";
    open.icon = "open";
    save.caption = "&Save";
    save.shortcut = "Ctrl+S";
    save.enabled = false;
    help.caption = "&Help";
    about.caption = "About";
    file.items = {&open, &save};
    help.items = {&about};
    form.menu = {&file, &help};
    Label lb_filename("lb_filename");
    lb_filename.caption = "a&b <b>.xml";
    form.place(lb_filename, nullptr, 0, 0);
    int opened = 0;
    // Enables another item from a handler; the view has to carry this to the Save action without a
    // call of refresh().
    open.on_click = [&] {
        ++opened;
        save.enabled = true;
    };
    bool may_close = false;
    int asked = 0;
    // Returning false keeps the window open. The count shows that each attempt asks once.
    form.on_close_query = [&] {
        ++asked;
        return may_close;
    };

    FormView view(form);
    auto* window = qobject_cast<QMainWindow*>(view.window());
    QVERIFY(window);
    window->show();
    QCOMPARE(window->menuBar()->actions().size(), 2);
    auto* open_action = find<QAction>(view, "Open1");
    auto* save_action = find<QAction>(view, "Save1");
    QCOMPARE(open_action->text(), QStringLiteral("&Open"));
    // The shortcut is plain text in the model and has to arrive as a key combination.
    QCOMPARE(open_action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QVERIFY(!open_action->icon().isNull());
    QVERIFY(!save_action->isEnabled());
    // a label shows its text as it is: neither markup nor accelerators
    QCOMPARE(find<QLabel>(view, "lb_filename")->text(), QStringLiteral("a&b <b>.xml"));

    open_action->trigger();
    QCOMPARE(opened, 1);
    QVERIFY(save_action->isEnabled());

    // The first attempt is refused and the window stays; the second, after may_close is set, goes
    // through. That makes two questions.
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    may_close = true;
    QVERIFY(window->close());
    QCOMPARE(asked, 2);
    QVERIFY(!form.visible);
}

void tst_FormView::hiddenControlsTakeNoSpace() {
    SampleForm form;
    FormView view(form);
    view.window()->show();
    const int with_tabs = view.window()->height();
    // Hiding the tab control takes the group box and the grid with it and leaves the two buttons,
    // so the window has to become lower even though its size is fixed.
    form.PageControl1.visible = false;
    view.refresh();
    QVERIFY(view.window()->height() < with_tabs);
    QCOMPARE(view.window()->minimumSize(), view.window()->maximumSize()); // a fixed dialog
}

void tst_FormView::resizableDialogKeepsTheUsersSize() {
    SampleForm form;
    // The other tests draw the form as a fixed dialog; here the user may change its size.
    form.resizable = true;
    FormView view(form);
    QSize first, enlarged;
    on_next_modal([&](QWidget* window) {
        first = window->size();
        enlarged = first + QSize(120, 90);
        window->resize(enlarged); // the user's drag
        // Lets the new size take effect before the click ends the dialog.
        QApplication::processEvents();
        QTest::mouseClick(window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    });
    QCOMPARE(int(view.exec()), int(modal::ok));
    QVERIFY(first.isValid());
    // shown again: as the user left it, never back to its first size
    QSize again;
    on_next_modal([&again](QWidget* window) {
        again = window->size();
        window->close();
    });
    // The same view is run a second time. The size has to come from the window as it was left, 120
    // wider and 90 higher than at first.
    view.exec();
    QCOMPARE(again, enlarged);
}

void tst_FormView::keyboardOrderFollowsTheForm() {
    SampleForm form;
    // The reverse of the order in which these three were placed, so the order of the layout cannot
    // pass for it.
    form.tab_order = {&form.cbb_choice, &form.ed_pin, &form.ed_ID};
    FormView view(form);
    QWidget* choice = view.widget(form.cbb_choice);
    // nextInFocusChain gives the very next widget, whether or not it takes the focus, so the
    // controls have to follow one another directly.
    QCOMPARE(choice->nextInFocusChain(), view.widget(form.ed_pin));
    QCOMPARE(view.widget(form.ed_pin)->nextInFocusChain(), view.widget(form.ed_ID));
}

QTEST_MAIN(tst_FormView)
#include "tst_form_view.moc"
