#pragma once
// The command history behind Undo and Redo. Each change of the document is one step with a
// caption ("Delete 3 stations"); a step keeps only what it touched: the element subtrees it
// took out or put in, by their place in the document, and the attribute values it replaced.
// Undo and Redo move those subtrees back and forth (nothing is copied), so the document is
// put back byte for byte, and the steps stay valid as long as every change of the document
// goes through the history while it records.
//
// The window records every step through the setup session's change (app/setup_session.h),
// which opens the step, runs the edit and closes the step or puts it back; begin, end and
// abandon are called there only.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TiXmlElement;
struct history_change;

// what an undo or redo touched: the parent of each subtree moved, with the element taken
// out (now held by the history) and the one put in its place (null for none); and the
// elements whose attributes were put back
struct history_effect {
    struct moved {
        TiXmlElement* parent = nullptr;
        int position = 0; // among the parent's child nodes of every kind
        TiXmlElement* taken_out = nullptr;
        TiXmlElement* put_in = nullptr;
    };
    std::vector<moved> subtrees;
    std::vector<TiXmlElement*> attributes;
};

class command_history {
public:
    // keeps at most limit steps; the oldest go first
    explicit command_history(size_t limit = 1000);
    ~command_history();
    command_history(const command_history&) = delete;
    command_history& operator=(const command_history&) = delete;

    // the document the steps refer to; set it before recording (New and Open keep the
    // root element or clear the history)
    void set_root(TiXmlElement* root);

    // opens a step; a begin inside an open step joins it (the outer caption stays)
    void begin(const std::string& caption);
    // closes the step; a step that changed nothing is dropped. true when a step was added
    bool end();
    // puts back what the open step changed and drops it (a command that failed half way)
    void abandon();
    // true while a step is open
    bool recording() const { return depth_ > 0; }

    // records element, just linked into the document by the caller
    void inserted(TiXmlElement* element);
    // takes element out of the document; the history keeps it for Undo. Nothing for null
    // or for an element outside the document
    void remove(TiXmlElement* element);
    // takes each of parent's children that is in elements out, with one walk of parent
    void remove(TiXmlElement* parent, const std::vector<TiXmlElement*>& elements);
    // records element, changed in place by the caller, whose earlier form is before (a
    // detached copy, see xml_clone_element); the history owns before from then on. Nothing
    // recorded, and before destroyed, when the two are the same byte for byte
    void replaced(TiXmlElement* element, TiXmlElement* before);
    // sets an attribute (null value: "") and records its old value; nothing when it is the same
    void set_attr(TiXmlElement* element, const char* name, const char* value);
    // removes an attribute and records its value and place; nothing when it is absent
    void remove_attr(TiXmlElement* element, const char* name);

    bool can_undo() const;
    bool can_redo() const;
    // the caption of the step Undo or Redo would act on; "" when none
    std::string undo_caption() const;
    std::string redo_caption() const;
    // puts the document back as before the last step; false when there is none
    bool undo(history_effect* effect = nullptr);
    // does the last undone step again; false when there is none
    bool redo(history_effect* effect = nullptr);

    // the document now is as it was last saved or opened
    void mark_saved();
    // the document now differs from every state saved (changes restored from elsewhere)
    void mark_unsaved() { saved_ = -1; }
    // true when Undo and Redo have brought the document to the state last marked saved
    bool at_saved() const;
    // forgets every step; the document now counts as saved
    void clear();

    size_t undo_count() const { return applied_; }
    size_t redo_count() const;

    struct step;
    struct cursor;

private:
    void record(history_change&& item);
    void apply(step& item, bool forward, history_effect* effect);

    std::vector<std::unique_ptr<step>> steps_;
    size_t applied_ = 0; // steps_[0, applied_) are done; the rest were undone
    long saved_ = 0;     // applied_ at the last save; -1: no longer reachable
    size_t limit_;
    TiXmlElement* root_ = nullptr;
    int depth_ = 0;
    std::unique_ptr<step> open_;
    std::unique_ptr<cursor> cursor_;
};
