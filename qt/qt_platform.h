#pragma once
// The Platform on real windows: each form is drawn by a FormView, built the first time
// the form is shown and kept until the platform goes; the questions, messages, file
// dialogs and the folder browser are Qt's.

#include "qt/form_view.h"
#include "ui/platform.h"

#include <QString>
#include <QStringList>

class QFileSystemWatcher;
class QTimer;

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QtPlatform : public Platform {
public:
    // settings_file: where the settings that outlive a run are kept; without one they are
    // kept in memory for this run (tests never touch the user's own settings)
    // state_folder: where the program keeps its state between runs (none: "")
    explicit QtPlatform(QString settings_file = QString(), QString state_folder = QString());
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    modal show_modal(Form& form) override;
    void show(Form& form) override;
    void hide(Form& form) override;
    question_button ask(const question_box& asked) override;
    void close(Form& form) override;
    void show_error(const std::string& text) override;
    void show_information(const std::string& text) override;
    void show_status(const std::string& text) override;
    bool run_open_dialog(FileDialog& dialog) override;
    bool run_save_dialog(FileDialog& dialog) override;
    bool browse_folder(const std::string& title, const std::string& start_folder,
                       std::string& chosen) override;
    std::optional<std::string> setting(const std::string& key) override;
    bool set_setting(const std::string& key, const std::string& value) override;
    void watch_file(const std::string& path, std::function<void()> on_change) override;
    void start_timer(int interval_ms, std::function<void()> on_tick) override;
    std::string state_folder() override;
    void post(std::function<void()> task) override;
    // in qt/help_window.cpp: a modal window over the active one, the page in a browser
    void show_help(const std::string& title, const std::string& html) override;
    // in qt/print_html.cpp
    using Platform::print_html;
    bool print_html(const std::string& title, const std::string& html, std::string& pdf_file) override;
    // in qt/long_work.cpp
    bool run_long_work(const std::string& caption, work_cancel cancel,
                       std::function<void(work_progress& progress)> work) override;

    // the form's view, built on first use
    FormView& view(Form& form);
    // the view of a form already drawn; null for one never shown
    FormView* find_view(const Form& form) const;

private:
    bool run_file_dialog(FileDialog& dialog, bool saving);
    QWidget* dialog_parent() const;
    // the watched file changed, or its folder did (a file saved by a rename)
    void watched_changed();
    // a modal window is open, or long work runs: news of the watched file waits
    bool busy() const;
    // tells the news that waited, once nothing is open any more
    void report_waiting_change();

    // in the order they were built; dialogs built later go first
    std::vector<std::unique_ptr<FormView>> views_;
    QString settings_file_;
    std::map<std::string, std::string> memory_settings_;
    // tells, once a run, why the settings file cannot be used
    void tell_settings_problem();
    bool settings_problem_told_ = false;
    QString state_folder_;
    std::unique_ptr<QFileSystemWatcher> watcher_;
    QString watched_path_;
    std::function<void()> on_file_change_;
    bool reporting_change_ = false;
    // news of the watched file came while busy(): it is told when the window is free again
    std::unique_ptr<QTimer> waiting_change_;
    // long work running now (nested)
    int long_work_depth_ = 0;
    std::unique_ptr<QTimer> timer_;
    std::function<void()> on_tick_;
};

// a filter "XML files (*.xml)|*.xml|All files (*.*)|*.*" as Qt's name filters:
// "XML files (*.xml)", "All files (*)"; "*.*" means every file, with or without a dot
QStringList qt_name_filters(const std::string& filter);
// a path in the file system's own encoding, and back
QString file_path_text(const std::string& path);
std::string file_path_bytes(const QString& path);

// F1 in any window of the program opens the help of the field that has the keyboard focus
// (its control's help key), or the user guide where no field has it (qt/help_window.cpp)
void install_help_key(Platform& platform);
