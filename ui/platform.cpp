/*
 * Connects folder choice to the platform and supplies the wording, roles and ready-made boxes for
 * questions. A question_box carries its buttons as enum values; button_text turns one into
 * translated text, using button_caption for the source string, and role_of sorts it into accept,
 * reject or destructive.
 */
#include "ui/platform.h"

#include "lib/lib_32.h"
#include "lib/lib_tr.h"

#include <algorithm>

// The lambda is no Platform, so the inner call goes to the overload that takes a callable, not
// back here. It holds platform by reference.
bool choose_folder(Platform& platform, char* buffer, int size, const char* initial_folder) {
    return choose_folder(
        [&platform](const std::string& title, const std::string& start_folder, std::string& chosen) {
            return platform.browse_folder(title, start_folder, chosen);
        },
        buffer, size, initial_folder);
}

// The captions returned are still untranslated; button_text looks them up under the same
// "question" context, so the two must agree. A value without a case reads "OK".
const char* button_caption(question_button button) {
    switch (button) {
    case question_button::ok:
        return OSTREL_TR_NOOP("question", "OK");
    case question_button::cancel:
        return OSTREL_TR_NOOP("question", "Cancel");
    case question_button::save:
        return OSTREL_TR_NOOP("question", "Save");
    case question_button::discard:
        return OSTREL_TR_NOOP("question", "Discard");
    case question_button::replace:
        return OSTREL_TR_NOOP("question", "Replace");
    case question_button::reload:
        return OSTREL_TR_NOOP("question", "Reload");
    case question_button::keep_mine:
        return OSTREL_TR_NOOP("question", "Keep Mine");
    case question_button::open:
        return OSTREL_TR_NOOP("question", "Open");
    case question_button::restore:
        return OSTREL_TR_NOOP("question", "Restore");
    case question_button::read_utf8:
        return OSTREL_TR_NOOP("question", "Read as UTF-8");
    case question_button::read_latin1:
        return OSTREL_TR_NOOP("question", "Read as Latin-1");
    case question_button::compare:
        return OSTREL_TR_NOOP("question", "Compare");
    }
    return OSTREL_TR_NOOP("question", "OK");
}

// Discard next to Save is looked up under "unsaved_changes", so a translation can word it
// differently there; with {save, discard, cancel} only Discard takes that path.
std::string button_text(question_button button, const question_box& asked) {
    const bool beside_save =
        button == question_button::discard &&
        std::find(asked.buttons.begin(), asked.buttons.end(), question_button::save) != asked.buttons.end();
    if (beside_save) return ostrel_tr("unsaved_changes", "Discard");
    return ostrel_tr("question", button_caption(button));
}

// A button not listed here counts as accept, so a new one that refuses or destroys something needs
// its own case.
button_role role_of(question_button button) {
    switch (button) {
    case question_button::discard:
    case question_button::replace:
        return button_role::destructive;
    case question_button::cancel:
    case question_button::keep_mine:
        return button_role::reject;
    default:
        return button_role::accept;
    }
}

// Cancel fills both single-button places after the list, so Replace appears only among the
// choices.
question_box replace_question(const std::string& text) {
    return question_box{text,
                        {question_button::replace, question_button::cancel},
                        question_button::cancel,
                        question_button::cancel,
                        question_tone::warning};
}

// cancel_default changes just the first of the two single-button places: true puts Cancel there,
// false OK. The second is Cancel either way.
question_box ok_cancel_question(const std::string& text, bool cancel_default) {
    return question_box{text,
                        {question_button::ok, question_button::cancel},
                        cancel_default ? question_button::cancel : question_button::ok,
                        question_button::cancel,
                        question_tone::warning};
}
