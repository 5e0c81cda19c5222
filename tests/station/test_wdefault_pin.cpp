// The default PIN code dialog, played through the scripted platform. The setting lives in
// memory here; nothing touches the front end's settings file.

#include "station/wdefault_pin.h"

#include "app/application.h"
#include "app/wmain.h"
#include "lib/lib_xml.h"
#include "station/wedit_dorvi1f.h"
#include "station/station.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the dialog without the main window, so its effects are seen in three places:
// default_pin_setting(), the platform's settings map and the platform's messages.
class DefaultPinForm : public ::testing::Test {
protected:
    // The setting outlives the form, so it is put back after each test for the ones that expect
    // the factory PIN.
    ~DefaultPinForm() override { set_default_pin_setting(factory_default_pin); }

    // the settings the front end keeps between runs
    const std::map<std::string, std::string>& stored() const { return platform_.settings; }

    // Declared before form_, which is built on it: members are destroyed in reverse order, so the
    // platform outlives the form.
    ScriptedPlatform platform_;
    TFdefault_pin form_{platform_};
};

TEST_F(DefaultPinForm, ShowsTheSettingMaskedAndOkReplacesIt) {
    EXPECT_EQ(form_.name, "Fdefault_pin");
    EXPECT_EQ(form_.caption, "Default PIN code");
    // Only registers the action; it runs while edit_default_pin() below has the dialog open.
    platform_.on_modal(form_, [&] {
        EXPECT_TRUE(form_.ed_pin.masked);
        EXPECT_EQ(form_.ed_pin.text, "6093");
        form_.ed_pin.text = "1234";
        form_.Button1Click();
    });
    EXPECT_TRUE(form_.edit_default_pin());
    EXPECT_EQ(default_pin_setting(), "1234");
    EXPECT_EQ(stored(), (std::map<std::string, std::string>{{"default_pin", "1234"}}));

    // a new station receives it
    TiXmlElement* station = xml_add_element(nullptr, "STATION");
    complete_station(station);
    EXPECT_STREQ(xml_attr(station, "pin"), "1234");
    // The station was made without a parent, so no document frees it.
    xml_delete_detached(station);

    // the next opening shows it; OK without a change stores nothing
    platform_.settings.clear();
    platform_.on_modal(form_, [&] {
        EXPECT_EQ(form_.ed_pin.text, "1234");
        form_.Button1Click();
    });
    EXPECT_TRUE(form_.edit_default_pin());
    // The map was emptied before this opening, so an entry could only come from an OK that stored
    // the unchanged PIN.
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(platform_.messages.empty());
}

TEST_F(DefaultPinForm, APinThatCannotBeKeptIsToldAndHoldsForThisRun) {
    platform_.settings_fail = true;
    platform_.on_modal(form_, [&] {
        form_.ed_pin.text = "1111";
        form_.Button1Click();
    });
    // Failing to store does not turn OK into a cancel: the new PIN applies in memory, and a single
    // message tells the user.
    EXPECT_TRUE(form_.edit_default_pin());
    EXPECT_EQ(default_pin_setting(), "1111");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].find("PIN"), std::string::npos);
}

TEST_F(DefaultPinForm, CancelEscapeAndCloseBoxKeepTheSetting) {
    struct row {
        const char* label;
        std::function<void(TFdefault_pin&)> end;
    };
    // The close box row does nothing: an action that returns without setting a result ends the
    // dialog as not accepted.
    const row rows[] = {
        {"Cancel", [](TFdefault_pin& f) { f.Button2Click(); }},
        {"Escape", [](TFdefault_pin& f) { f.on_key_down(key_escape); }},
        {"close box", [](TFdefault_pin&) {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        platform_.on_modal(form_, [&] {
            form_.ed_pin.text = "0000";
            r.end(form_);
        });
        EXPECT_FALSE(form_.edit_default_pin());
        EXPECT_EQ(default_pin_setting(), "6093");
    }
    EXPECT_TRUE(stored().empty());
}

TEST(DefaultPinMenu, OptionsMenuSetsThePinOfTheNextNewStation) {
    ScriptedPlatform platform;
    Application app(platform);
    TFmain& main = *Fmain;
    std::vector<std::string> menus;
    for (const MenuItem* item : main.menu)
        menus.push_back(item->caption);
    EXPECT_EQ(menus,
              (std::vector<std::string>{"&File", "&Edit", "&Stations", "&Options", "&Tools", "&Help"}));
    EXPECT_EQ(main.Options1.items, (std::vector<MenuItem*>{&main.DefaultPINcode1, &main.PowerModel1}));
    EXPECT_EQ(main.DefaultPINcode1.caption, "Default &PIN code...");

    // The actions are tied to the application's own forms, so each runs when the menu item or the
    // Add button opens that form.
    platform.on_modal(*Fdefault_pin, [] {
        Fdefault_pin->ed_pin.text = "2468";
        Fdefault_pin->Button1Click();
    });
    main.DefaultPINcode1.on_click();
    // the setup document is not concerned
    EXPECT_FALSE(main.modified);

    platform.on_modal(*Fedit, [] {
        EXPECT_EQ(Fedit->ed_pin.text, "2468");
        Fedit->Button1Click();
    });
    main.Button5Click();
    // Row 0 of the grid is the header, so the first station is the object of row 1.
    EXPECT_STREQ(xml_attr(main.StringGrid_stations.object(1), "pin"), "2468");
    EXPECT_EQ(platform.settings.at("default_pin"), "2468");
    EXPECT_TRUE(platform.all_used());
    // There is no fixture in this test to restore the setting, so it is done by hand.
    set_default_pin_setting(factory_default_pin);
}

} // namespace
