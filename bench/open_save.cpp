// open_save IN OUT: what the editor does with a setup file from Open to Save As, without a
// window: the main window opens the file (load, complete, list the stations), then saves
// it under another name. As a command-line program it ends right after: the forms and the
// document are left to the end of the process instead of being taken apart node by node.
#include "app/application.h"
#include "app/wmain.h"
#include "ui/scripted_platform.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: open_save IN OUT\n");
        return 2;
    }
    // never deleted: the process ends with main
    ScriptedPlatform& platform = *new ScriptedPlatform();
    new Application(platform);
    platform.answer_open(std::string(argv[1]));
    Fmain->Open1Click();
    if (!platform.messages.empty()) {
        std::fprintf(stderr, "open_save: %s\n", platform.messages.back().c_str());
        return 1;
    }
    platform.answer_save(std::string(argv[2]));
    Fmain->SaveAs1Click();
    if (!platform.messages.empty()) {
        std::fprintf(stderr, "open_save: %s\n", platform.messages.back().c_str());
        return 1;
    }
    std::printf("%d stations listed\n", Fmain->StringGrid_stations.row_count - 1);
    return 0;
}
