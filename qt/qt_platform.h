#pragma once
// The Platform on real windows: each form is drawn by a FormView, built the first time
// the form is shown and kept until the platform goes; the questions, messages, file
// dialogs and the folder browser are Qt's.

#include "qt/form_view.h"
#include "ui/platform.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QtPlatform : public Platform {
public:
    // settings_file: where the settings that outlive a run are kept; without one they are
    // kept in memory for this run (tests never touch the user's own settings)
    explicit QtPlatform(QString settings_file = QString());
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    modal show_modal(Form& form) override;
    void show(Form& form) override;
    void hide(Form& form) override;
    bool ask_ok_cancel(const std::string& text) override;
    question_answer ask_question(const std::string& text, bool offer_save) override;
    void close(Form& form) override;
    void show_error(const std::string& text) override;
    bool run_open_dialog(FileDialog& dialog) override;
    bool run_save_dialog(FileDialog& dialog) override;
    bool browse_folder(const std::string& title, const std::string& start_folder,
                       std::string& chosen) override;
    std::optional<std::string> setting(const std::string& key) override;
    bool set_setting(const std::string& key, const std::string& value) override;
    // in qt/print_html.cpp
    bool print_html(const std::string& title, const std::string& html) override;

    // the form's view, built on first use
    FormView& view(Form& form);
    // the view of a form already drawn; null for one never shown
    FormView* find_view(const Form& form) const;

private:
    bool run_file_dialog(FileDialog& dialog, bool saving);
    QWidget* dialog_parent() const;

    // in the order they were built; dialogs built later go first
    std::vector<std::unique_ptr<FormView>> views_;
    QString settings_file_;
    std::map<std::string, std::string> memory_settings_;
};

// a filter "XML files (*.xml)|*.xml|All files (*.*)|*.*" as Qt's name filters:
// "XML files (*.xml)", "All files (*)"; "*.*" means every file, with or without a dot
QStringList qt_name_filters(const std::string& filter);
// a path in the file system's own encoding, and back
QString file_path_text(const std::string& path);
std::string file_path_bytes(const QString& path);
