// Access keys: within each window and each menu every button, check box, tab, labelled
// field and menu item has its underlined letter, and no two share one. Checked on the
// captions as the windows show them, so the same test holds for every language.

#include "ui/access_keys.h"

#include "app/application.h"
#include "app/wmain.h"
#include "station/wedit_dorvi1f.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using strings = std::vector<std::string>;

std::string as_written(const std::string& text) {
    return text;
}

// every caption has a key, none twice; "" and separators aside
void expect_keys(const strings& captions, const std::string& where) {
    std::string all;
    for (const std::string& caption : captions)
        all += " [" + caption + "]";
    SCOPED_TRACE(where + ":" + all);
    std::set<std::string> keys;
    for (const std::string& caption : captions) {
        if (caption.empty() || caption == "-") continue;
        const std::string key = access_key(caption);
        EXPECT_NE(key, "") << where << ": \"" << caption << "\" has no access key";
        EXPECT_TRUE(keys.insert(key).second) << where << ": \"" << caption << "\" shares its key " << key;
    }
}

void expect_menu_keys(const std::vector<MenuItem*>& items, const std::string& where) {
    expect_keys(menu_access_keys(items, as_written), where);
    // the letters written in the source are those shown: none had to be moved
    strings written;
    for (const MenuItem* item : items)
        if (item->visible) written.push_back(item->caption);
    expect_keys(written, where + " as written");
    for (const MenuItem* item : items)
        if (!item->items.empty()) expect_menu_keys(item->items, where + " > " + item->caption);
}

} // namespace

TEST(AccessKeys, WrittenKeysStandAndTheOthersTakeAFreeLetter) {
    const struct {
        const char* label;
        strings captions;
        strings shown;
    } rows[] = {
        {"written keys kept", {"&Open", "Save &As"}, {"&Open", "Save &As"}},
        {"a word's first free letter", {"OK", "Cancel", "Open Station"}, {"&OK", "&Cancel", "Open &Station"}},
        {"a key taken earlier moves", {"Open &Recent", "Export &Report"}, {"Open &Recent", "&Export Report"}},
        {"then any free letter", {"Ab", "Ax", "A"}, {"&Ab", "A&x", "A"}},
        {"an ampersand shown is no key",
         {"Identification && Communication", "&In"},
         {"Identification && &Communication", "&In"}},
        {"separators and empty captions stay", {"-", "", "&New"}, {"-", "", "&New"}},
        {"letter case does not matter", {"&a", "&Apply"}, {"&a", "A&pply"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(with_access_keys(row.captions), row.shown);
    }
    EXPECT_EQ(access_key("Save &As"), "a");
    EXPECT_EQ(access_key("Fish && Chips"), "");
}

TEST(AccessKeys, EveryWindowAndEveryMenu) {
    ScriptedPlatform platform;
    Application application(platform);
    // the recent files shown, as after some use
    Fmain->recent_files = {"/srv/a/north.xml", "/srv/b/south.xml", "/home/t/fleet.xml"};
    Fmain->update_window();
    for (Form* form : application.forms()) {
        // what is shown together: the menu bar's titles (Alt and a letter reach them too),
        // the captions outside the tab pages and those of one page and the pages around it
        const std::vector<keyed_caption> keyed = form_access_keys(*form, as_written);
        for (const keyed_caption& shown : keyed) {
            strings captions = menu_access_keys(form->menu, as_written);
            for (const keyed_caption& item : keyed) {
                if (item.pages.size() <= shown.pages.size() &&
                    std::equal(item.pages.begin(), item.pages.end(), shown.pages.begin()))
                    captions.push_back(item.caption);
            }
            expect_keys(captions, form->name + " with " + shown.caption);
        }
        if (!form->menu.empty()) expect_menu_keys(form->menu, form->name + " menu bar");
    }
    expect_menu_keys(Fmain->StringGrid_stations.context_menu, "station list's menu");

    // every field of the main window and of the station dialog is named by its caption, the
    // find box aside (Ctrl+F goes there)
    for (Form* form : {static_cast<Form*>(Fmain), static_cast<Form*>(Fedit)}) {
        std::set<const Control*> named;
        for (const layout_entry& entry : form->layout)
            if (const auto* label = dynamic_cast<const Label*>(entry.control))
                named.insert(label->focus_control);
        for (const layout_entry& entry : form->layout) {
            if (!dynamic_cast<const Edit*>(entry.control) || entry.control == &Fmain->ed_find) continue;
            EXPECT_TRUE(named.count(entry.control))
                << form->name << ": " << entry.control->name << " has no caption";
        }
    }
}
