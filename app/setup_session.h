#pragma once
// The open setup as the window edits it: the document, its six elements, the command
// history, the file it belongs to and whether it is saved, and which of its stations the
// list shows. Every change of the setup takes one path:
//
//     change(ostrel_tr("Fmain", "Delete station 12"), [&](change_step& step) {
//         step.remove(elements.el_stations, chosen);     // recorded as it is made
//         step.selection = {next};                       // what the list selects afterwards
//         step.note = "Station 12 deleted";              // the status bar's words
//     });
//
// change opens one step of the history, runs the edit, and closes the step, or puts the
// setup back as it was when the edit fails (step.fail()) or throws (out of memory too, the
// exception going on to the caller). Then the window shows the change: the list's rows the
// step touched and their marks, the boxes, the title, Undo's and Redo's captions, the
// status note and the selection. Undo and Redo are shown the same way.

#include "app/command_history.h"
#include "app/station_list_view.h"
#include "lib/lib_xml.h"
#include "station/setup.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class history_recorder;
class station_recorder;

// what a change of the setup did, as the window shows it afterwards
struct change_shown {
    // what the change touched: subtrees moved in or out, elements changed in place
    history_effect effect;
    // how the list shows it
    enum list_refresh {
        list_touched,    // the rows of the stations touched; the list is read again when it changed
        list_in_place,   // Undo and Redo: stations put in the place of others keep their rows
        list_whole,      // a whole setup (New, Open, a recovered copy, a step put back): all anew
        list_whole_large // a change to thousands of stations: all anew, checked off the window's thread
    } list = list_touched;
    // the stations selected afterwards (those of them shown; else the row at the top of the
    // selection before); unset: the selection as it was, or the stations Undo and Redo touched
    std::optional<std::vector<TiXmlElement*>> selection;
    // the find text is cleared when it hides the first station of selection
    bool reveal = false;
    // the status bar's words once the change is made; "" keeps what it says
    std::string note;
};

// one change of the setup while change runs: the history's recording calls, each noted for
// the refresh that follows, and how the window shows the result
class change_step : public change_shown {
public:
    explicit change_step(command_history& history);
    ~change_step();
    change_step(const change_step&) = delete;
    change_step& operator=(const change_step&) = delete;

    // element, just linked into the document by the edit
    void inserted(TiXmlElement* element);
    // takes each of parent's children that is in elements out of the document
    void remove(TiXmlElement* parent, const std::vector<TiXmlElement*>& elements);
    // element changed in place by the edit, before a detached copy of it as it was (owned
    // from here on)
    void replaced(TiXmlElement* element, TiXmlElement* before);
    // sets an attribute (null value: "")
    void set_attr(TiXmlElement* element, const char* name, const char* value);
    // removes an attribute
    void remove_attr(TiXmlElement* element, const char* name);
    // for a whole-setup operation that tells each station it changes or adds
    station_recorder& recorder();

    // the edit did not go through: the step is put back, the setup as it was before
    void fail() { failed_ = true; }
    bool failed() const { return failed_; }

private:
    friend class setup_session;
    command_history& history_;
    std::unique_ptr<history_recorder> recorder_;
    bool failed_ = false;
};

class setup_session {
public:
    setup_session(const setup_session&) = delete;
    setup_session& operator=(const setup_session&) = delete;

    // the open setup; never null
    std::unique_ptr<myXMLdocument> document;
    // the elements complete_setup returned for it; none is null after New or Open
    setup_elements elements{};
    // their names one by one, as they read in the tests
    TiXmlElement* const& el_path_bin = elements.el_path_bin;
    TiXmlElement* const& el_path_xml = elements.el_path_xml;
    TiXmlElement* const& el_comports = elements.el_comports;
    TiXmlElement* const& el_stations = elements.el_stations;
    TiXmlElement* const& el_com_direct = elements.el_com_direct;
    TiXmlElement* const& el_com_modem = elements.el_com_modem;
    // there is something unsaved: the document differs from the state last saved or opened,
    // or a box's text from the document
    bool modified = false;
    // every change of the document, one step each, for Undo and Redo
    command_history history;
    // which stations the list shows, in which order
    station_list_view stations_view;
    // the file Save writes; empty for a new setup
    std::string file_name;

    // one change of the setup, captioned for Undo and Redo, as the header says; true when
    // the edit changed the setup (a step was added)
    bool change(const std::string& caption, const std::function<void(change_step&)>& edit);
    // puts the document back as before the last step, or does the last undone step again,
    // and shows that; false when there was none
    bool undo();
    bool redo();

private:
    struct history_move;
    bool replay(const history_move& how);

protected:
    setup_session();
    virtual ~setup_session();
    // the one refresh after a change, an Undo or a Redo
    virtual void show_change(const change_shown& change) = 0;
};
