// The program in each language it speaks: the translations complete and fitting (every
// marked text translated, the numbered places and the underlined letters kept), every form
// laid out with every caption whole (a screenshot per form, page and language), the keyboard
// going through every form as its layout reads (top to bottom, left to right) and every dialog
// opening on its first control, and every element a user reaches with the keyboard named for
// a screen reader by what it is for (never by its value), each name once in its window, read
// in the keyboard's order.
#include "app/application.h"
#include "qt/form_view.h"
#include "qt/form_windows.h"
#include "qt/qt_platform.h"
#include "qt/translation.h"
#include "qt/widget_style.h"
#include "qt_test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMetaEnum>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <set>
#include <vector>

namespace {

const char* const languages[] = {"en", "fr", "de"};

struct ts_message {
    QString context, source, translation, type;
};

// the messages of a translation file; false when it cannot be read
bool read_ts(const QString& path, std::vector<ts_message>& messages, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    ts_message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = ts_message{context, QString(), QString(), QString()};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages.push_back(message);
        }
    }
    if (xml.hasError()) {
        error = path + QStringLiteral(": ") + xml.errorString();
        return false;
    }
    return true;
}

QString described(const ts_message& message) {
    return message.context + QStringLiteral(": \"") + message.source + QStringLiteral("\"");
}

// the numbered places of a text, sorted
QStringList places(const QString& text) {
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// the number of underlined letters ("&" not doubled)
int mnemonics(const QString& text) {
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        ++count;
    }
    return count;
}

// the French unsaved-changes question is one sentence for every case, and names no file
bool names_no_file(const char* language, const ts_message& message) {
    return QLatin1String(language) == QLatin1String("fr") && message.context == QLatin1String("Fmain") &&
           message.source.startsWith(QLatin1String("Save the changes to %1 before ")) &&
           message.translation ==
               QStringLiteral(
                   "Fichier courant modifi\u00E9 et non enregistr\u00E9 ! Continuer tout de m\u00EAme ?");
}

QString ts_path(const char* language) {
    return QStringLiteral(OSTREL_SOURCE_DIR "/i18n/ostrel_%1.ts").arg(QLatin1String(language));
}

} // namespace

class tst_Languages : public QObject {
    Q_OBJECT
private slots:
    void translationsCompleteAndFitting();
    void everyMarkedTextIsInTheTranslations();
    void formsInEachLanguage_data();
    void formsInEachLanguage();
    void cleanup() { set_ui_language("en"); }

private:
    void verify_captions_whole(QWidget* window, const QString& where);
    void verify_accessible(QtPlatform& platform, Form& form, const QString& where);
    void verify_tab_order(FormView& view, bool first_page, const QString& where);
    void verify_named(QWidget* window, const QString& where, std::map<QString, QWidget*>& names);
    void write_accessible_tree(QWidget* window, const QString& where);
};

