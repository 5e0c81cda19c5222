#include "app/version.h"
#include "qt/qt_platform.h"

#include "qt/settings.h"
#include "qt/program_icon.h"
#include "qt/text_convert.h"
#include "qt/translation.h"
#include "ui/access_keys.h"

#include "lib/file_replace.h"
#include "lib/lib_tr.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <utility>

QtPlatform::QtPlatform(QString settings_file, QString state_folder)
    : settings_file_(std::move(settings_file)), state_folder_(std::move(state_folder)) {
    // every window without an icon of its own shows the program's: the forms, the
    // questions, the messages and the file dialogs
    QApplication::setWindowIcon(program_icon());
    // F1 anywhere: the help of the field that has the focus, else the user guide
    install_help_key(*this);
}

QtPlatform::~QtPlatform() {
    waiting_change_.reset();
    watcher_.reset();
    timer_.reset();
    while (!views_.empty())
        views_.pop_back();
}

FormView* QtPlatform::find_view(const Form& form) const {
    for (const auto& view : views_) {
        if (&view->form() == &form) return view.get();
    }
    return nullptr;
}

FormView& QtPlatform::view(Form& form) {
    if (FormView* found = find_view(form)) return *found;
    // dialogs belong to the main window: they stay above it and are centred on it
    QWidget* owner = nullptr;
    if (form.menu.empty()) {
        for (const auto& view : views_) {
            if (!view->dialog()) {
                owner = view->window();
                break;
            }
        }
    }
    views_.push_back(std::make_unique<FormView>(form, owner));
    return *views_.back();
}

QWidget* QtPlatform::dialog_parent() const {
    if (QWidget* modal_widget = QApplication::activeModalWidget()) return modal_widget;
    for (const auto& view : views_) {
        if (!view->dialog() && view->window()->isVisible()) return view->window();
    }
    return QApplication::activeWindow();
}

modal QtPlatform::show_modal(Form& form) {
    FormView& form_view = view(form);
    QDialog* dialog = form_view.dialog();
    if (dialog) {
        // a nested dialog opens over the one that opened it
        QWidget* parent = dialog_parent();
        if (parent && parent != dialog && dialog->parentWidget() != parent) {
            dialog->setParent(parent, dialog->windowFlags());
        }
    }
    return form_view.exec();
}

void QtPlatform::show(Form& form) {
    view(form).show();
}

void QtPlatform::hide(Form& form) {
    form.visible = false;
    if (FormView* found = find_view(form)) found->hide();
}

question_button QtPlatform::ask(const question_box& asked) {
    const bool warning = asked.tone == question_tone::warning;
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Question,
                    warning ? ui_tr("QtPlatform", "Warning") : ui_tr("QtPlatform", "Question"),
                    shown_text(std::string(), asked.text), QMessageBox::NoButton, dialog_parent());
    std::vector<std::pair<QPushButton*, question_button>> pushed;
    // each button with its own underlined letter, in the language shown
    std::vector<std::string> captions;
    for (question_button button : asked.buttons)
        captions.push_back(button_text(button, asked));
    captions = with_access_keys(captions);
    for (size_t i = 0; i < asked.buttons.size(); ++i) {
        const question_button button = asked.buttons[i];
        // a button the window system knows keeps its place and role there; its caption is the
        // action word all the same
        QMessageBox::StandardButton standard = QMessageBox::NoButton;
        if (button == question_button::ok) standard = QMessageBox::Ok;
        if (button == question_button::cancel) standard = QMessageBox::Cancel;
        if (button == question_button::save) standard = QMessageBox::Save;
        if (button == question_button::discard) standard = QMessageBox::Discard;
        if (button == question_button::open) standard = QMessageBox::Open;
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
        if (role_of(button) == button_role::destructive) role = QMessageBox::DestructiveRole;
        if (role_of(button) == button_role::reject) role = QMessageBox::RejectRole;
        const QString caption = ui_text(captions[i]);
        QPushButton* push =
            standard != QMessageBox::NoButton ? box.addButton(standard) : box.addButton(caption, role);
        push->setText(caption);
        if (button == asked.default_button) box.setDefaultButton(push);
        if (button == asked.escape_button) box.setEscapeButton(push);
        pushed.emplace_back(push, button);
    }
    // closing the box by its frame answers as Escape does
    box.exec();
    for (const auto& [push, button] : pushed)
        if (box.clickedButton() == push) return button;
    return asked.escape_button;
}

