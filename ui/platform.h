#pragma once
// What the forms' logic asks of the window system. The Qt front end implements it with
// real windows; ScriptedPlatform plays a user for tests.

#include "ui/form.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// an open or save file dialog: the name it returned last, its filter and default extension
struct FileDialog {
    std::string file_name;
    std::string filter;      // "XML files (*.xml)|*.xml|All files (*.*)|*.*"
    std::string default_ext; // appended to a name typed without an extension
    std::string folder;      // where the dialog starts when file_name is empty; "": anywhere
};

// the answer to a question: Save (when offered), OK (go on) or Cancel
enum class question_answer { save, ok, cancel };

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
    // warning box with OK (default) and Cancel; Escape and closing answer Cancel; true: OK
    virtual bool ask_ok_cancel(const std::string& text) = 0;
    // warning box with OK and Cancel where Cancel is the default button (Return, Escape and
    // closing answer Cancel); true: OK. For a question whose OK loses something.
    virtual bool ask_ok_cancel_default_cancel(const std::string& text) = 0;
    // question box with the given buttons, default_button the default; the index of the
    // button chosen, -1 when the box was closed or Escape pressed
    virtual int ask_choice(const std::string& text, const std::vector<std::string>& buttons,
                           int default_button) = 0;
    // warning box with Save (when offer_save), OK and Cancel; Cancel is the default button,
    // so Enter never goes on without a choice; Escape and closing answer Cancel
    virtual question_answer ask_question(const std::string& text, bool offer_save) = 0;
    // error box with OK
    virtual void show_error(const std::string& text) = 0;
    // information box with OK: the outcome of a command ("Applied to 12 stations.")
    virtual void show_information(const std::string& text) = 0;
    // a passing note in the main window's status bar; "" clears it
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
    virtual bool print_html(const std::string& title, const std::string& html) = 0;
    // a setting that outlives the run (UTF-8 key and value); nullopt when it was never
    // stored or cannot be read
    virtual std::optional<std::string> setting(const std::string& key) = 0;
    // stores a setting; true when it was NOT stored (the caller tells the user)
    virtual bool set_setting(const std::string& key, const std::string& value) = 0;
    // watches one file: on_change runs later, between events, after the file at path was
    // changed, replaced or removed (also by this program: the callee compares); an empty
    // path or function stops watching. A new call replaces the last.
    virtual void watch_file(const std::string& path, std::function<void()> on_change) = 0;
    // runs on_tick every interval_ms milliseconds, between events; 0 or an empty function
    // stops it. A new call replaces the last.
    virtual void start_timer(int interval_ms, std::function<void()> on_tick) = 0;
    // the folder for the program's own state between runs (recovery copies), created with
    // mode 0700 when missing; "" when there is none
    virtual std::string state_folder() = 0;
};

// lets the user pick a folder through the platform's browser, starting at initial_folder
// without its trailing "/" and "\"; as choose_folder in lib/lib_32.h
bool choose_folder(Platform& platform, char* buffer, int size, const char* initial_folder);
