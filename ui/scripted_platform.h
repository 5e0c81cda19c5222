#pragma once
// A Platform that plays the user from a script, for tests: each modal showing, question,
// file dialog and folder browser takes the next queued answer. A dialog that nobody
// queued an answer for throws std::logic_error, so a test sees every dialog it caused.

#include "ui/platform.h"

#include <deque>
#include <mutex>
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
    // queued answers to the questions, in order. true: the button that goes on (OK,
    // Discard, Replace, Reload, Open, Restore: the first one that is neither Save nor the
    // escape button); false: the escape button (Cancel, Keep Mine), as Escape would
    void answer_question(bool ok);
    // save: Save (a question without it throws); ok and cancel as true and false
    void answer_question(question_answer answer);
    // that very button (a question without it throws)
    void answer_question(question_button button);
    void answer_open(std::optional<std::string> file); // nullopt: the user cancels
    void answer_save(std::optional<std::string> file);
    void answer_folder(std::optional<std::string> folder);
    // a queued answer by the button's place in the question, -1 for closing the box
    void answer_choice(int index);
    void answer_print(bool print); // false: the user cancels the print dialog
    // true when every queued answer was used
    bool all_used() const;

    std::vector<std::string> messages;      // every question, error and information shown, in order
    std::vector<std::string> folder_starts; // the folder each browser started at
    std::vector<std::string> modal_shown;   // names of the forms shown modally, in order
    std::vector<std::string> printed;       // the HTML of every page printed
    std::string printed_to;                 // the PDF file a print goes to; "": the printer
    std::vector<std::string> closed;        // names of the forms that close() closed
    // the settings that outlive a run, kept in memory
    std::map<std::string, std::string> settings;
    // while true, set_setting stores nothing and reports the failure
    bool settings_fail = false;
    // the questions asked with Cancel as the default button (also in messages)
    std::vector<std::string> cancel_default_questions;
    std::vector<question_box> questions; // every question asked, in order, with its buttons
    std::vector<std::string> statuses;   // every status bar note, in order
    // the watched file and what runs when it changes ("" and empty: none)
    std::string watched_file;
    std::function<void()> on_file_change;
    // the timer: its interval (0: stopped) and what it runs
    int timer_interval = 0;
    std::function<void()> on_timer;
    // what state_folder() gives; tests set a folder under the build tree ("": none)
    std::string state_dir;
    // the watched file changed / the timer fired, as the window system would tell; a change
    // told while a form is shown modally waits for idle()
    void file_changed();
    void timer_fired();
    // the command that the test ran is over and the window system is back between events:
    // news of the watched file that came while a form was shown modally runs now
    void idle();
    // long work runs inline; its captions in order, and what Cancel does to each
    std::vector<std::string> long_works;
    std::vector<work_cancel> long_work_modes;
    // queued: the user presses Cancel on the next long work. Work that Cancel stops sees it
    // before its first step; work whose result Cancel drops runs to its end first (as when
    // Cancel comes too late to stop it). Long work without Cancel fails the test.
    void cancel_next_long_work();
    // how many forms are shown modally at this moment (nested dialogs count each)
    int modal_depth() const { return modal_depth_; }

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
    // kept until run_posted(), which runs them in order on the caller's thread
    void post(std::function<void()> task) override;
    void run_posted();
    using Platform::print_html;
    bool print_html(const std::string& title, const std::string& html, std::string& pdf_file) override;
    bool run_long_work(const std::string& caption, work_cancel cancel,
                       std::function<void(work_progress& progress)> work) override;

private:
    struct modal_step {
        Form* form;
        std::function<void()> action;
    };
    std::deque<modal_step> modal_steps_;
    struct scripted_answer {
        enum { proceed, stay, save, button, by_place } kind;
        question_button chosen = question_button::cancel;
        int place = -1;
    };
    std::deque<scripted_answer> answers_;
    std::deque<std::optional<std::string>> opens_;
    std::deque<std::optional<std::string>> saves_;
    std::deque<std::optional<std::string>> folders_;
    std::deque<bool> prints_;
    int modal_depth_ = 0;
    std::deque<bool> long_work_cancels_;
    bool change_waiting_ = false;
    std::mutex posted_mutex_;
    std::deque<std::function<void()>> posted_;
};
