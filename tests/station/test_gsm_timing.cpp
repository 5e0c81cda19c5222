// The GSM timing diagram's proportion: the logic computes it, the dialog holds it in its
// Image model as the fields are typed.

#include "station/gsm_timing.h"

#include "lib/lib_xml.h"
#include "station/wedit_dorvi1f.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GsmTiming, PulseShareOfTheInterval) {
    struct row {
        const char* interval_hours;
        const char* duration_minutes;
        double share;
    } rows[] = {
        {"1", "20", 1.0 / 3.0},            // within the bounds: as typed
        {"10", "60", 0.1},                 //
        {"1", "36", 0.6},                  // exactly the widest
        {"24", "20", gsm_narrowest_share}, // a new station's timing: narrower than drawable
        {"2", "6", gsm_narrowest_share},   // five per cent
        {"1", "60", gsm_widest_share},     // the whole interval
        {"1", "1000000", gsm_widest_share},
        {"2147483647", "1", gsm_narrowest_share},
        {"0", "20", gsm_widest_share}, // no interval: the widest
        {"-5", "20", gsm_widest_share},
        {"abc", "20", gsm_widest_share},
        {"", "20", gsm_widest_share},
        {"1", "0", gsm_narrowest_share}, // no pulse: the narrowest
        {"1", "-3", gsm_narrowest_share},
        {"0", "0", gsm_narrowest_share},
        {"-1", "-1", gsm_narrowest_share},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.interval_hours) + " h, " + r.duration_minutes + " min");
        EXPECT_DOUBLE_EQ(gsm_pulse_share(r.interval_hours, r.duration_minutes), r.share);
    }
}

TEST(GsmTiming, TheStationDialogHoldsTheShareAsTheFieldsAreTyped) {
    ScriptedPlatform platform;
    TFedit form(platform);
    myXMLdocument document(nullptr);
    const std::string xml = "<STATION id=\"1\"><CONFIGURATION><GSM_INTERVAL value=\"3600\" />"
                            "<GSM_DURATION value=\"1200\" /></CONFIGURATION></STATION>";
    TiXmlElement* station = document.load_text(xml.data(), xml.size(), "fixture.xml");
    ASSERT_NE(station, nullptr);
    platform.on_modal(form, [&] {
        EXPECT_DOUBLE_EQ(form.Image1.proportion, 1.0 / 3.0);
        form.ed_gsm_duration.text = "6";
        form.ed_gsm_duration.on_change();
        EXPECT_DOUBLE_EQ(form.Image1.proportion, 0.1);
        form.ed_gsm_interval.text = "0";
        form.ed_gsm_interval.on_change();
        EXPECT_DOUBLE_EQ(form.Image1.proportion, gsm_widest_share);
    });
    EXPECT_FALSE(form.edit_station(station));
}

} // namespace