void tst_Languages::translationsCompleteAndFitting() {
    for (const char* language : {"fr", "de"}) {
        std::vector<ts_message> messages;
        QString error;
        QVERIFY2(read_ts(ts_path(language), messages, error), qPrintable(error));
        QVERIFY(!messages.empty());
        QStringList faults;
        for (const ts_message& message : messages) {
            const QString where = QLatin1String(language) + QStringLiteral(" ") + described(message);
            if (!message.type.isEmpty())
                faults << where + QStringLiteral(": marked ") + message.type;
            else if (message.translation.isEmpty())
                faults << where + QStringLiteral(": no translation");
            else if (places(message.translation) != places(message.source) &&
                     !names_no_file(language, message))
                faults << where + QStringLiteral(": other numbered places: ") + message.translation;
            else if (mnemonics(message.translation) != mnemonics(message.source))
                faults << where + QStringLiteral(": underlined letter not kept: ") + message.translation;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
}

// the translation tools read the sources into copies of the translation files: a marked text
// that the files do not hold comes out new, and unfinished
void tst_Languages::everyMarkedTextIsInTheTranslations() {
    if (!QFile::exists(QStringLiteral(OSTREL_LUPDATE))) QSKIP("lupdate is not installed");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList copies;
    for (const char* language : {"fr", "de"}) {
        const QString copy = folder.filePath(QStringLiteral("ostrel_%1.ts").arg(QLatin1String(language)));
        QVERIFY(QFile::copy(ts_path(language), copy));
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        copies << copy;
    }
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(OSTREL_SOURCE_DIR));
    // the options of scripts/update-translations.sh
    lupdate.start(QStringLiteral(OSTREL_LUPDATE),
                  QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral("-no-obsolete"), QStringLiteral("-extensions"),
                              QStringLiteral("cpp,h"), QStringLiteral("-tr-function-alias"),
                              QStringLiteral("QT_TRANSLATE_NOOP+=OSTREL_TR_NOOP,QT_TRANSLATE_NOOP+=ostrel_tr,"
                                             "QT_TRANSLATE_NOOP+=ui_tr"),
                              QStringLiteral("lib"), QStringLiteral("ui"), QStringLiteral("app"),
                              QStringLiteral("station"), QStringLiteral("acquisition"),
                              QStringLiteral("fleet"), QStringLiteral("qt"), QStringLiteral("-ts")} +
                      copies);
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    for (const QString& copy : copies) {
        std::vector<ts_message> messages;
        QString error;
        QVERIFY2(read_ts(copy, messages, error), qPrintable(error));
        QStringList missing;
        for (const ts_message& message : messages)
            if (!message.type.isEmpty() || message.translation.isEmpty()) missing << described(message);
        QVERIFY2(missing.isEmpty(), qPrintable(QFileInfo(copy).fileName() +
                                               QStringLiteral(": marked in the sources but not translated "
                                                              "(run scripts/update-translations.sh):\n") +
                                               missing.join(QLatin1Char('\n'))));
    }
}

void tst_Languages::formsInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : languages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void tst_Languages::formsInEachLanguage() {
    QFETCH(QString, language);
    set_ui_language(language.toStdString());
    QtPlatform platform;
    Application application(platform);
    for (Form* form : application.forms()) {
        FormView& view = platform.view(*form);
        view.show();
        QWidget* window = view.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        std::map<QString, QWidget*> names; // every accessible name of the window, on every page
        // every page of every tab control, each in its turn
        std::vector<std::pair<QTabWidget*, int>> pages{{nullptr, 0}};
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
            for (int page = 0; page < tabs->count(); ++page)
                pages.push_back({tabs, page});
        for (const auto& [tabs, page] : pages) {
            if (tabs) tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            const QString where = QString::fromStdString(form->name) +
                                  (tabs ? QStringLiteral("-page%1").arg(page + 1) : QString()) +
                                  QStringLiteral("-") + language;
            // a run at another scaling keeps its own screenshots
            const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
            save_screenshot(window, QStringLiteral("language-") + where +
                                        (scale.isEmpty() ? QString() : QStringLiteral("-scale") + scale));
            verify_captions_whole(window, where);
            if (QTest::currentTestFailed()) return;
            verify_tab_order(view, !tabs, where);
            if (QTest::currentTestFailed()) return;
            verify_named(window, where, names);
            if (QTest::currentTestFailed()) return;
            write_accessible_tree(window, where);
        }
        verify_accessible(platform, *form,
                          QString::fromStdString(form->name) + QStringLiteral("-") + language);
        if (QTest::currentTestFailed()) return;
        view.hide();
    }
}

