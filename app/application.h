#pragma once
// The program's forms, created once in start-up order on one Platform and reachable
// through global pointers named like the forms, until the Application goes.

#include "ui/platform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TFmain;
class TFedit;
class TFabout;
class TFext_analog;
class TFext;
class TFacquisition_sequence;
class TFdefault_pin;
class TFfindings;
class TFapply_stations;
class TFimport_stations;
class TFcompare;
class TFdefaults_diff;
class TFhistory;
class TFstation_history;
class TFpower_model;

// the forms of the running Application; null before it starts and after it ends
extern TFmain* Fmain;
extern TFedit* Fedit;
extern TFabout* Fabout;
extern TFfindings* Ffindings;
// the acquisition dialogs' pointers are defined by their own units, which use them
extern TFext_analog* Fext_analog;
extern TFext* Fext;
extern TFacquisition_sequence* Facquisition_sequence;
extern TFdefault_pin* Fdefault_pin; // the default PIN code dialog, made after the other forms
// the fleet dialogs, made last
extern TFapply_stations* Fapply_stations;
extern TFimport_stations* Fimport_stations;
extern TFcompare* Fcompare;
extern TFdefaults_diff* Fdefaults_diff;     // "Differences from Defaults"
extern TFhistory* Fhistory;                 // File > History: the versions kept of the file
extern TFstation_history* Fstation_history; // the saves that changed one station
extern TFpower_model* Fpower_model;         // "Power Model", the battery estimates' assumptions

class Application {
public:
    // takes the stored default PIN, then creates every form, the main window first (it
    // runs New)
    explicit Application(Platform& platform);
    // destroys the forms and clears the global pointers
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // every form in creation order; the first is the main window
    const std::vector<Form*>& forms() const { return forms_; }
    // the main window, to show it
    Form& main_window() const { return *forms_.front(); }
    // once the main window is up: the unsaved changes of a run that ended are offered, then
    // the file named ("" : none) is opened, after the unsaved-changes question
    void start(const std::string& file);

private:
    // every form, in start-up order
    void create_forms();
    // the forms in reverse order, each global pointer cleared before its form goes
    void destroy_forms();
    // creates a form of type F on the platform, makes it reachable through global and keeps
    // it for the destructor, which clears global before the form goes
    template <class F> void create(F*& global);
    // keeps a form made elsewhere (created is the same form, as its own class) as create does
    template <class F> void keep(std::unique_ptr<Form> form, F* created, F*& global);

    // a form and the global pointer that reaches it
    struct owned_form {
        std::unique_ptr<Form> form;
        std::function<void()> forget; // clears the global pointer
    };

    Platform& platform_;
    std::vector<owned_form> owned_; // in creation order
    std::vector<Form*> forms_;
};
