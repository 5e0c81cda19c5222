#pragma once
// What the forms' logic asks of the window system. The Qt front end implements it with
// real windows; ScriptedPlatform plays a user for tests.

#include "lib/work_step.h"
#include "ui/form.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// an open or save file dialog: the name it returned last, its filter and default extension
struct FileDialog {
    std::string file_name;
    std::string filter;      // "XML files (*.xml)|*.xml|All files (*.*)|*.*"
    std::string default_ext; // appended to a name typed without an extension
    std::string folder;      // where the dialog starts when file_name is empty; "": anywhere
};

// a button of a question, named by what it does: its caption is that action word
enum class question_button {
    ok,
    cancel,
    save,
    discard,
    replace,
    reload,
    keep_mine,
    open,
    restore,
    read_utf8,   // "Read as UTF-8"
    read_latin1, // "Read as Latin-1"
    compare      // "Compare"
};
// the caption of a button (English, marked for translation): "OK", "Cancel", "Save", "Discard",
// "Replace", "Reload", "Keep Mine", "Open", "Restore"
const char* button_caption(question_button button);
// how the window system treats a button: accept goes on, destructive goes on and gives
// something up (changes, a file), reject leaves everything as it was
enum class button_role { accept, destructive, reject };
button_role role_of(question_button button);

// a question to the user: its text and buttons, the one Return presses and the one that
// answers Escape and the window's close box
// how a question is shown: a warning (something may be lost or replaced), else a plain question
enum class question_tone { question, warning };

struct question_box {
    std::string text;                     // UTF-8
    std::vector<question_button> buttons; // left to right in the order given
    question_button default_button = question_button::cancel;
    question_button escape_button = question_button::cancel;
    question_tone tone = question_tone::warning;
};
// the caption a question shows on a button, in the user's language. Discard beside Save
// gives up unsaved changes and is translated as such ("Ne pas enregistrer" in French); in
// other questions it gives up a copy kept aside
std::string button_text(question_button button, const question_box& asked);
// the usual questions: "Replace it?" (Replace / Cancel, Cancel the default: Return never
// replaces a file), and the OK / Cancel question
question_box replace_question(const std::string& text);
question_box ok_cancel_question(const std::string& text, bool cancel_default = false);

// the answer to an OK / Cancel or Save question, as a test script gives it
enum class question_answer { save, ok, cancel };

// what Cancel does to long work
enum class work_cancel {
    // no Cancel: the call returns once the work has ended; the work may use what the
    // caller holds
    none,
    // Cancel returns at once while the work goes on to its end, its result dropped: the
    // work owns or copies all it uses
    drop,
    // Cancel asks the work to stop (cancelled() turns true; it looks between its steps) and
    // the call returns once the work has ended: the work may read what the caller holds,
    // the open document too, and nothing reads it after the call returns
    stop,
};

// what long work sees of the window while it runs off the window's thread
class work_progress {
public:
    virtual ~work_progress() = default;
    // how far it is (done of total, in any unit); safe from any thread
    virtual void report(long done, long total) = 0;
    // the user pressed Cancel: the work may stop early, its result is dropped
    virtual bool cancelled() const = 0;
    // for work over stations: each step reports how far it is and stops once cancelled
    work_step steps() {
        return [this](long done, long total) {
            report(done, total);
            return !cancelled();
        };
    }
};