// every caption in view is shown whole: labels, buttons, check boxes, list choices, group
// titles and tabs take at least the room their text asks for, inside their parent
void tst_Languages::verify_captions_whole(QWidget* window, const QString& where) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow()) continue;
        const QString name = where + QStringLiteral(" ") + child->objectName();
        if (child->parentWidget() && !child->parentWidget()->inherits("QAbstractScrollArea") &&
            !child->parentWidget()->inherits("QTabBar"))
            QVERIFY2(child->parentWidget()->rect().contains(child->geometry()),
                     qPrintable(name + " lies outside"));
        if (auto* label = qobject_cast<QLabel*>(child)) {
            if (label->text().isEmpty() || qobject_cast<ElidingLabel*>(label)) continue;
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(name + ": " + label->text()));
            else
                QVERIFY2(label->width() >= std::max(label->sizeHint().width(),
                                                    caption_drawn_width(label->font(), label->text())),
                         qPrintable(name + ": " + label->text()));
            // nor cut at its foot (the descender of a "g")
            QVERIFY2(label->height() >= label->minimumSizeHint().height(),
                     qPrintable(name + " too low: " + label->text()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            if (button->text().isEmpty() || button->parentWidget()->inherits("QTabBar")) continue;
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(name + ": " + button->text()));
        } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
            QVERIFY2(combo->width() >= combo->minimumSizeHint().width(),
                     qPrintable(name + ": " + combo->currentText()));
        } else if (auto* group = qobject_cast<QGroupBox*>(child)) {
            const int needed = group->fontMetrics().horizontalAdvance(group->title()) + 12;
            QVERIFY2(group->width() >= needed, qPrintable(name + ": " + group->title()));
        } else if (auto* header = qobject_cast<QHeaderView*>(child)) {
            // every column title whole, with room for the sort arrow where a click sorts
            if (header->orientation() != Qt::Horizontal || !header->model()) continue;
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const int arrow =
                header->sectionsClickable()
                    ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin
                    : 0;
            for (int section = 0; section + 1 < header->count(); ++section) {
                const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
                QVERIFY2(header->sectionSize(section) >=
                             header->fontMetrics().horizontalAdvance(title) + 2 * margin + arrow,
                         qPrintable(name + ": " + title));
            }
        } else if (auto* bar = qobject_cast<QTabBar*>(child)) {
            // every tab shown whole, none behind the scroll arrows
            QVERIFY2(bar->width() >= bar->sizeHint().width(), qPrintable(name + ": " + bar->tabText(0)));
        }
    }
}

namespace {

// the child of ancestor that holds widget (widget itself when it is a child of ancestor)
QWidget* child_holding(QWidget* ancestor, QWidget* widget) {
    while (widget && widget->parentWidget() != ancestor)
        widget = widget->parentWidget();
    return widget;
}

// true when a reader meets a before b: the two compared as the parts of their nearest common
// container that hold them, one above the other by their tops, side by side (their heights
// overlapping) from left to right
bool reads_before(QWidget* a, QWidget* b) {
    QWidget* common = a->parentWidget();
    while (common && !common->isAncestorOf(b))
        common = common->parentWidget();
    QWidget* holding_a = common ? child_holding(common, a) : nullptr;
    QWidget* holding_b = common ? child_holding(common, b) : nullptr;
    if (!holding_a || !holding_b) return true;
    const QRect first = holding_a->geometry();
    const QRect second = holding_b->geometry();
    const int overlap = std::min(first.bottom(), second.bottom()) - std::max(first.top(), second.top());
    if (overlap > 0) return first.left() < second.left();
    return first.top() < second.top();
}

QString control_name(QWidget* widget) {
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
}

} // namespace

