#pragma once
// What the acquisition dialog tests share: an Application on a scripted platform, inline
// XML fixtures, the user's clicks on the control models, and elements printed as text.

#include "app/application.h"
#include "lib/lib_xml.h"
#include "ui/controls.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class AcquisitionFormTest : public ::testing::Test {
protected:
    // the root of an inline document, alive until the test ends
    TiXmlElement* parse(const std::string& xml) {
        documents_.push_back(std::make_unique<myXMLdocument>(nullptr));
        TiXmlElement* root = documents_.back()->load_text(xml.data(), xml.size(), "fixture.xml");
        EXPECT_NE(root, nullptr) << documents_.back()->error();
        return root;
    }

    // the element in the file form, with LF line ends so that expectations stay readable
    static std::string text_of(TiXmlElement* element) {
        std::string text = xml_element_text(element);
        std::string lines;
        for (char c : text) {
            if (c != '\r') lines += c;
        }
        return lines;
    }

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
    std::vector<std::unique_ptr<myXMLdocument>> documents_;
};
