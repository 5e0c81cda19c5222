#include "ui/working_copy_dialog.h"

#include "lib/lib_xml.h"
#include "ui/platform.h"

working_copy_dialog::working_copy_dialog(std::string form_name, Platform& platform, const char* element_name)
    : dialog_form(std::move(form_name)), working_copy(xml_add_element(nullptr, element_name)),
      platform_(platform) {}

working_copy_dialog::~working_copy_dialog() {
    xml_delete_detached(working_copy);
}

bool working_copy_dialog::edit_working_copy(TiXmlElement* element, const std::function<void()>& prepare) {
    if (!element) return false;
    xml_clear(working_copy);
    xml_copy_into(working_copy, element);
    if (prepare) prepare();
    load_controls();
    // a nested dialog confirmed meanwhile changed working_copy only: Cancel drops it too
    if (platform_.show_modal(*this) != modal::ok) return false;
    save_controls();
    // copy back into the caller's element: it keeps its identity and its place among its siblings
    xml_clear(element);
    xml_copy_into(element, working_copy);
    return true;
}
