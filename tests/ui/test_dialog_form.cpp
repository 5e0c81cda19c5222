/*
 * Drives dialogs without a window system, by calling the handlers a click or key would call. The
 * first test reads modal_result after a single action on a bare dialog. The others go through
 * edit_working_copy, where a scripted platform plays the user while the dialog is shown: it reads
 * the loaded control, types a new value, changes the copy's children and then ends the showing.
 * The serialized tree afterwards tells whether the copy went back into the element.
 */
#include "ui/dialog_form.h"

#include "lib/lib_xml.h"
#include "tests/support/inline_xml.h"
#include "ui/scripted_platform.h"
#include "ui/working_copy_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class ok_cancel_dialog : public dialog_form {
public:
    // The buttons are members of this class, so they do not exist yet while the dialog_form base
    // is constructed. Binding them in the body is what makes it late enough.
    ok_cancel_dialog() : dialog_form("Fok_cancel") { bind_ok_cancel(ok, cancel); }
    Button ok{"ok"};
    Button cancel{"cancel"};
};

TEST(DialogForm, OkCancelAndEscapeEndTheShowingThroughTheBoundControls) {
    struct step {
        const char* name;
        bool ok_enabled;
        std::function<void(ok_cancel_dialog&)> act;
        modal expected;
    };
    const step steps[] = {
        {"OK", true, [](ok_cancel_dialog& d) { d.ok.on_click(); }, modal::ok},
        {"OK while disabled", false, [](ok_cancel_dialog& d) { d.ok.on_click(); }, modal::none},
        {"OK handler while disabled", false, [](ok_cancel_dialog& d) { d.ok_click(); }, modal::none},
        {"Cancel", true, [](ok_cancel_dialog& d) { d.cancel.on_click(); }, modal::cancel},
        {"Cancel while OK is disabled", false, [](ok_cancel_dialog& d) { d.cancel.on_click(); },
         modal::cancel},
        {"Escape", true, [](ok_cancel_dialog& d) { d.on_key_down(key_escape); }, modal::cancel},
        {"Return", true, [](ok_cancel_dialog& d) { d.on_key_down(key_return); }, modal::none},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.name);
        // A new dialog for each step, so that a result left by the step before cannot pass for
        // this one's.
        ok_cancel_dialog dialog;
        dialog.ok.enabled = s.ok_enabled;
        s.act(dialog);
        EXPECT_EQ(dialog.modal_result, s.expected);
    }
}

// edits the value attribute of an element
class value_dialog : public working_copy_dialog {
public:
    explicit value_dialog(Platform& platform) : working_copy_dialog("Fvalue", platform, "ITEM") {
        bind_ok_cancel(ok, cancel);
    }
    bool edit(TiXmlElement* element) {
        // The callback counts its runs, so a test can tell that it ran once for a showing and not
        // at all without an element.
        return edit_working_copy(element, [this] { ++prepared; });
    }
    void load_controls() override { ed_value.text = xml_attr_text(working_copy, "value"); }
    void save_controls() override { xml_set_attr(working_copy, "value", ed_value.text.c_str()); }

    Edit ed_value{"ed_value"};
    Button ok{"ok"};
    Button cancel{"cancel"};
    int prepared = 0;
};

TEST(WorkingCopyDialog, TheElementChangesInPlaceOnlyOnOk) {
    struct ending {
        const char* name;
        std::function<void(value_dialog&)> end; // null: the frame closes it
        bool confirmed;
    };
    const ending endings[] = {
        {"OK", [](value_dialog& d) { d.ok.on_click(); }, true},
        {"Cancel", [](value_dialog& d) { d.cancel.on_click(); }, false},
        {"Escape", [](value_dialog& d) { d.on_key_down(key_escape); }, false},
        {"close box", nullptr, false},
    };
    for (const ending& e : endings) {
        SCOPED_TRACE(e.name);
        inline_xml xml;
        TiXmlElement* root = xml.parse(R"(<LIST><ITEM value="1"><PART /></ITEM><ITEM value="2" /></LIST>)");
        TiXmlElement* first = xml_first_element(root);
        ScriptedPlatform platform;
        value_dialog dialog(platform);
        // The script has to be registered before edit() is called, because it runs inside that
        // call, while the dialog is shown. It may capture the locals by reference since they
        // outlive the call.
        platform.on_modal(dialog, [&] {
            EXPECT_EQ(dialog.ed_value.text, "1");
            dialog.ed_value.text = "9";
            // a change of the copy's children goes back on OK alone, as a nested dialog's
            xml_add_element(dialog.working_copy, "NESTED");
            if (e.end) e.end(dialog);
        });
        EXPECT_EQ(dialog.edit(first), e.confirmed);
        EXPECT_EQ(dialog.prepared, 1);
        // the same element, first among its siblings
        EXPECT_EQ(xml_first_element(root), first);
        // The whole list is compared, so a change that strayed to the second ITEM or lost the PART
        // child fails too.
        EXPECT_EQ(lf_text(root),
                  e.confirmed ? "<LIST>\n    <ITEM value=\"9\">\n        <PART />\n        <NESTED />\n"
                                "    </ITEM>\n    <ITEM value=\"2\" />\n</LIST>\n"
                              : "<LIST>\n    <ITEM value=\"1\">\n        <PART />\n    </ITEM>\n"
                                "    <ITEM value=\"2\" />\n</LIST>\n");
        EXPECT_TRUE(platform.all_used());
    }
}

TEST(WorkingCopyDialog, NoElementShowsNothing) {
    ScriptedPlatform platform;
    value_dialog dialog(platform);
    // A null element gives false, the same answer as a cancelled showing. The two checks below
    // tell the cases apart.
    EXPECT_FALSE(dialog.edit(nullptr));
    EXPECT_EQ(dialog.prepared, 0);
    EXPECT_TRUE(platform.modal_shown.empty());
}

} // namespace
