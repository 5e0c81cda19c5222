/*
 * Plays the user's part from queues that a test fills beforehand: on_modal() and the answer
 * methods add entries, and a modal form, question, file dialog, folder browser or print dialog
 * takes the front entry of the queue for its kind. Order is therefore kept within one kind, not
 * between kinds. What the program showed is recorded in public members for the test to compare
 * afterwards. Modal forms and long work raise one shared depth counter, and while it is above zero
 * news of the watched file is held back until idle() is called.
 */
#include "ui/scripted_platform.h"

#include <stdexcept>

namespace {
// The value is moved out before the pop, which destroys the front entry. On an empty queue the
// exception names the dialog through what.
template <typename T> T take(std::deque<T>& queue, const std::string& what) {
    if (queue.empty()) throw std::logic_error("unexpected " + what);
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
} // namespace

void ScriptedPlatform::on_modal(Form& form, std::function<void()> action) {
    modal_steps_.push_back(modal_step{&form, std::move(action)});
}

// Stores an intention, not a button: the question is not known yet, so ask() picks the button once
// it sees which ones are offered.
void ScriptedPlatform::answer_question(bool ok) {
    answers_.push_back({ok ? scripted_answer::proceed : scripted_answer::stay});
}
void ScriptedPlatform::answer_question(question_answer answer) {
    switch (answer) {
    case question_answer::save:
        answers_.push_back({scripted_answer::save});
        break;
    case question_answer::ok:
        answer_question(true);
        break;
    case question_answer::cancel:
        answer_question(false);
        break;
    }
}
void ScriptedPlatform::answer_question(question_button button) {
    answers_.push_back({scripted_answer::button, button});
}
// The cancel here is a filler so that index lands in place; ask() does not read chosen for a
// by_place answer.
void ScriptedPlatform::answer_choice(int index) {
    answers_.push_back({scripted_answer::by_place, question_button::cancel, index});
}
void ScriptedPlatform::answer_open(std::optional<std::string> file) {
    opens_.push_back(std::move(file));
}
void ScriptedPlatform::answer_save(std::optional<std::string> file) {
    saves_.push_back(std::move(file));
}
void ScriptedPlatform::answer_folder(std::optional<std::string> folder) {
    folders_.push_back(std::move(folder));
}

// Tasks still posted and file news still waiting do not count here.
bool ScriptedPlatform::all_used() const {
    return modal_steps_.empty() && answers_.empty() && opens_.empty() && saves_.empty() && folders_.empty() &&
           prints_.empty() && long_work_cancels_.empty();
}

void ScriptedPlatform::answer_print(bool print) {
    prints_.push_back(print);
}

bool ScriptedPlatform::print_html(const std::string&, const std::string& html, std::string& pdf_file) {
    // Cleared before the answer is taken, so a cancelled print cannot leave the path of an earlier
    // one.
    pdf_file.clear();
    if (!take(prints_, "print dialog")) return false;
    printed.push_back(html);
    pdf_file = printed_to;
    return true;
}

modal ScriptedPlatform::show_modal(Form& form) {
    modal_step step = take(modal_steps_, "modal showing of " + form.name);
    // Forms are compared by address, so another form with the same name does not match.
    if (step.form != &form) {
        throw std::logic_error("modal showing of " + form.name + " where " + step.form->name +
                               " was expected");
    }
    modal_shown.push_back(form.name);
    // Without this reset, a result left from an earlier showing would be returned when the action
    // sets none.
    form.modal_result = modal::none;
    form.visible = true;
    // counted while the action runs, also when it throws
    struct depth_scope {
        int& depth;
        // Pre-increment yields the counter itself, so depth refers to modal_depth_: a dialog
        // opened inside the action takes it from 1 to 2, and its end brings it back to 1.
        explicit depth_scope(int& value) : depth(++value) {}
        ~depth_scope() { --depth; }
    } scope(modal_depth_);
    if (step.action) step.action();
    form.visible = false;
    if (form.modal_result == modal::none) form.modal_result = modal::cancel;
    return form.modal_result;
}

void ScriptedPlatform::show(Form& form) {
    form.visible = true;
}
void ScriptedPlatform::hide(Form& form) {
    form.visible = false;
}

question_button ScriptedPlatform::ask(const question_box& asked) {
    // Recorded before the answer is taken, so a question without a queued answer is still listed
    // when take() throws.
    messages.push_back(asked.text);
    questions.push_back(asked);
    if (role_of(asked.default_button) == button_role::reject) cancel_default_questions.push_back(asked.text);
    scripted_answer answer = take(answers_, "question: " + asked.text);
    auto offered = [&asked](question_button button) {
        for (question_button one : asked.buttons)
            if (one == button) return true;
        return false;
    };
    switch (answer.kind) {
    case scripted_answer::proceed:
        // With Save, Discard and Cancel, where Cancel is the escape button, Save is passed over
        // and Discard returned; with OK and Cancel it is OK.
        for (question_button one : asked.buttons)
            if (one != question_button::save && one != asked.escape_button) return one;
        throw std::logic_error("no button that goes on in the question: " + asked.text);
    case scripted_answer::stay:
        return asked.escape_button;
    case scripted_answer::save:
        // Leaves the switch instead of returning, so that Save goes through the same check below
        // as a button named outright.
        answer.chosen = question_button::save;
        break;
    case scripted_answer::button:
        break;
    case scripted_answer::by_place:
        // Tested before the cast to size_t, which would turn -1 into a huge index. With three
        // buttons, places 0 to 2 are valid and 3 throws.
        if (answer.place < 0) return asked.escape_button;
        if (static_cast<size_t>(answer.place) >= asked.buttons.size())
            throw std::logic_error("no such button in the question: " + asked.text);
        return asked.buttons[static_cast<size_t>(answer.place)];
    }
    if (!offered(answer.chosen))
        throw std::logic_error(std::string("no ") + button_caption(answer.chosen) +
                               " button in the question: " + asked.text);
    return answer.chosen;
}

void ScriptedPlatform::close(Form& form) {
    // A form without a guard closes at once; a guard that returns false leaves the form visible
    // and out of closed.
    if (form.on_close_query && !form.on_close_query()) return;
    form.visible = false;
    closed.push_back(form.name);
}

void ScriptedPlatform::show_error(const std::string& text) {
    messages.push_back(text);
}
void ScriptedPlatform::show_information(const std::string& text) {
    messages.push_back(text);
}

void ScriptedPlatform::show_status(const std::string& text) {
    statuses.push_back(text);
}

bool ScriptedPlatform::run_open_dialog(FileDialog& dialog) {
    std::optional<std::string> file = take(opens_, "open dialog");
    // On cancel the dialog keeps the file name it came with.
    if (!file) return false;
    dialog.file_name = *file;
    return true;
}

bool ScriptedPlatform::run_save_dialog(FileDialog& dialog) {
    std::optional<std::string> file = take(saves_, "save dialog");
    if (!file) return false;
    dialog.file_name = *file;
    return true;
}

bool ScriptedPlatform::browse_folder(const std::string&, const std::string& start_folder,
                                     std::string& chosen) {
    folder_starts.push_back(start_folder);
    std::optional<std::string> folder = take(folders_, "folder browser");
    if (!folder) return false;
    chosen = *folder;
    return true;
}

std::optional<std::string> ScriptedPlatform::setting(const std::string& key) {
    auto found = settings.find(key);
    // find() is used because operator[] would add an empty entry, and the key would then look
    // stored.
    if (found == settings.end()) return std::nullopt;
    return found->second;
}

bool ScriptedPlatform::set_setting(const std::string& key, const std::string& value) {
    if (settings_fail) return true;
    settings[key] = value;
    return false;
}

void ScriptedPlatform::watch_file(const std::string& path, std::function<void()> on_change) {
    // A missing path or function clears both members. This line tests on_change, so it has to come
    // before the move below.
    watched_file = on_change ? path : std::string();
    on_file_change = path.empty() ? nullptr : std::move(on_change);
}

void ScriptedPlatform::start_timer(int interval_ms, std::function<void()> on_tick) {
    timer_interval = on_tick ? interval_ms : 0;
    on_timer = interval_ms > 0 ? std::move(on_tick) : nullptr;
}

std::string ScriptedPlatform::state_folder() {
    return state_dir;
}

void ScriptedPlatform::post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(posted_mutex_);
    posted_.push_back(std::move(task));
}

