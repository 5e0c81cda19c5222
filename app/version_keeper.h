#pragma once
// Keeps, at each save of the setup, the content the save replaces as a version (see
// lib/version_store.h) without making the save wait: before the save only an open
// descriptor of the file is taken (a save by rename leaves that content as it was; where the
// save will write in place the content is read first), and afterwards the content is
// compressed, written and summed up on a thread of its own. Whatever goes wrong there never
// stops a save: the status bar says that the version was not kept.

#include <future>
#include <memory>
#include <string>
#include <vector>

class Platform;

class VersionKeeper {
public:
    explicit VersionKeeper(Platform& platform);
    // waits for the versions still being written
    ~VersionKeeper();
    VersionKeeper(const VersionKeeper&) = delete;
    VersionKeeper& operator=(const VersionKeeper&) = delete;

    // before a save writes path: takes what it will replace (nothing when there is no file or
    // no version store)
    void before_save(const std::string& path);
    // after the save: keeps what it replaced when it was written (saved), else lets it go
    void after_save(const std::string& path, bool saved);
    // waits until every version in hand is written (tests, benchmarks, the window's end); what
    // they tell the window is posted to it
    void wait();

    struct replaced; // what a save replaces, as taken before it

private:
    Platform& platform_;
    std::unique_ptr<replaced> taken_;
    std::vector<std::future<void>> writing_;
    // shared with the posted messages, which may run after the keeper has gone
    std::shared_ptr<bool> alive_;
};
