#pragma once
// The program's forms, created once in start-up order on one Platform and reachable
// through global pointers named like the forms, until the Application goes.

#include "ui/platform.h"

#include <memory>
#include <vector>

class TFmain;
class TFedit;
class TFabout;
class TFext_analog;
class TFext;
class TFacquisition_sequence;
class TFdefault_pin;
class TFfindings;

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

private:
    Platform& platform_;
    std::unique_ptr<TFmain> main_;
    std::unique_ptr<TFedit> edit_;
    std::unique_ptr<TFabout> about_;
    std::unique_ptr<TFext_analog> ext_analog_;
    std::unique_ptr<TFext> ext_;
    std::unique_ptr<TFacquisition_sequence> acquisition_sequence_;
    std::unique_ptr<TFdefault_pin> default_pin_;
    std::unique_ptr<TFfindings> findings_;
    std::vector<Form*> forms_;
};
