// The help window: a field's help or the user guide, read inside the program without a
// network, and the F1 key that opens it from any window.

#include "app/user_guide.h"
#include "qt/form_view.h"
#include "qt/qt_platform.h"
#include "qt/translation.h"
#include "station/field_table.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Filters the whole application's events for F1 without modifiers. The help key comes from the
// focused widget or its nearest ancestor that has one, and the page goes to the platform's
// show_help; other events take their normal way.
class HelpKey : public QObject {
public:
    HelpKey(Platform& platform, QObject* parent) : QObject(parent), platform_(platform) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        // Both event types that get this far are delivered as QKeyEvent, so the static cast holds.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        // one key press reaches several objects (and comes as an override first): it is handled once
        if (type == QEvent::ShortcutOverride) {
            // Accepting the override keeps F1 from being taken as a shortcut, so it comes back as
            // the plain KeyPress handled below.
            event->accept();
            return true;
        }
        // QtPlatform::show_help blocks in a nested event loop, so F1 can arrive again while help
        // is open; it is swallowed rather than stacking a second window.
        if (showing_) return true;
        showing_ = true;
        std::string help_key;
        for (QWidget* widget = QApplication::focusWidget(); widget && help_key.empty();
             widget = widget->parentWidget())
            help_key = widget->property(help_key_property).toString().toStdString();
        // No key on the way up, or one that find_field does not know, leads to the user guide.
        const field_info* field = help_key.empty() ? nullptr : find_field(help_key);
        if (!field)
            platform_.show_help(ui_tr("Fmain", "User Guide").toStdString(), user_guide_html());
        else
            platform_.show_help(
                ui_tr("help", "Help: %1").arg(ui_tr("fields", field->caption.c_str())).toStdString(),
                field_help_page(help_key));
        showing_ = false;
        return true;
    }

private:
    Platform& platform_;
    bool showing_ = false;
};

} // namespace

void install_help_key(Platform& platform) {
    // The filter needs an application object to be installed on, which then also owns it; platform
    // is held by reference and must outlive it.
    if (!qApp) return;
    qApp->installEventFilter(new HelpKey(platform, qApp));
}

void QtPlatform::show_help(const std::string& title, const std::string& html) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("HelpWindow"));
    dialog.setWindowTitle(QString::fromUtf8(title.c_str()));
    dialog.setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(&dialog);
    auto* browser = new QTextBrowser(&dialog);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    // the pages are the program's own: no link leaves it
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(true);
    browser->setHtml(QString::fromUtf8(html.c_str()));
    layout->addWidget(browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Counted in bytes of HTML: 8000 still gets 560 by 380, 8001 gets 760 by 640.
    const bool guide = html.size() > 8000;
    dialog.resize(guide ? 760 : 560, guide ? 640 : 380);
    browser->setFocus();
    // Blocks until the window is closed; the dialog then takes its child widgets with it.
    dialog.exec();
}