void ScriptedPlatform::run_posted() {
    for (;;) {
        std::function<void()> task;
        {
            // The lock ends before the task runs: a task may call post(), which takes the same
            // non-recursive mutex. What it posts is run by this same loop.
            std::lock_guard<std::mutex> lock(posted_mutex_);
            if (posted_.empty()) return;
            task = std::move(posted_.front());
            posted_.pop_front();
        }
        task();
    }
}

// (copied first: what runs may watch anew or start another timer)
void ScriptedPlatform::file_changed() {
    if (modal_depth_ > 0) {
        // A flag, not a count: three changes under one dialog become a single report.
        change_waiting_ = true;
        return;
    }
    // Cleared before the callback, so a change told while the callback shows a dialog can set it
    // again.
    change_waiting_ = false;
    std::function<void()> report = on_file_change;
    if (report) report();
}

void ScriptedPlatform::idle() {
    if (change_waiting_ && modal_depth_ == 0) file_changed();
}

void ScriptedPlatform::timer_fired() {
    std::function<void()> tick = on_timer;
    if (tick) tick();
}

void ScriptedPlatform::cancel_next_long_work() {
    long_work_cancels_.push_back(true);
}

bool ScriptedPlatform::run_long_work(const std::string& caption, work_cancel cancel,
                                     std::function<void(work_progress& progress)> work) {
    struct inline_progress : work_progress {
        bool stop = false;
        void report(long, long) override {}
        bool cancelled() const override { return stop; }
    } progress;
    long_works.push_back(caption);
    long_work_modes.push_back(cancel);
    const bool cancelling = !long_work_cancels_.empty();
    if (cancelling) {
        // Only the presence of an entry matters, and it is used up by this work even when the next
        // line throws.
        long_work_cancels_.pop_front();
        if (cancel == work_cancel::none) throw std::logic_error("no Cancel on the long work: " + caption);
        // For drop this stays false, so the work runs to its end and only the return value tells
        // of the cancel. For stop, steps() returns false from its first call.
        progress.stop = cancel == work_cancel::stop;
    }
    // counted as a modal window: news of the watched file waits for it
    ++modal_depth_;
    try {
        if (work) work(progress);
    } catch (...) {
        // Without this, work that throws would leave the depth raised and file news would wait for
        // good.
        --modal_depth_;
        throw;
    }
    --modal_depth_;
    return !cancelling;
}