// the keyboard's ring through the controls shown goes as a reader goes, top to bottom and left
// to right, turning back to the top once; a dialog opens on the first of them (the first field
// of its page rather than the tabs above it)
void tst_Languages::verify_tab_order(FormView& view, bool first_page, const QString& where) {
    QWidget* window = view.window();
    std::vector<QWidget*> ring;
    QWidget* start = window;
    for (QWidget* next = start->nextInFocusChain(); next && next != start; next = next->nextInFocusChain()) {
        // a widget that hands the focus on (a tab control to its tabs) is no stop of its own
        if (window->isAncestorOf(next) && next->isVisibleTo(window) && (next->focusPolicy() & Qt::TabFocus) &&
            !next->focusProxy() && std::find(ring.begin(), ring.end(), next) == ring.end())
            ring.push_back(next);
    }
    if (ring.size() < 2) return;
    QStringList backwards;
    size_t top = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        QWidget* from = ring[i];
        QWidget* to = ring[(i + 1) % ring.size()];
        if (reads_before(from, to)) continue;
        backwards << control_name(from) + QStringLiteral(" -> ") + control_name(to);
        top = (i + 1) % ring.size();
    }
    QVERIFY2(backwards.size() <= 1, qPrintable(where + QStringLiteral(": Tab goes against the layout: ") +
                                               backwards.join(QStringLiteral(", "))));
    if (!first_page || !view.dialog() || view.form().initial_focus) return;
    QWidget* first = nullptr;
    for (size_t i = 0; i < ring.size() && !first; ++i) {
        QWidget* candidate = ring[(top + i) % ring.size()];
        if (candidate->isEnabled() && !qobject_cast<QTabBar*>(candidate)) first = candidate;
    }
    QWidget* opens_on = view.first_focus();
    QVERIFY2(opens_on == first, qPrintable(where + QStringLiteral(": opens on ") +
                                           (opens_on ? control_name(opens_on) : QStringLiteral("nothing")) +
                                           QStringLiteral(", not on its first control ") +
                                           (first ? control_name(first) : QString())));
}

// every element of the window's accessible tree that the keyboard reaches on the page shown
// has a name that is not its value (nor one of its list's items), and no other element of the
// window has the same name
void tst_Languages::verify_named(QWidget* window, const QString& where, std::map<QString, QWidget*>& names) {
    QStringList faults;
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
        if (!node || depth > 64) return;
        auto* widget = qobject_cast<QWidget*>(node->object());
        // a caption is read as it shows, never by a neighbour's words
        if (auto* caption = qobject_cast<QLabel*>(widget);
            caption && !caption->text().isEmpty() && !caption->accessibleName().isEmpty())
            faults << where + QStringLiteral(": ") + control_name(widget) + QStringLiteral(" is named \"") +
                          caption->accessibleName() + QStringLiteral("\" instead of its caption");
        if (widget && widget != window && widget->isVisibleTo(window) &&
            (widget->focusPolicy() & Qt::TabFocus)) {
            const QString name = node->text(QAccessible::Name).trimmed();
            const QString value = node->text(QAccessible::Value).trimmed();
            const QString what = where + QStringLiteral(": ") + control_name(widget);
            // a list of rows gives its name as its value too: only a field's value is one
            const bool field = node->role() != QAccessible::Table && node->role() != QAccessible::List &&
                               node->role() != QAccessible::Tree;
            bool value_only = field && !value.isEmpty() && name == value;
            if (auto* list = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    value_only = value_only || list->itemText(i) == name;
            if (name.isEmpty()) {
                faults << what + QStringLiteral(" has no accessible name");
            } else if (value_only) {
                faults << what + QStringLiteral(" is named by its value \"") + name + QLatin1Char('"');
            } else {
                const auto [other, fresh] = names.emplace(name, widget);
                if (!fresh && other->second != widget)
                    faults << what + QStringLiteral(" and ") + control_name(other->second) +
                                  QStringLiteral(" are both named \"") + name + QLatin1Char('"');
            }
        }
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window), 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// the window's accessible tree as a screen reader gets it, one element a line (role, name, value,
// whether the keyboard reaches it), into build/test-output/accessibility/ for people to read
void tst_Languages::write_accessible_tree(QWidget* window, const QString& where) {
    const QString folder = test_output_folder() + QStringLiteral("/accessibility");
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + where + QStringLiteral(".txt"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream out(&file);
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
        if (!node || depth > 64 || node->state().invisible) return;
        auto* widget = qobject_cast<QWidget*>(node->object());
        const bool reached = widget && (widget->focusPolicy() & Qt::TabFocus);
        out << QString(depth * 2, QLatin1Char(' '))
            << QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role()) << " \""
            << node->text(QAccessible::Name) << '"';
        if (!node->text(QAccessible::Value).isEmpty())
            out << " value \"" << node->text(QAccessible::Value) << '"';
        if (reached) out << " [keyboard]";
        out << '\n';
        // the cells of a list are its rows' texts, not controls
        if (node->role() == QAccessible::Table) return;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window), 0);
}

