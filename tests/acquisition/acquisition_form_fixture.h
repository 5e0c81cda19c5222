#pragma once
// What the acquisition dialog tests share: an Application on a scripted platform, inline
// XML fixtures, the user's clicks on the control models, and elements printed as text.

#include "app/application.h"
#include "lib/lib_xml.h"
#include "ui/controls.h"
#include "ui/scripted_platform.h"
#include "tests/support/inline_xml.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class AcquisitionFormTest : public ::testing::Test {
protected:
    // the root of an inline document, alive until the test ends
    TiXmlElement* parse(const std::string& xml) { return xml_.parse(xml); }

    // the user toggles a check box
    static void click(CheckBox& box) {
        box.checked = !box.checked;
        if (box.on_click) box.on_click();
    }

    // the user picks an item of a list
    static void pick(ComboBox& list, int index) {
        list.item_index = index;
        if (list.on_change) list.on_change();
    }

    ScriptedPlatform platform;
    Application application{platform};

private:
    inline_xml xml_;
};
