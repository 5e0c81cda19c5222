/*
 * Builds the whole application on a scripted platform and checks what holds across its windows:
 * the order in which the forms are created, the layout of their controls, the folder browser and
 * the stored default PIN. The constructor sets the global form pointers and reads the PIN from the
 * platform's settings, and destruction clears those pointers, so the tests use inner blocks to end
 * an application before looking again. The PIN in use is global and outlives the application,
 * which is why tests that change it put the factory value back. Settings must be filled in before
 * the application is constructed.
 */
#include "app/application.h"

#include "acquisition/wacquisition_sequence.h"
#include "acquisition/wext_analog.h"
#include "acquisition/wext_fluorimeter.h"
#include "app/wabout.h"
#include "app/wfindings.h"
#include "app/wmain.h"
#include "lib/lib_32.h"
#include "station/station.h"
#include "station/wdefault_pin.h"
#include "station/wedit_dorvi1f.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(Application, CreatesTheFormsOnceInStartUpOrder) {
    // Relies on no application being alive from an earlier test, as the pointer is global.
    EXPECT_EQ(Fmain, nullptr);
    ScriptedPlatform platform;
    {
        Application app(platform);
        std::vector<std::string> names;
        for (const Form* form : app.forms())
            names.push_back(form->name);
        // The complete list is compared, so adding, removing or moving a form means updating it
        // here.
        EXPECT_EQ(names, (std::vector<std::string>{
                             "Fmain", "Fedit", "Fabout", "Fext_analog", "Fext", "Facquisition_sequence",
                             "Fdefault_pin", "Ffindings", "Fapply_stations", "Fimport_stations", "Fcompare",
                             "Fdefaults_diff", "Fhistory", "Fstation_history", "Fpower_model"}));
        // The names alone would not show that the globals point to these very objects, so the
        // addresses are compared as well.
        EXPECT_EQ(app.forms()[0], Fmain);
        EXPECT_EQ(app.forms()[1], Fedit);
        EXPECT_EQ(app.forms()[2], Fabout);
        EXPECT_EQ(app.forms()[3], Fext_analog);
        EXPECT_EQ(app.forms()[4], Fext);
        EXPECT_EQ(app.forms()[5], Facquisition_sequence);
        EXPECT_EQ(app.forms()[6], Fdefault_pin);
        EXPECT_EQ(app.forms()[7], Ffindings);
        // only the main window is shown at start, by the front end; nothing was asked
        EXPECT_FALSE(Fedit->visible);
        EXPECT_FALSE(Fabout->visible);
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_TRUE(platform.modal_shown.empty());
    }
    // The block above has ended the application; a pointer left set here would refer to a
    // destroyed form.
    EXPECT_EQ(Fmain, nullptr);
    EXPECT_EQ(Fedit, nullptr);
    EXPECT_EQ(Fabout, nullptr);
    EXPECT_EQ(Ffindings, nullptr);
    EXPECT_EQ(Fext_analog, nullptr);
    EXPECT_EQ(Fext, nullptr);
    EXPECT_EQ(Facquisition_sequence, nullptr);
    EXPECT_EQ(Fdefault_pin, nullptr);
}

TEST(Application, EveryFormPlacesEachControlOnceAndEveryKeyboardStop) {
    ScriptedPlatform platform;
    Application app(platform);
    for (const Form* form : app.forms()) {
        SCOPED_TRACE(form->name);
        std::set<const Control*> placed;
        // Collects every placed control first, so that the next loop accepts a container listed
        // after the controls inside it.
        for (const layout_entry& entry : form->layout) {
            // Stops the test at a null entry, because the message of the next check reads the
            // control's name.
            ASSERT_NE(entry.control, nullptr);
            EXPECT_TRUE(placed.insert(entry.control).second) << entry.control->name << " is placed twice";
        }
        // a control sits in the body or in a container that is itself drawn
        for (const layout_entry& entry : form->layout) {
            // A null container means that the control sits directly in the body of the form, so
            // there is nothing to look up.
            if (entry.container) {
                EXPECT_TRUE(placed.count(entry.container))
                    << entry.control->name << " sits in " << entry.container->name << ", which is not placed";
            }
        }
        for (const Control* stop : form->tab_order) {
            ASSERT_NE(stop, nullptr);
            EXPECT_TRUE(placed.count(stop)) << stop->name << " is in the keyboard order but not placed";
        }
        // A form may have no initial focus; if it names one, that control must be placed.
        if (form->initial_focus) {
            EXPECT_TRUE(placed.count(form->initial_focus)) << form->initial_focus->name;
        }
    }
}