class Platform {
public:
    virtual ~Platform() = default;
    // shows the form modally until a handler sets its modal_result (or its frame closes
    // it: cancel); returns that result. The form's modal_result is reset first.
    virtual modal show_modal(Form& form) = 0;
    // shows the form without blocking, or brings it to the front when it is shown
    virtual void show(Form& form) = 0;
    virtual void hide(Form& form) = 0;
    // Message texts are UTF-8 (they are the program's own words and file names, not
    // document data, whatever the open document's encoding).
    // asks the question and waits for the answer: the button pressed, or the question's
    // escape_button for Escape and the close box. The only way the program asks anything.
    virtual question_button ask(const question_box& asked) = 0;
    // thin forms of ask: a warning with OK and Cancel (OK the default, or Cancel with
    // cancel_default); true: OK
    bool ask_ok_cancel(const std::string& text) {
        return ask(ok_cancel_question(text)) == question_button::ok;
    }
    bool ask_ok_cancel_default_cancel(const std::string& text) {
        return ask(ok_cancel_question(text, true)) == question_button::ok;
    }
    // error box with OK
    virtual void show_error(const std::string& text) = 0;
    // information box with OK: the outcome of a command ("Applied to 12 stations.")
    virtual void show_information(const std::string& text) = 0;
    // a note in the main window's status bar (what just happened: a command's outcome,
    // news of the open file); it stays until the next command, and is shown beside the
    // form's own status_text, which it never replaces. "" clears it.
    virtual void show_status(const std::string& text) = 0;
    // true when the user chose a file; its name is then in dialog.file_name
    virtual bool run_open_dialog(FileDialog& dialog) = 0;
    // asks the form's window to close as its frame would: the form's close guard decides
    virtual void close(Form& form) = 0;
    // as run_open_dialog; does not ask before overwriting
    virtual bool run_save_dialog(FileDialog& dialog) = 0;
    // folder browser titled title, starting at start_folder; true with the chosen folder
    virtual bool browse_folder(const std::string& title, const std::string& start_folder,
                               std::string& chosen) = 0;
    // prints a page of HTML (UTF-8) through the system's print dialog, which also offers a
    // PDF file; true when it was printed, false when the user cancelled or it failed (told)
    // shows help (an HTML page: a field's help or the user guide) in a window of its own
    // until the user closes it; nothing where there is no window
    virtual void show_help(const std::string& title, const std::string& html) {
        (void)title;
        (void)html;
    }
    bool print_html(const std::string& title, const std::string& html) {
        std::string pdf_file;
        return print_html(title, html, pdf_file);
    }
    // as above; pdf_file: the PDF file's path when the user printed to one, else empty
    virtual bool print_html(const std::string& title, const std::string& html, std::string& pdf_file) = 0;
    // a setting that outlives the run (UTF-8 key and value); nullopt when it was never
    // stored or cannot be read
    virtual std::optional<std::string> setting(const std::string& key) = 0;
    // stores a setting; true when it was NOT stored (the caller tells the user)
    virtual bool set_setting(const std::string& key, const std::string& value) = 0;
    // watches one file: on_change runs later, between events, after the file at path was
    // changed, replaced or removed (also by this program: the callee compares); an empty
    // path or function stops watching. A new call replaces the last. It never runs while a
    // modal window (a dialog, a question, a file dialog) or long work is open: news that
    // comes then waits until they are all closed and the command that opened them is over,
    // so nothing that a dialog edits is replaced under it.
    virtual void watch_file(const std::string& path, std::function<void()> on_change) = 0;
    // runs on_tick every interval_ms milliseconds, between events; 0 or an empty function
    // stops it. A new call replaces the last. No tick comes while long work runs.
    virtual void start_timer(int interval_ms, std::function<void()> on_tick) = 0;
    // runs work that may take long (reading and parsing a large file, a pass over every
    // station) off the window's thread while the window repaints and answers: a busy
    // cursor at once and, past half a second, a progress window titled caption, with
    // Cancel as cancel says (only where stopping leaves the document as it was). No two
    // threads change one document: while the work runs the window takes no command, and
    // what the work makes is handed over whole after it returns. true when the work ran to
    // its end; false when the user cancelled.
    virtual bool run_long_work(const std::string& caption, work_cancel cancel,
                               std::function<void(work_progress& progress)> work) = 0;
    // runs task on the window's thread, between events, soon: the one call that work on
    // another thread makes to tell the window something (it may come from any thread)
    virtual void post(std::function<void()> task) = 0;
    // the folder for the program's own state between runs (recovery copies), created with
    // mode 0700 when missing (named also when it cannot be made); "" when there is none
    virtual std::string state_folder() = 0;
};

// lets the user pick a folder through the platform's browser, starting at initial_folder
// without its trailing "/" and "\"; as choose_folder in lib/lib_32.h
bool choose_folder(Platform& platform, char* buffer, int size, const char* initial_folder);