void QtPlatform::show_status(const std::string& text) {
    // the main window's view draws the note with the form's own status text
    for (const auto& view : views_) {
        if (!view->dialog()) {
            // a text marked but not yet translated is shown in the user's language too
            view->form().status_note = ui_bytes(shown_text(std::string(), text));
            view->refresh();
            return;
        }
    }
}

void QtPlatform::watch_file(const std::string& path, std::function<void()> on_change) {
    // the old watcher may be the one whose news is being handled now
    if (watcher_) {
        watcher_->disconnect();
        watcher_.release()->deleteLater();
    }
    watched_path_.clear();
    on_file_change_ = nullptr;
    // news of the last file no longer matters
    if (waiting_change_) waiting_change_->stop();
    if (path.empty() || !on_change) return;
    watched_path_ = QFileInfo(file_path_text(path)).absoluteFilePath();
    on_file_change_ = std::move(on_change);
    watcher_ = std::make_unique<QFileSystemWatcher>();
    // a save by rename puts a new file in the old one's place, which the watcher then no
    // longer follows: the folder tells of it
    watcher_->addPath(QFileInfo(watched_path_).absolutePath());
    if (QFileInfo::exists(watched_path_)) watcher_->addPath(watched_path_);
    QObject::connect(watcher_.get(), &QFileSystemWatcher::fileChanged, watcher_.get(),
                     [this] { watched_changed(); });
    QObject::connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, watcher_.get(),
                     [this] { watched_changed(); });
}

void QtPlatform::watched_changed() {
    if (!watcher_) return;
    if (QFileInfo::exists(watched_path_) && !watcher_->files().contains(watched_path_))
        watcher_->addPath(watched_path_);
    // the question the change leads to runs its own event loop, where more news may come
    if (reporting_change_ || !on_file_change_) return;
    if (busy()) {
        // a dialog may be editing what a reload would replace: the news waits until every
        // modal window is closed and the command that opened them is over (the timer fires
        // only from the event loop, so never in the middle of a command)
        if (!waiting_change_) {
            waiting_change_ = std::make_unique<QTimer>();
            waiting_change_->setInterval(100);
            QObject::connect(waiting_change_.get(), &QTimer::timeout, waiting_change_.get(),
                             [this] { report_waiting_change(); });
        }
        waiting_change_->start();
        return;
    }
    reporting_change_ = true;
    std::function<void()> report = on_file_change_;
    report();
    reporting_change_ = false;
}

bool QtPlatform::busy() const {
    return long_work_depth_ > 0 || QApplication::activeModalWidget() != nullptr;
}

void QtPlatform::report_waiting_change() {
    if (busy()) return;
    waiting_change_->stop();
    watched_changed();
}

void QtPlatform::start_timer(int interval_ms, std::function<void()> on_tick) {
    if (timer_) {
        timer_->stop();
        timer_.release()->deleteLater();
    }
    on_tick_ = nullptr;
    if (interval_ms <= 0 || !on_tick) return;
    on_tick_ = std::move(on_tick);
    timer_ = std::make_unique<QTimer>();
    timer_->setInterval(interval_ms);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
        // no tick while long work runs: the work may be reading the document, and the
        // window's thread touches it only once the work is over (the next tick comes)
        if (long_work_depth_ > 0) return;
        std::function<void()> tick = on_tick_;
        if (tick) tick();
    });
    timer_->start();
}

std::string QtPlatform::state_folder() {
    if (state_folder_.isEmpty()) return std::string();
    std::string folder = file_path_bytes(state_folder_);
    // one that cannot be made is still named: the recovery says why it keeps no copies
    make_private_folders(folder);
    return folder;
}

void QtPlatform::post(std::function<void()> task) {
    // queued to the application's object, which lives on the window's thread
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

void QtPlatform::close(Form& form) {
    // the window's close guard decides, as for its close box
    if (FormView* found = find_view(form)) found->window()->close();
}

void QtPlatform::show_error(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, ui_tr("QtPlatform", "Error"), shown_text(std::string(), text),
                    QMessageBox::Ok, dialog_parent());
    box.exec();
}

void QtPlatform::show_information(const std::string& text) {
    QMessageBox box(QMessageBox::Information, QString::fromUtf8(program_name),
                    shown_text(std::string(), text), QMessageBox::Ok, dialog_parent());
    box.exec();
}

