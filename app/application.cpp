#include "app/application.h"

#include "app/wabout.h"
#include "app/wmain.h"
#include "lib/lib_32.h"

TFmain* Fmain = nullptr;
TFabout* Fabout = nullptr;

Application::Application(Platform& platform) : platform_(platform) {
    set_folder_browser(
        [this](const std::string& title, const std::string& start_folder, std::string& chosen) {
            return platform_.browse_folder(title, start_folder, chosen);
        });

    // start-up order; the main window uses no other form while it is created
    main_ = std::make_unique<TFmain>(platform_);
    Fmain = main_.get();
    forms_.push_back(main_.get());

    // the station dialog Fedit goes here

    about_ = std::make_unique<TFabout>(platform_);
    Fabout = about_.get();
    forms_.push_back(about_.get());

    // the analog probes dialog Fext_analog, the fluorimeter probe dialog Fext and the
    // acquisition sequence dialog Facquisition_sequence go here, in this order
}

Application::~Application() {
    // in reverse order of creation; no pointer outlives its form
    forms_.clear();
    Fabout = nullptr;
    about_.reset();
    Fmain = nullptr;
    main_.reset();
    set_folder_browser(nullptr);
}
