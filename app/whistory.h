#pragma once
// The history windows. File > History lists the versions the store keeps of the open
// setup's file, newest first: when each was saved over, by whom, and what that save
// changed; "Compare" shows a version's differences with the open setup in the differences
// window, from which its values, stations or the whole version can be taken over. The
// station history lists the saves that changed one station, each field before and after.

#include "fleet/version_history.h"
#include "lib/version_store.h"
#include "ui/form.h"

#include <functional>
#include <string>
#include <vector>

class Platform;

class TFhistory : public Form {
public:
    explicit TFhistory(Platform& platform);

    // lists the versions of file and waits until the user closes the window
    void show_history(const std::string& file);
    // reads the versions of file from the store and fills the list (newest first)
    void list(const std::string& file);
    // the version on the selected row; null for none
    const kept_version* selected_version() const;

    // compares the version with the open setup (set by the main window)
    std::function<void(const kept_version& version)> on_compare;

    void bt_compareClick(); // "Compare", Enter and a double click: the selected version
    void Button1Click();    // "Close"
    void FormKeyDown(int key);

    Label lb_file{"lb_file"};                              // which file's versions
    StringGrid StringGrid_versions{"StringGrid_versions"}; // version, saved over, by, what changed
    Label lb_note{"lb_note"};                              // none kept yet, or those left out
    Button bt_compare{"bt_compare"};                       // "Compare With This Setup"
    Button Button1{"Button1"};                             // "Close"

    // as read from the store; row r shows versions.versions[size - r] (newest first)
    version_list versions;

private:
    Platform& platform_;
};

// the name of a version as the windows show it: "version 3 of fleet.xml (18/12/2026 10:42)"
std::string version_title(const kept_version& version, const std::string& file);

class TFstation_history : public Form {
public:
    explicit TFstation_history(Platform& platform);

    // shows the history of station id worked out before and waits until the user closes it
    void show_station_history(const std::string& file, const std::string& id, const station_history& history);

    void Button1Click(); // "Close"
    void FormKeyDown(int key);

    Label lb_station{"lb_station"};
    StringGrid StringGrid_changes{"StringGrid_changes"}; // saved, by, field, before, after
    Label lb_note{"lb_note"};
    Button Button1{"Button1"}; // "Close"

private:
    void list(const std::string& file, const std::string& id, const station_history& history);

    Platform& platform_;
};