QStringList qt_name_filters(const std::string& filter) {
    QStringList parts = shown_text(std::string(), filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString clean = pattern.trimmed();
            patterns << (clean == QLatin1String("*.*") ? QStringLiteral("*") : clean);
        }
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        // Qt reads the patterns from the parentheses, so the description's own are replaced
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    if (filters.isEmpty()) filters << ui_tr("QtPlatform", "All files (*)");
    return filters;
}

// paths are UTF-8 in the logic on every system (on Windows the file layer turns them into
// wide paths; QFile's 8-bit names there are the ANSI code page, which loses characters)
QString file_path_text(const std::string& path) {
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

std::string file_path_bytes(const QString& path) {
    return path.toUtf8().toStdString();
}

bool QtPlatform::run_file_dialog(FileDialog& dialog, bool saving) {
    QFileDialog chooser(dialog_parent());
    chooser.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    chooser.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    chooser.setNameFilters(qt_name_filters(dialog.filter));
    chooser.setDefaultSuffix(ui_text(dialog.default_ext));
    if (saving) chooser.setOption(QFileDialog::DontConfirmOverwrite);
    chooser.setWindowTitle(saving ? ui_tr("QtPlatform", "Save As") : ui_tr("QtPlatform", "Open"));
    if (!dialog.file_name.empty()) {
        const QFileInfo start(file_path_text(dialog.file_name));
        chooser.setDirectory(start.absolutePath());
        chooser.selectFile(start.fileName());
    } else if (!dialog.folder.empty() && QFileInfo(file_path_text(dialog.folder)).isDir()) {
        chooser.setDirectory(file_path_text(dialog.folder));
    }
    if (chooser.exec() != QDialog::Accepted) return false;
    const QStringList chosen = chooser.selectedFiles();
    if (chosen.isEmpty()) return false;
    QString name = chosen.first();
    // a name typed without an extension gets the default one, also where the system's
    // own dialog does not add it
    if (saving && !dialog.default_ext.empty() && QFileInfo(name).suffix().isEmpty()) {
        name += QLatin1Char('.') + ui_text(dialog.default_ext);
    }
    dialog.file_name = file_path_bytes(QDir::toNativeSeparators(name));
    return true;
}

bool QtPlatform::run_open_dialog(FileDialog& dialog) {
    return run_file_dialog(dialog, false);
}

bool QtPlatform::run_save_dialog(FileDialog& dialog) {
    return run_file_dialog(dialog, true);
}

bool QtPlatform::browse_folder(const std::string& title, const std::string& start_folder,
                               std::string& chosen) {
    // the folder names live in the document, so they are in the encoding of the document
    // that the window the browser opens over shows
    QWidget* parent = dialog_parent();
    text_encoding encoding = text_encoding::latin1;
    for (const auto& form_view : views_) {
        if (form_view->window() == parent || (!form_view->dialog() && !parent))
            encoding = form_view->form().encoding;
    }
    QFileDialog chooser(parent, shown_text(std::string(), title));
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    const QString start = to_qstring(start_folder, encoding);
    if (!start.isEmpty() && QFileInfo(start).isDir()) chooser.setDirectory(start);
    while (chooser.exec() == QDialog::Accepted) {
        const QStringList folders = chooser.selectedFiles();
        if (folders.isEmpty()) return false;
        const QString folder = QDir::toNativeSeparators(folders.first());
        if (fits_document(folder, encoding)) {
            chosen = to_bytes(folder, encoding);
            return true;
        }
        QMessageBox::warning(&chooser, ui_tr("QtPlatform", "Warning"),
                             ui_tr("QtPlatform", "The folder name \"%1\" has characters that this setup file "
                                                 "cannot store. Please choose another folder.")
                                 .arg(folder));
    }
    return false;
}

std::optional<std::string> QtPlatform::setting(const std::string& key) {
    if (settings_file_.isEmpty()) {
        auto found = memory_settings_.find(key);
        if (found == memory_settings_.end()) return std::nullopt;
        return found->second;
    }
    tell_settings_problem();
    return read_setting(settings_file_, key);
}

void QtPlatform::tell_settings_problem() {
    if (settings_problem_told_) return;
    std::string problem = settings_file_problem(settings_file_);
    if (problem.empty()) return;
    settings_problem_told_ = true;
    show_error(problem + " Settings changed now hold until the editor is closed.");
}

bool QtPlatform::set_setting(const std::string& key, const std::string& value) {
    if (settings_file_.isEmpty()) {
        memory_settings_[key] = value;
        return false;
    }
    tell_settings_problem();
    return write_setting(settings_file_, key, value);
}
