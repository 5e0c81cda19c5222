// The station configuration dialog, played through the scripted platform: what it shows,
// what OK stores, what Cancel and Escape keep, and what passes through untouched.

#include "station/wedit_dorvi1f.h"

#include "app/application.h"
#include "app/wmain.h"
#include "lib/lib_xml.h"
#include "station/station.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Plays the dialog on its own, without the main window. Each parse loads document_ again, and the
// tests touch only the root of the latest one.
class StationForm : public ::testing::Test {
protected:
    // the STATION root of an inline document
    TiXmlElement* parse(const std::string& xml) {
        TiXmlElement* root = document_.load_text(xml.data(), xml.size(), "fixture.xml");
        // An ASSERT would not compile here, because it returns without a value and this function
        // returns a pointer.
        EXPECT_NE(root, nullptr) << document_.error();
        return root;
    }

    // opens the dialog on station, runs action inside it, returns edit_station's result
    bool edit(TiXmlElement* station, std::function<void()> action) {
        // The action has to be registered first, since edit_station returns only when the dialog
        // has ended. That is also why actions can capture a test's locals by reference.
        platform_.on_modal(form_, std::move(action));
        return form_.edit_station(station);
    }

    // GSM_INTERVAL and friends of a station after the dialog
    static std::string stored(TiXmlElement* station, const char* element, const char* attribute = "value") {
        // A missing element reads as empty text, so an expected 0 cannot be met by a value that
        // was never stored.
        return config_value(xml_child(station, "CONFIGURATION"), element, attribute);
    }

    // Declared before form_, which keeps working with it; the reverse order of destruction lets
    // the platform go last.
    ScriptedPlatform platform_;
    TFedit form_{platform_};
    myXMLdocument document_{nullptr};
};

TEST_F(StationForm, DialogShapeAndKeyboardOrder) {
    EXPECT_EQ(form_.name, "Fedit");
    EXPECT_EQ(form_.caption, "Station configuration Editor");
    EXPECT_FALSE(form_.resizable);
    EXPECT_EQ(form_.PageControl1.tabs, (std::vector<std::string>{"General", "GSM timing", "Acquisitions"}));
    EXPECT_EQ(form_.gb_identification.caption, "Identification && Communication"); // one "&" shown
    EXPECT_EQ(form_.gb_slow.caption, "Slow Sequence ");
    EXPECT_EQ(form_.gb_slow.color, 0xE3DFD9);
    EXPECT_EQ(form_.gb_fast.color, no_color);
    EXPECT_EQ(form_.gb_health.color, 0xE3DFD9);
    EXPECT_EQ(form_.Image1.picture, "gsm_timing");
    EXPECT_EQ(form_.cb_gsm_call.caption, "GSM_CALL");
    EXPECT_EQ(form_.Button7.caption, "Slow sequence configuration");
    EXPECT_EQ(form_.Button3.caption, "Fast sequence configuration");
    EXPECT_EQ(form_.Button4.caption, "Health sequence configuration");
    EXPECT_FALSE(form_.Button1.is_default); // no key is bound to OK

    // every control once in the layout; the keyboard order, tab by tab
    std::map<const Control*, int> placed;
    std::map<const Control*, int> page_of;
    for (const layout_entry& entry : form_.layout) {
        ++placed[entry.control];
        // Records a page only for what lies directly on the page control. Entries in other
        // containers are counted above but get no page.
        if (entry.container == &form_.PageControl1) page_of[entry.control] = entry.page;
    }
    for (const auto& [control, count] : placed)
        EXPECT_EQ(count, 1) << control->name;
    std::vector<std::string> order;
    for (const Control* control : form_.keyboard_order()) {
        // Each control the keyboard can reach must also be placed, or the user would tab to
        // something that is not in the layout.
        EXPECT_EQ(placed.count(control), 1u) << control->name;
        // Controls of other types are still checked for being placed, but are left out of the
        // compared names.
        if (dynamic_cast<const Edit*>(control) || dynamic_cast<const CheckBox*>(control) ||
            dynamic_cast<const Button*>(control) || dynamic_cast<const PageControl*>(control))
            order.push_back(control->name);
    }
    // as the layout reads: row by row, each from left to right (GSM_CALL beside the number)
    EXPECT_EQ(order, (std::vector<std::string>{"PageControl1",     "ed_ID",
                                               "ed_phone_nbr",     "ed_pin",
                                               "ed_description", // General
                                               "ed_sms",           "ed_phone_number",
                                               "cb_gsm_call",      "ed_gsm_interval", // GSM timing
                                               "ed_gsm_duration",  "ed_gsm_sms_duration",
                                               "ed_sms_text_acq",  "ed_sms_text_eol", //
                                               "ed_acq_interval0", "Button7",
                                               "ed_acq_interval1", "Button3",
                                               "Button4", // Acquisitions
                                               "Button1",          "Button2"}));
    // The group boxes are looked up instead of the fields, because the boxes are what lies
    // directly on the tabs.
    EXPECT_EQ(page_of[&form_.gb_identification], 0);
    EXPECT_EQ(page_of[&form_.gb_gsm], 1);
    EXPECT_EQ(page_of[&form_.gb_slow], 2);
    EXPECT_EQ(page_of[&form_.gb_health], 2);
}

