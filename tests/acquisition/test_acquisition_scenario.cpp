// One edit end to end: a saved setup opened in the main window, a station edited, its slow
// sequence and analog probes changed, every dialog confirmed and the setup saved again.

#include "acquisition/wacquisition_sequence.h"
#include "acquisition/wext_analog.h"
#include "app/wmain.h"
#include "station/wedit_dorvi1f.h"
#include "tests/acquisition/acquisition_form_fixture.h"
#include "tests/support/test_files.h"

#include <algorithm>

namespace {

class AcquisitionScenario : public AcquisitionFormTest {};

TEST_F(AcquisitionScenario, AnalogThresholdFromOpenToSave) {
    temp_file saved("acquisition_scenario.xml");
    platform.answer_open(data_path("acquisition_station.xml"));
    Fmain->Open1Click();
    ASSERT_EQ(Fmain->StringGrid_stations.row_count, 3);
    Fmain->StringGrid_stations.select(2, 2);

    platform.on_modal(*Fedit, [] {
        Fedit->PageControl1.active_page = 2;
        Fedit->Button7Click();
        Fedit->Button1Click();
    });
    platform.on_modal(*Facquisition_sequence, [] {
        EXPECT_TRUE(Facquisition_sequence->cb_s_sms.checked);
        EXPECT_TRUE(Facquisition_sequence->cb_168.checked);
        Facquisition_sequence->bt_analog_slowClick();
        Facquisition_sequence->Button1Click();
    });
    platform.on_modal(*Fext_analog, [] {
        EXPECT_EQ(Fext_analog->caption, "Slow sequence - Analog Probes setup");
        click(Fext_analog->cb_s_3);
        pick(Fext_analog->cbb_s_3, greater_or_equal);
        Fext_analog->ed_s_3.text = "12.5";
        Fext_analog->Button1Click();
    });
    Fmain->Button7Click();
    EXPECT_EQ(platform.modal_shown,
              (std::vector<std::string>{"Fedit", "Facquisition_sequence", "Fext_analog"}));
    EXPECT_TRUE(Fmain->modified);

    platform.answer_save(saved.path());
    Fmain->SaveAs1Click();
    EXPECT_TRUE(platform.all_used());
    EXPECT_FALSE(Fmain->modified);
    EXPECT_EQ(read_file(saved.path()), read_file(data_path("acquisition_station_expected.xml")));

    // an independent reader finds the new entry with its test, and the power bit of port 5
    // (xmllint lists attributes by name)
    using attributes = std::vector<std::pair<std::string, std::string>>;
    const std::string sequence_path = "SETUP/STATIONS/STATION/CONFIGURATION/ACQUISITION_SEQUENCE";
    attributes analog_entry, leading_power;
    int sequences = 0;
    for (const xmllint_element& element : xmllint_elements(saved.path())) {
        if (element.path == sequence_path) ++sequences;
        // the slow sequence of the second station is the fourth sequence of the file
        if (sequences != 4) continue;
        const attributes port_5{{"port", "5"}};
        if (element.path == sequence_path + "/ACQ" &&
            std::find(element.attributes.begin(), element.attributes.end(), port_5[0]) !=
                element.attributes.end()) {
            analog_entry = element.attributes;
        }
        if (element.path == sequence_path + "/PROBES_POWER" && leading_power.empty()) {
            leading_power = element.attributes;
        }
    }
    EXPECT_EQ(analog_entry, (attributes{{"channel", "3"},
                                        {"compare", "ge"},
                                        {"header", "161"},
                                        {"port", "5"},
                                        {"threshold", "12.5"},
                                        {"timeout", "10"}}));
    // ports 0, 5 and 6 powered
    EXPECT_EQ(leading_power, (attributes{{"state", "13"}}));
}

} // namespace