TEST(Application, FolderBrowserGoesThroughThePlatform) {
    ScriptedPlatform platform;
    char buffer[512] = "";
    platform.answer_folder("/srv/stations");
    EXPECT_TRUE(choose_folder(platform, buffer, sizeof buffer, "/srv/"));
    EXPECT_STREQ(buffer, "/srv/stations");
    // The folder was passed as "/srv/" but reaches the platform as "/srv": the trailing slash is
    // dropped before the browser opens.
    EXPECT_EQ(platform.folder_starts, (std::vector<std::string>{"/srv"}));
    platform.answer_folder(std::nullopt);
    // A declined dialog returns false and must leave the earlier choice in the buffer, as the next
    // line checks.
    EXPECT_FALSE(choose_folder(platform, buffer, sizeof buffer, "/srv"));
    EXPECT_STREQ(buffer, "/srv/stations");
    EXPECT_TRUE(platform.all_used());
}

TEST(Application, TheStoredDefaultPinHoldsFromTheStart) {
    ScriptedPlatform platform;
    // Has to stand before the application is built, since the stored value is taken over at
    // start-up.
    platform.settings["default_pin"] = "8642";
    {
        Application app(platform);
        EXPECT_EQ(default_pin_setting(), "8642");
    }
    // The setting does not end with the application, so without this line the stored PIN would
    // carry over into later tests.
    set_default_pin_setting(factory_default_pin);
}

// the key of the previous build is read when the new one holds nothing, and never written
TEST(Application, TheDefaultPinStoredByThePreviousBuildIsKept) {
    using settings = std::map<std::string, std::string>;
    // The order of lookup is the new key, then the old key, then the factory value. It is the
    // presence of the new key that counts, not its content: in the last case it is stored empty
    // and still wins over the old one.
    const struct {
        const char* name;
        settings stored;
        const char* pin;
    } cases[] = {
        {"nothing stored", {}, "6093"},
        {"the previous build's key", {{"station/default_pin", "1357"}}, "1357"},
        {"the new key", {{"default_pin", "8642"}}, "8642"},
        {"both: the new key wins", {{"default_pin", "8642"}, {"station/default_pin", "1357"}}, "8642"},
        {"both, the new one emptied by the user", {{"default_pin", ""}, {"station/default_pin", "1357"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform platform;
        platform.settings = c.stored;
        {
            Application app(platform);
            EXPECT_EQ(default_pin_setting(), c.pin);
        }
        EXPECT_EQ(platform.settings, c.stored); // reading writes nothing
        set_default_pin_setting(factory_default_pin);
    }

    // a PIN set after the previous build goes under the new key alone, and holds at the next run
    ScriptedPlatform platform;
    platform.settings = {{"station/default_pin", "1357"}};
    {
        Application app(platform);
        // The dialog starts from the PIN found under the old key, which shows that the fallback
        // reaches the form as well; the new text is then confirmed with OK.
        platform.on_modal(*Fdefault_pin, [] {
            EXPECT_EQ(Fdefault_pin->ed_pin.text, "1357");
            Fdefault_pin->ed_pin.text = "2468";
            Fdefault_pin->Button1Click();
        });
        // Returns true because the PIN was changed and confirmed.
        EXPECT_TRUE(Fdefault_pin->edit_default_pin());
    }
    // Both keys are present afterwards: the change went under the new one, and the old one still
    // holds its former value.
    EXPECT_EQ(platform.settings, (settings{{"default_pin", "2468"}, {"station/default_pin", "1357"}}));
    // Clears the new PIN from memory, so the next application can have it only from the settings.
    set_default_pin_setting(factory_default_pin);
    {
        Application app(platform);
        EXPECT_EQ(default_pin_setting(), "2468");
    }
    set_default_pin_setting(factory_default_pin);
    EXPECT_TRUE(platform.all_used());
}

} // namespace
