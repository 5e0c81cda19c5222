#pragma once
// A dialog that edits one element through a detached working copy: the element is copied
// in, the controls show the copy, and the element changes only when the user ends the
// dialog with OK. The station, sequence and probe dialogs are such dialogs.

#include "ui/dialog_form.h"

#include <functional>

class Platform;
class TiXmlElement;

class working_copy_dialog : public dialog_form {
public:
    ~working_copy_dialog() override;

    // fills the controls from working_copy, then applies the display rules
    virtual void load_controls() = 0;
    // writes the controls into working_copy
    virtual void save_controls() = 0;

    // the element being edited: detached, owned by the dialog, reused by every opening
    TiXmlElement* working_copy;

protected:
    // the working copy is an empty element named element_name until the first opening
    working_copy_dialog(std::string form_name, Platform& platform, const char* element_name);

    // Copies element into working_copy, runs prepare (when given: what the opening needs
    // of the copy before the controls show it) and load_controls, and shows the dialog
    // modally. On OK, save_controls and the copy goes back into element, which keeps its
    // identity and its place among its siblings: true. Any other ending leaves element as it
    // was: false. A null element shows nothing: false.
    bool edit_working_copy(TiXmlElement* element, const std::function<void()>& prepare = nullptr);

private:
    Platform& platform_;
};