// The file holds seconds while the fields show hours or minutes. The division drops the remainder
// toward zero, and OK multiplies the shown number back, so 5400 seconds appear as 1 hour and are
// stored as 3600.
TEST_F(StationForm, TimesShowWholeUnitsAndStoreThemBack) {
    struct row {
        const char* label;
        const char* element;
        const char* seconds; // in the file
        // A pointer to member lets one table drive several fields of the same form.
        Edit TFedit::*field;
        const char* shown;
        const char* stored; // after OK without a change
    };
    // The last two rows sit at the edge of 32 bits. -2147483648 / 3600 gives -596523, and times
    // 3600 that is -2147482800. 2147483648 wraps to -2147483648 when read, which shows as
    // -35791394 minutes and is stored as -2147483640.
    const row rows[] = {
        {"whole hours", "GSM_INTERVAL", "86400", &TFedit::ed_gsm_interval, "24", "86400"},
        {"hour and a half rounds down", "GSM_INTERVAL", "5400", &TFedit::ed_gsm_interval, "1", "3600"},
        {"minute and a half rounds down", "GSM_DURATION", "90", &TFedit::ed_gsm_duration, "1", "60"},
        {"just under five minutes", "ACQ_INTERVAL1", "299", &TFedit::ed_acq_interval1, "4", "240"},
        {"negative rounds toward zero", "GSM_DURATION", "-90", &TFedit::ed_gsm_duration, "-1", "-60"},
        {"alarm duration", "GSM_SMS_DURATION", "3600", &TFedit::ed_gsm_sms_duration, "60", "3600"},
        {"slow interval", "ACQ_INTERVAL0", "900", &TFedit::ed_acq_interval0, "15", "900"},
        {"not a number", "ACQ_INTERVAL0", "abc", &TFedit::ed_acq_interval0, "0", "0"},
        {"reads up to the first letter", "GSM_DURATION", "150s", &TFedit::ed_gsm_duration, "2", "120"},
        {"smallest number", "GSM_INTERVAL", "-2147483648", &TFedit::ed_gsm_interval, "-596523",
         "-2147482800"},
        {"reader wraps past the range", "GSM_DURATION", "2147483648", &TFedit::ed_gsm_duration, "-35791394",
         "-2147483640"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        // Only the element under test is given; the dialog completes the rest of the station on
        // its copy, so each row stays short.
        TiXmlElement* station = parse(std::string("<STATION><CONFIGURATION><") + r.element + " value=\"" +
                                      r.seconds + "\" /></CONFIGURATION></STATION>");
        std::string shown;
        EXPECT_TRUE(edit(station, [&] {
            shown = (form_.*r.field).text;
            form_.Button1Click();
        }));
        EXPECT_EQ(shown, r.shown);
        // OK writes the field back from its text even when the user left it alone, which is why
        // the dropped remainder is gone from the file.
        EXPECT_EQ(stored(station, r.element), r.stored);
    }
}

// The other direction: a typed number is read leniently, multiplied by 60 or 3600 and kept within
// 32 bits by clamping, not wrapping.
TEST_F(StationForm, TypedNumbersAreCountedInTheFieldsUnit) {
    struct row {
        const char* label;
        Edit TFedit::*field;
        const char* element;
        const char* typed;
        const char* stored;
    };
    // 35791394 minutes are 2147483640 seconds and just fit, while 596524 hours would be 2147486400
    // and stop at 2147483647. 99999999999 first wraps to 1215752191 when read; times 60 that is
    // still too large, so it clamps as well. The product must therefore be formed or checked in
    // more than 32 bits.
    const row rows[] = {
        {"blanks are skipped", &TFedit::ed_gsm_duration, "GSM_DURATION", "1 5", "900"},
        {"plus sign", &TFedit::ed_gsm_duration, "GSM_DURATION", "+20", "1200"},
        {"unit typed after the number", &TFedit::ed_gsm_duration, "GSM_DURATION", "15 min", "900"},
        {"letters alone", &TFedit::ed_gsm_duration, "GSM_DURATION", "min", "0"},
        {"empty field", &TFedit::ed_gsm_sms_duration, "GSM_SMS_DURATION", "", "0"},
        {"hours", &TFedit::ed_gsm_interval, "GSM_INTERVAL", "24", "86400"},
        {"negative minutes", &TFedit::ed_acq_interval1, "ACQ_INTERVAL1", "-1", "-60"},
        {"largest minutes that fit", &TFedit::ed_acq_interval0, "ACQ_INTERVAL0", "35791394", "2147483640"},
        {"hours beyond the range clamp", &TFedit::ed_gsm_interval, "GSM_INTERVAL", "596524", "2147483647"},
        {"minutes below the range clamp", &TFedit::ed_gsm_duration, "GSM_DURATION", "-35791395",
         "-2147483648"},
        {"wrapped reading still clamps", &TFedit::ed_acq_interval0, "ACQ_INTERVAL0", "99999999999",
         "2147483647"},
        {"largest reading in hours", &TFedit::ed_gsm_interval, "GSM_INTERVAL", "2147483647", "2147483647"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        TiXmlElement* station = parse("<STATION />");
        EXPECT_TRUE(edit(station, [&] {
            (form_.*r.field).text = r.typed;
            form_.Button1Click();
        }));
        EXPECT_EQ(stored(station, r.element), r.stored);
    }
}

// The field is filled with the number read from the id, but OK stores the field's text without
// reading it as a number.
TEST_F(StationForm, StationIdShowsTheNumberAndStoresTheText) {
    struct row {
        const char* label;
        const char* station;
        const char* shown;
        const char* typed; // null: left as shown
        const char* stored;
    };
    // So 007 shows as 7 and an untouched OK stores 7, losing the zeros, while a typed 0042x with
    // its leading blank is stored character for character.
    const row rows[] = {
        {"leading zeros", "<STATION id=\"007\" />", "7", nullptr, "7"},
        {"letter first", "<STATION id=\"a1\" />", "0", nullptr, "0"},
        {"absent takes the new station's", "<STATION />", "100", nullptr, "100"},
        {"emptied field stores empty", "<STATION id=\"12\" />", "12", "", ""},
        {"empty shows zero", "<STATION id=\"\" />", "0", nullptr, "0"},
        {"typed text stored as typed", "<STATION id=\"12\" />", "12", " 0042x", " 0042x"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        TiXmlElement* station = parse(r.station);
        std::string shown;
        EXPECT_TRUE(edit(station, [&] {
            shown = form_.ed_ID.text;
            // Null means the user types nothing; an empty string is typed text and clears the
            // field.
            if (r.typed) form_.ed_ID.text = r.typed;
            form_.Button1Click();
        }));
        EXPECT_EQ(shown, r.shown);
        EXPECT_STREQ(xml_attr(station, "id"), r.stored);
    }
}

// These fields are plain text: blanks at either end survive both showing and storing, unlike the
// numeric fields, which read past them.
TEST_F(StationForm, IdentityAndTextsAreShownAndStoredExactly) {
    TiXmlElement* station =
        parse("<STATION id=\"5\" phone_nbr=\" 0033 6\" pin=\"1234\" description=\"north well \">"
              "<CONFIGURATION><SMS_NUMBER value=\"0611\" /><PHONE_NUMBER value=\"0622\" />"
              "<SMS_TEXT_ACQ value=\"ALARM ! \" /><SMS_TEXT_EOL value=\"\" /></CONFIGURATION></STATION>");
    EXPECT_TRUE(edit(station, [&] {
        EXPECT_EQ(form_.ed_phone_nbr.text, " 0033 6");
        EXPECT_EQ(form_.ed_pin.text, "1234");
        EXPECT_TRUE(form_.ed_pin.masked);
        EXPECT_EQ(form_.ed_description.text, "north well ");
        EXPECT_EQ(form_.ed_sms.text, "0611");
        EXPECT_EQ(form_.ed_phone_number.text, "0622");
        EXPECT_EQ(form_.ed_sms_text_acq.text, "ALARM ! ");
        EXPECT_EQ(form_.ed_sms_text_eol.text, "");
        form_.ed_phone_nbr.text = "";
        form_.ed_pin.text = " 99 ";
        // Markup characters are typed raw and expected back raw from the attribute, so any
        // escaping has to stay within the printed document.
        form_.ed_description.text = "south <well> & \"spring\"";
        form_.ed_sms.text = "+33 1";
        form_.ed_sms_text_eol.text = "Low ";
        form_.Button1Click();
    }));
    EXPECT_STREQ(xml_attr(station, "phone_nbr"), "");
    EXPECT_STREQ(xml_attr(station, "pin"), " 99 ");
    EXPECT_STREQ(xml_attr(station, "description"), "south <well> & \"spring\"");
    EXPECT_EQ(stored(station, "SMS_NUMBER"), "+33 1");
    // Not touched in the dialog, so it must come back as it was among the changed values.
    EXPECT_EQ(stored(station, "PHONE_NUMBER"), "0622");
    EXPECT_EQ(stored(station, "SMS_TEXT_EOL"), "Low ");
}

// The box is checked for on in any letter case and for nothing else. OK writes on or off from the
// box, so ON becomes on and yes becomes off without a click.
TEST_F(StationForm, GsmCallSwitchesThePhoneFieldAndIsStoredInLowerCase) {
    struct row {
        const char* label;
        const char* gsm_call;
        bool shown_checked;
        bool click; // the user toggles the box
        const char* stored;
    };
    const row rows[] = {
        {"upper case on", "ON", true, false, "on"},
        {"off", "off", false, false, "off"},
        {"anything else is off", "yes", false, false, "off"},
        {"checked by the user", "off", false, true, "on"},
        {"unchecked by the user", "On", true, true, "off"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        TiXmlElement* station = parse(std::string("<STATION><CONFIGURATION><PHONE_NUMBER value=\"1\" />"
                                                  "<SYSCTRL gsm_call=\"") +
                                      r.gsm_call + "\" /></CONFIGURATION></STATION>");
        EXPECT_TRUE(edit(station, [&] {
            EXPECT_EQ(form_.cb_gsm_call.checked, r.shown_checked);
            // The phone field has to match the box from the moment the dialog opens, before any
            // click has run the handler.
            EXPECT_EQ(form_.ed_phone_number.enabled, r.shown_checked);
            if (r.click) {
                // The box changes before its handler is called, because the handler sets the phone
                // field from the state the box then has.
                form_.cb_gsm_call.checked = !form_.cb_gsm_call.checked;
                form_.cb_gsm_call.on_click();
                EXPECT_EQ(form_.ed_phone_number.enabled, form_.cb_gsm_call.checked);
            }
            // typed whatever the field's state: a disabled field is still stored
            form_.ed_phone_number.text = "0655";
            form_.Button1Click();
        }));
        EXPECT_EQ(stored(station, "SYSCTRL", "gsm_call"), r.stored);
        EXPECT_EQ(stored(station, "PHONE_NUMBER"), "0655");
    }
}

// The dialog edits a working copy, so the four ways out differ only in whether that copy replaces
// the station's content.
TEST_F(StationForm, OnlyOkPutsTheCopyBack) {
    // The elements on both sides show whether the station keeps its place in the list.
    const char* fixture = "<STATIONS><FIRST /><STATION id=\"3\" description=\"old\"><CONFIGURATION>"
                          "<GSM_DURATION value=\"600\" /></CONFIGURATION></STATION><LAST /></STATIONS>";
    struct row {
        const char* label;
        std::function<void(TFedit&)> end;
        bool result;
    };
    const row rows[] = {
        {"OK", [](TFedit& f) { f.Button1Click(); }, true},
        {"Cancel", [](TFedit& f) { f.Button2Click(); }, false},
        {"Escape", [](TFedit& f) { f.on_key_down(key_escape); }, false},
        {"close box", [](TFedit&) {}, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        TiXmlElement* stations = parse(fixture);
        TiXmlElement* station = xml_child(stations, "STATION");
        std::string before = xml_element_text(stations);
        bool result = edit(station, [&] {
            form_.ed_description.text = "new";
            form_.ed_gsm_duration.text = "20";
            r.end(form_);
        });
        EXPECT_EQ(result, r.result);
        if (!r.result) {
            // This station lacks most parts of a complete one. If the dialog completed the
            // original instead of its copy, the added elements would show here, even with the
            // edits dropped.
            EXPECT_EQ(xml_element_text(stations), before);
            continue;
        }
        // changed in place: the same element, still between its siblings
        EXPECT_EQ(xml_child(stations, "STATION"), station);
        // Code outside the dialog may hold pointers to the station, such as the grid's row
        // objects, so OK has to change the element itself and leave its neighbours alone.
        EXPECT_STREQ(xml_name(xml_next_element(station)), "LAST");
        EXPECT_STREQ(xml_attr(station, "description"), "new");
        EXPECT_EQ(stored(station, "GSM_DURATION"), "1200");
    }
}

TEST_F(StationForm, OkCompletesAStationThatLackedPartsAndCancelLeavesItIncomplete) {
    // Built by complete_station itself, so the expected text follows the defaults and the current
    // PIN setting.
    TiXmlElement* expected = xml_add_element(nullptr, "STATION");
    complete_station(expected);
    const std::string complete = xml_element_text(expected);
    xml_delete_detached(expected);

    TiXmlElement* station = parse("<STATION />");
    EXPECT_FALSE(edit(station, [&] { form_.Button2Click(); }));
    // The printed form of an element ends with CR LF, so the literal needs it as well.
    EXPECT_EQ(xml_element_text(station), "<STATION />\r\n");
    // The station is the one just cancelled, so this opening starts from the incomplete element
    // again.
    EXPECT_TRUE(edit(station, [&] { form_.Button1Click(); }));
    EXPECT_EQ(xml_element_text(station), complete);
}

TEST_F(StationForm, OnlyEscapeEndsTheDialogFromTheKeyboard) {
    EXPECT_TRUE(form_.key_preview);
    TiXmlElement* station = parse("<STATION />");
    EXPECT_FALSE(edit(station, [&] {
        // The casts give the braced list a single element type, which looping over it requires;
        // 'A' alone is a char.
        for (int key : {int(key_return), int('A'), int(key_left)}) {
            form_.FormKeyDown(key);
            // A result of none means the dialog would stay open, so Return does not act as OK.
            EXPECT_EQ(form_.modal_result, modal::none) << key;
        }
        form_.FormKeyDown(key_escape);
        EXPECT_EQ(form_.modal_result, modal::cancel);
    }));
}

TEST_F(StationForm, EveryOpeningStartsOnTheGeneralTab) {
    TiXmlElement* station = parse("<STATION />");
    EXPECT_TRUE(edit(station, [&] {
        EXPECT_EQ(form_.PageControl1.active_page, 0);
        // Leaves the dialog on the last tab, so the next opening shows whether the page is reset.
        // The second opening leaves another tab without OK, to check that the way out makes no
        // difference.
        form_.PageControl1.active_page = 2;
        form_.Button1Click();
    }));
    EXPECT_FALSE(edit(station, [&] {
        EXPECT_EQ(form_.PageControl1.active_page, 0);
        form_.PageControl1.active_page = 1;
    }));
    // No tab has this number, so the final check cannot pass unless the action really ran.
    int shown = -1;
    EXPECT_TRUE(edit(station, [&] {
        shown = form_.PageControl1.active_page;
        form_.Button1Click();
    }));
    EXPECT_EQ(shown, 0);
}

TEST_F(StationForm, WhatTheDialogDoesNotEditPassesThrough) {
    // every value is one the dialog shows and stores back unchanged
    const char* fixture =
        "<STATION id=\"7\" phone_nbr=\"1\" pin=\"2\" description=\"d\" extra=\"x\">"
        "<CONFIGURATION mark=\"m\">"
        "<ACQUISITION_SEQUENCE value=\"0\"><ACQ_VBAT channel=\"0\" /></ACQUISITION_SEQUENCE>"
        "<ACQUISITION_SEQUENCE value=\"1\" /><ACQUISITION_SEQUENCE value=\"2\" />"
        "<ACQUISITION_SEQUENCE value=\"7\" />"
        "<ACQ_INTERVAL0 value=\"900\" note=\"keep\" /><ACQ_INTERVAL1 value=\"300\" />"
        "<GSM_INTERVAL value=\"86400\" /><GSM_INTERVAL value=\"5400\" />"
        "<GSM_DURATION value=\"1200\" /><GSM_SMS_DURATION value=\"3600\" />"
        "<SMS_NUMBER value=\"3\" /><PHONE_NUMBER value=\"4\" />"
        "<SMS_TEXT_ACQ value=\"a\" /><SMS_TEXT_EOL value=\"b\" />"
        "<SYSTEM_CONFIG data0=\"5\" data1=\"6\" />"
        "<PIN_CODE value=\"0000\"><DIGIT /></PIN_CODE><STATION_ID value=\"99\" />"
        "<SYSCTRL acq_enabled=\"OFF\" acq_automatic=\"maybe\" gsm_enabled=\"off\" gsm_call=\"off\""
        " acq_dump=\"on\" flash_store=\"\" />"
        "<UNKNOWN depth=\"1\"><DEEPER /></UNKNOWN>"
        "</CONFIGURATION><NOTES text=\"n\" /></STATION>";
    TiXmlElement* station = parse(fixture);
    const std::string before = xml_element_text(station);
    // OK writes the fields it shows into the first element of each name. The second GSM_INTERVAL
    // holds 5400, which would come back as 3600 if the dialog treated it too. Of the SYSCTRL
    // switches only gsm_call is written, so OFF, maybe and the empty one keep their text.
    EXPECT_TRUE(edit(station, [&] { form_.Button1Click(); }));
    EXPECT_EQ(xml_element_text(station), before);

    // a changed pin or id does not reach PIN_CODE or STATION_ID
    EXPECT_TRUE(edit(station, [&] {
        form_.ed_pin.text = "4321";
        form_.ed_ID.text = "8";
        form_.Button1Click();
    }));
    TiXmlElement* configuration = xml_child(station, "CONFIGURATION");
    EXPECT_STREQ(xml_attr(xml_child(configuration, "PIN_CODE"), "value"), "0000");
    EXPECT_STREQ(xml_attr(xml_child(configuration, "STATION_ID"), "value"), "99");
    EXPECT_STREQ(xml_attr(station, "pin"), "4321");
}

// No action is registered, since a null station has to be refused before the dialog opens.
TEST_F(StationForm, NoStationShowsNothing) {
    EXPECT_FALSE(form_.edit_station(nullptr));
    EXPECT_TRUE(platform_.modal_shown.empty());
}

// The health element is found by its number although it stands first, and the lower-case one
// without a value counts as slow. Fast is absent from the file, so completion makes it in the
// working copy.
TEST_F(StationForm, PartsReferToTheWorkingCopysSequences) {
    TiXmlElement* station = parse("<STATION><CONFIGURATION><ACQUISITION_SEQUENCE value=\"2\" mark=\"h\" />"
                                  "<acquisition_sequence mark=\"s\" /></CONFIGURATION></STATION>");
    EXPECT_TRUE(edit(station, [&] {
        // The parts must point into the copy: pointers into the station itself would let an edit
        // survive Cancel.
        EXPECT_EQ(form_.parts.configuration, xml_child(form_.working_copy, "CONFIGURATION"));
        EXPECT_STREQ(xml_attr(form_.parts.slow, "mark"), "s");
        EXPECT_STREQ(xml_attr(form_.parts.health, "mark"), "h");
        EXPECT_STREQ(xml_attr(form_.parts.fast, "value"), "1");
        // a sequence edited through the parts reaches the station on OK
        xml_set_attr(form_.parts.fast, "edited", "yes");
        form_.Button1Click();
    }));
    // The mark was set on an element that existed only in the copy, so finding it here shows that
    // OK brings over the whole content and not just the fields.
    EXPECT_NE(std::string(xml_element_text(station)).find("edited=\"yes\""), std::string::npos);
}

// The main window's Add and Edit commands, on a setup of three stations.
class StationCommands : public ::testing::Test {
protected:
    // The stations get an id and a description and nothing more, so a later CONFIGURATION or PIN
    // shows which of them the dialog has completed.
    StationCommands() {
        for (const char* id : {"1", "2", "3"}) {
            TiXmlElement* station = xml_add_element(main.el_stations, "STATION");
            xml_set_attr(station, "id", id);
            xml_set_attr(station, "description", (std::string("station ") + id).c_str());
        }
        // The elements were added straight to the document, so the grid has to be filled from it
        // before a test can select a row.
        main.show_setup();
    }

    // the station dialog's next opening: action runs inside it
    void in_dialog(std::function<void()> action) { platform.on_modal(*Fedit, std::move(action)); }
    std::string document() const { return main.document->text(); }
    // Includes row 0, the header, so the expected lists start with the column's title.
    std::vector<std::string> column(int col) const {
        std::vector<std::string> cells;
        for (int row = 0; row < main.StringGrid_stations.row_count; ++row)
            cells.push_back(main.StringGrid_stations.cell(col, row));
        return cells;
    }
    // Counts from 0 without a header, so station(1) belongs to grid row 2. Gives null when there
    // are fewer stations.
    TiXmlElement* station(int index) const {
        TiXmlElement* element = xml_first_element(main.el_stations);
        while (element && index-- > 0)
            element = xml_next_element(element);
        return element;
    }

    // The order of these three members matters: the Application is built on the platform, and
    // Fmain can be dereferenced only once the Application exists.
    ScriptedPlatform platform;
    std::unique_ptr<Application> app = std::make_unique<Application>(platform);
    TFmain& main = *Fmain;
};

using strings = std::vector<std::string>;

TEST_F(StationCommands, EditActsOnTheTopRowOfTheSelection) {
    const std::string third = xml_element_text(station(2));
    // Selects two rows, of which only the upper one, station 2, may be edited; the text of the
    // third was taken before to prove that.
    main.StringGrid_stations.select(2, 3);
    in_dialog([&] {
        EXPECT_EQ(Fedit->ed_ID.text, "2");
        Fedit->ed_description.text = "renamed";
        Fedit->Button1Click();
    });
    main.Button7Click();
    EXPECT_TRUE(platform.all_used());
    EXPECT_TRUE(main.modified);
    EXPECT_EQ(column(station_list_view::description_column),
              (strings{"Description", "station 1", "renamed", "station 3"}));
    // The row still refers to the same element, because OK changes the station in place.
    EXPECT_EQ(main.StringGrid_stations.object(2), station(1));
    EXPECT_NE(xml_child(station(1), "CONFIGURATION"), nullptr);
    EXPECT_EQ(xml_element_text(station(2)), third);
}

TEST_F(StationCommands, EditAndDoubleClickOnTheHeaderRowDoNothing) {
    const std::string before = document();
    // Row 0 is the header and has no station behind it.
    main.StringGrid_stations.select(0, 0);
    main.Button7Click();
    main.StringGrid_stations.on_double_click();
    EXPECT_EQ(document(), before);

    // with no station at all the header row is all there is
    main.New1Click();
    main.Button7Click();
    main.StringGrid_stations.on_double_click();
    // Covers both halves of the test: modal_shown would list a dialog opened by any of the four
    // attempts, with or without stations.
    EXPECT_TRUE(platform.modal_shown.empty());
    EXPECT_FALSE(main.modified);
}

TEST_F(StationCommands, DoubleClickEditsTheSelectedStation) {
    main.StringGrid_stations.select(3, 3);
    in_dialog([&] {
        EXPECT_EQ(Fedit->ed_ID.text, "3");
        Fedit->Button1Click();
    });
    main.StringGrid_stations.on_double_click();
    EXPECT_TRUE(platform.all_used());
    // OK marks the setup as modified even though no field was changed.
    EXPECT_TRUE(main.modified);
}

// Runs with the flag in both states, because a cancelled edit must neither set it nor clear an
// earlier change.
TEST_F(StationCommands, EditEndedOtherwiseLeavesDocumentAndFlag) {
    for (bool was_modified : {false, true}) {
        SCOPED_TRACE(was_modified ? "modified before" : "saved before");
        main.StringGrid_stations.select(1, 1);
        // Set after the selection and just before the text is taken, so that what follows can only
        // be the work of the Edit command.
        main.modified = was_modified;
        const std::string before = document();
        in_dialog([&] {
            Fedit->ed_description.text = "dropped";
            Fedit->FormKeyDown(key_escape);
        });
        main.Button7Click();
        EXPECT_TRUE(platform.all_used());
        EXPECT_EQ(main.modified, was_modified);
        EXPECT_EQ(document(), before);
        // The document can be intact while the grid shows dropped text, so the cells are checked
        // too.
        EXPECT_EQ(column(station_list_view::description_column),
                  (strings{"Description", "station 1", "station 2", "station 3"}));
    }
}

TEST_F(StationCommands, TextTypedInTheBoxesIsCommittedFirst) {
    struct row {
        const char* label;
        std::function<void()> command;
    };
    const row rows[] = {
        {"Edit", [this] { main.Button7Click(); }},
        {"Add", [this] { main.Button5Click(); }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        main.StringGrid_stations.select(1, 1);
        // The text differs per command, COMEdit and COMAdd, so a value left from the first row
        // cannot pass for the second.
        main.ed_COM_modem.text = std::string("COM") + r.label;
        // The dialog is cancelled on purpose: committing the box belongs to the command and must
        // not depend on OK.
        in_dialog([] { Fedit->Button2Click(); });
        r.command();
        EXPECT_EQ(main.ed_COM_modem.text, std::string("COM") + r.label);
        EXPECT_EQ(xml_attr_text(main.el_com_modem, "port"), std::string("COM") + r.label);
    }
}

TEST_F(StationCommands, AddEndedOtherwiseLeavesTheSetupAsItWas) {
    struct row {
        const char* label;
        bool was_modified;
        std::function<void()> end;
    };
    const row rows[] = {
        {"Cancel", false, [] { Fedit->Button2Click(); }},
        {"Escape", false, [] { Fedit->FormKeyDown(key_escape); }},
        {"close box, setup already modified", true, [] {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        main.modified = r.was_modified;
        main.StringGrid_stations.select(2, 2);
        // Taken before Add runs, so a new element left in the list after the dialog was dismissed
        // would show as a difference.
        const std::string before = document();
        const strings ids = column(0);
        in_dialog([&] {
            Fedit->ed_description.text = "never added";
            r.end();
        });
        main.Button5Click();
        EXPECT_TRUE(platform.all_used());
        EXPECT_EQ(main.modified, r.was_modified);
        EXPECT_EQ(document(), before);
        EXPECT_EQ(column(0), ids);
        // The selection also has to return to row 2, or the next Edit would act on another
        // station.
        EXPECT_EQ(main.StringGrid_stations.selection_top(), 2);
    }
}

TEST_F(StationCommands, AddThenOkAppendsACompleteStation) {
    // the next free ID: the largest of the setup plus one
    TiXmlElement* expected = xml_add_element(nullptr, "STATION");
    // Set before completion, which keeps an id that is present; otherwise the station would get
    // 100. The description is set afterwards and replaces the default text in its place, so the
    // attribute order matches in the text comparison.
    xml_set_attr(expected, "id", "4");
    complete_station(expected);
    xml_set_attr(expected, "description", "Dam");
    const std::string added = xml_element_text(expected);
    xml_delete_detached(expected);

    in_dialog([] {
        EXPECT_EQ(Fedit->PageControl1.active_page, 0);
        EXPECT_EQ(Fedit->ed_ID.text, "4");
        EXPECT_EQ(Fedit->ed_pin.text, default_pin_setting());
        Fedit->ed_description.text = "Dam";
        Fedit->Button1Click();
    });
    main.Button5Click();
    EXPECT_TRUE(main.modified);
    EXPECT_EQ(column(0), (strings{"ID", "1", "2", "3", "4"}));
    // The new station has the four-character default PIN and shows four stars. The first three
    // were made without a pin and stay empty, as adding a station does not complete the others.
    EXPECT_EQ(column(2), (strings{"PIN code", "", "", "", "****"}));
    EXPECT_EQ(column(station_list_view::description_column),
              (strings{"Description", "station 1", "station 2", "station 3", "Dam"}));
    // Row 4 of the grid is station(3), the header taking row 0, and the next check shows that it
    // is the last element.
    EXPECT_EQ(main.StringGrid_stations.object(4), station(3));
    EXPECT_EQ(xml_next_element(station(3)), nullptr);
    EXPECT_EQ(xml_element_text(station(3)), added);
}

} // namespace
