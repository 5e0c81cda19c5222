#include "app/setup_session.h"

#include "fleet/history_recorder.h"
#include "lib/lib_tr.h"
#include "lib/lib_xml_tree.h"

change_step::change_step(command_history& history) : history_(history) {}

change_step::~change_step() = default;

void change_step::inserted(TiXmlElement* element) {
    history_.inserted(element);
    effect.subtrees.push_back({xml_parent_element(xml_node_of(element)), 0, nullptr, element});
}

void change_step::remove(TiXmlElement* parent, const std::vector<TiXmlElement*>& elements) {
    history_.remove(parent, elements);
    for (TiXmlElement* element : elements)
        effect.subtrees.push_back({parent, 0, element, nullptr});
}

void change_step::replaced(TiXmlElement* element, TiXmlElement* before) {
    history_.replaced(element, before);
    effect.attributes.push_back(element);
}

void change_step::set_attr(TiXmlElement* element, const char* name, const char* value) {
    history_.set_attr(element, name, value);
    effect.attributes.push_back(element);
}

void change_step::remove_attr(TiXmlElement* element, const char* name) {
    history_.remove_attr(element, name);
    effect.attributes.push_back(element);
}

station_recorder& change_step::recorder() {
    if (!recorder_) recorder_ = std::make_unique<history_recorder>(history_);
    return *recorder_;
}

setup_session::setup_session() : document(std::make_unique<myXMLdocument>("SETUP")) {}

setup_session::~setup_session() = default;

bool setup_session::change(const std::string& caption, const std::function<void(change_step&)>& edit) {
    history.begin(caption);
    bool recorded = false;
    {
        change_step step(history);
        try {
            edit(step);
        } catch (...) {
            // what the edit did so far goes again; the list is shown anew, as it held
            // stations the step may have put back
            step.recorder_.reset();
            history.abandon();
            change_shown whole;
            whole.list = change_shown::list_whole;
            show_change(whole);
            throw;
        }
        // the copies of stations told as changing but never as changed go first
        step.recorder_.reset();
        if (step.failed()) {
            history.abandon();
            change_shown whole;
            whole.list = change_shown::list_whole;
            show_change(whole);
            return false;
        }
        recorded = history.end();
        // OK on what was left as it was changes nothing and says nothing
        if (!recorded) step.note.clear();
        show_change(step);
    }
    return recorded;
}

// the side of the history an Undo or a Redo takes its step from, and the status note it
// leaves (untranslated, %1 the step's caption)
struct setup_session::history_move {
    bool (command_history::*possible)() const;
    std::string (command_history::*caption)() const;
    bool (command_history::*move)(history_effect*);
    const char* note;
};

bool setup_session::undo() {
    return replay({&command_history::can_undo, &command_history::undo_caption, &command_history::undo,
                   OSTREL_TR_NOOP("Fmain", "Undone: %1")});
}

bool setup_session::redo() {
    return replay({&command_history::can_redo, &command_history::redo_caption, &command_history::redo,
                   OSTREL_TR_NOOP("Fmain", "Redone: %1")});
}

bool setup_session::replay(const history_move& how) {
    change_shown shown;
    shown.list = change_shown::list_in_place;
    const std::string caption = (history.*how.possible)() ? (history.*how.caption)() : std::string();
    if (!(history.*how.move)(&shown.effect)) return false;
    shown.note = ostrel_arg(ostrel_tr("Fmain", how.note), caption);
    show_change(shown);
    return true;
}
