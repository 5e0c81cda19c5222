#pragma once
// A Platform that plays the user from a script, for tests: each modal showing, question,
// file dialog and folder browser takes the next queued answer. A dialog that nobody
// queued an answer for throws std::logic_error, so a test sees every dialog it caused.

#include "ui/platform.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ScriptedPlatform : public Platform {
public:
    // every help shown: its title, then its page
    std::vector<std::pair<std::string, std::string>> helps_shown;
    void show_help(const std::string& title, const std::string& html) override {
        helps_shown.emplace_back(title, html);
    }
    // queued, in order: when form is next shown modally, action runs (it sets fields,
    // clicks buttons, opens nested dialogs, ends the form); a form that the action leaves
    // open ends with cancel, as if its frame were closed
    void on_modal(Form& form, std::function<void()> action);
    // true: OK, false: Cancel; to the OK/Cancel box and to ask_question alike
    void answer_question(bool ok);
    // any answer to ask_question (Save is refused by the OK/Cancel box)
    void answer_question(question_answer answer);
    void answer_open(std::optional<std::string> file); // nullopt: the user cancels
    void answer_save(std::optional<std::string> file);
    void answer_folder(std::optional<std::string> folder);
    // queued answers to ask_choice: the index of the button, -1 for closing the box
    void answer_choice(int index);
    void answer_print(bool print); // false: the user cancels the print dialog
    // true when every queued answer was used
    bool all_used() const;

    std::vector<std::string> messages;      // every question, error and information shown, in order
    std::vector<std::string> folder_starts; // the folder each browser started at
    std::vector<std::string> modal_shown;   // names of the forms shown modally, in order
    std::vector<std::string> printed;       // the HTML of every page printed
    std::vector<std::string> closed;        // names of the forms that close() closed
    // the settings that outlive a run, kept in memory
    std::map<std::string, std::string> settings;
    // while true, set_setting stores nothing and reports the failure
    bool settings_fail = false;
    // the questions asked with Cancel as the default button (also in messages)
    std::vector<std::string> cancel_default_questions;
    std::vector<std::string> statuses; // every status bar note, in order
    // the watched file and what runs when it changes ("" and empty: none)
    std::string watched_file;
    std::function<void()> on_file_change;
    // the timer: its interval (0: stopped) and what it runs
    int timer_interval = 0;
    std::function<void()> on_timer;
    // what state_folder() gives; tests set a folder under the build tree ("": none)
    std::string state_dir;
    // the watched file changed / the timer fired, as the window system would tell
    void file_changed();
    void timer_fired();

    modal show_modal(Form& form) override;
    void show(Form& form) override;
    void hide(Form& form) override;
    bool ask_ok_cancel(const std::string& text) override;
    bool ask_ok_cancel_default_cancel(const std::string& text) override;
    int ask_choice(const std::string& text, const std::vector<std::string>& buttons,
                   int default_button) override;
    question_answer ask_question(const std::string& text, bool offer_save) override;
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
    bool print_html(const std::string& title, const std::string& html) override;

private:
    struct modal_step {
        Form* form;
        std::function<void()> action;
    };
    std::deque<modal_step> modal_steps_;
    std::deque<question_answer> questions_;
    std::deque<int> choices_;
    std::deque<std::optional<std::string>> opens_;
    std::deque<std::optional<std::string>> saves_;
    std::deque<std::optional<std::string>> folders_;
    std::deque<bool> prints_;
};