// every control the keyboard reaches has a name, and no other control of its window the same
// one; a screen reader meets them in the keyboard's order
void tst_Languages::verify_accessible(QtPlatform& platform, Form& form, const QString& where) {
    FormView* view = platform.find_view(form);
    QVERIFY(view);
    std::map<QString, QString> names; // name -> the control that has it
    std::vector<QWidget*> reachable;
    for (const layout_entry& entry : form.layout) {
        QWidget* widget = view->widget(*entry.control);
        if (!widget) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) widget = tabs->tabBar();
        if (!(widget->focusPolicy() & Qt::TabFocus) || !entry.control->visible) continue;
        reachable.push_back(widget);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(accessible, qPrintable(where + " " + QString::fromStdString(entry.control->name)));
        const QString name = accessible->text(QAccessible::Name).trimmed();
        const QString control = QString::fromStdString(entry.control->name);
        QVERIFY2(!name.isEmpty(), qPrintable(where + ": " + control + " has no accessible name"));
        const auto [other, fresh] = names.emplace(name, control);
        QVERIFY2(fresh, qPrintable(where + ": " + control + " and " + other->second + " are both named \"" +
                                   name + "\""));
        if (entry.control->hint.empty()) continue;
        QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(),
                 qPrintable(where + ": " + control + " has help but no accessible description"));
    }
    // a group is named by its own title, as drawn ("&&" an "&", a single "&" the underlined
    // letter's mark); left unnamed, Qt names a group inside another by the outer group's title
    for (const layout_entry& entry : form.layout) {
        auto* box = qobject_cast<QGroupBox*>(view->widget(*entry.control));
        if (!box || box->title().isEmpty()) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible);
        QString title = box->title();
        title.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        title.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        QCOMPARE(accessible->text(QAccessible::Name).trimmed(), title.trimmed());
    }
    // the reading order: a walk of the window's accessible tree meets the controls in the
    // order of the keyboard's focus chain
    std::vector<QWidget*> read;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node) return;
        if (QObject* object = node->object())
            if (std::find(reachable.begin(), reachable.end(), object) != reachable.end())
                read.push_back(static_cast<QWidget*>(object));
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(view->window()));
    std::vector<QWidget*> keyboard;
    QWidget* first = reachable.empty() ? nullptr : reachable.front();
    for (QWidget* next = first; next;) {
        if (std::find(reachable.begin(), reachable.end(), next) != reachable.end() &&
            std::find(keyboard.begin(), keyboard.end(), next) == keyboard.end())
            keyboard.push_back(next);
        next = next->nextInFocusChain();
        if (next == first) break;
    }
    // the chain may start anywhere: compare it turned to start where the reading starts
    if (!read.empty()) {
        auto start = std::find(keyboard.begin(), keyboard.end(), read.front());
        if (start != keyboard.end()) std::rotate(keyboard.begin(), start, keyboard.end());
    }
    // within each group of controls (a group box, a page, the window's body) the reading
    // follows the keyboard; a group is read whole, where the keyboard may leave it and come back
    std::map<QWidget*, QStringList> read_names, keyboard_names;
    for (QWidget* widget : read)
        read_names[widget->parentWidget()] << widget->objectName();
    for (QWidget* widget : keyboard)
        keyboard_names[widget->parentWidget()] << widget->objectName();
    for (const auto& [group, in_order] : keyboard_names) {
        QStringList read_here = read_names[group];
        // the keyboard's chain may start anywhere in a group: compare it turned to the reading's start
        QStringList turned = in_order;
        if (!read_here.isEmpty() && turned.contains(read_here.front()))
            while (turned.front() != read_here.front())
                turned.append(turned.takeFirst());
        QCOMPARE(read_here, turned);
    }
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
