#include "app/application.h"

#include "acquisition/wacquisition_sequence.h"
#include "acquisition/wext_analog.h"
#include "acquisition/wext_fluorimeter.h"
#include "app/wabout.h"
#include "app/wfindings.h"
#include "app/wmain.h"
#include "station/station.h"
#include "station/wdefault_pin.h"
#include "station/wedit_dorvi1f.h"

#include <optional>
#include <string>

TFmain* Fmain = nullptr;
TFedit* Fedit = nullptr;
TFabout* Fabout = nullptr;
TFdefault_pin* Fdefault_pin = nullptr;
TFfindings* Ffindings = nullptr;

Application::Application(Platform& platform) : platform_(platform) {
    // the PIN that new stations receive, as the user last set it
    if (std::optional<std::string> pin = platform_.setting(default_pin_key)) set_default_pin_setting(*pin);

    // start-up order; the main window uses no other form while it is created
    main_ = std::make_unique<TFmain>(platform_);
    Fmain = main_.get();
    forms_.push_back(main_.get());

    edit_ = std::make_unique<TFedit>(platform_);
    Fedit = edit_.get();
    forms_.push_back(edit_.get());

    about_ = std::make_unique<TFabout>(platform_);
    Fabout = about_.get();
    forms_.push_back(about_.get());

    ext_analog_ = std::make_unique<TFext_analog>(platform_);
    Fext_analog = ext_analog_.get();
    forms_.push_back(ext_analog_.get());

    ext_ = std::make_unique<TFext>(platform_);
    Fext = ext_.get();
    forms_.push_back(ext_.get());

    acquisition_sequence_ = std::make_unique<TFacquisition_sequence>(platform_);
    Facquisition_sequence = acquisition_sequence_.get();
    forms_.push_back(acquisition_sequence_.get());

    // the editor's own settings dialog comes after the forms of the setup file
    default_pin_ = std::make_unique<TFdefault_pin>(platform_);
    Fdefault_pin = default_pin_.get();
    forms_.push_back(default_pin_.get());

    // the findings of Check Setup
    findings_ = std::make_unique<TFfindings>(platform_);
    Ffindings = findings_.get();
    forms_.push_back(findings_.get());
}

Application::~Application() {
    // in reverse order of creation; no pointer outlives its form
    forms_.clear();
    Ffindings = nullptr;
    findings_.reset();
    Fdefault_pin = nullptr;
    default_pin_.reset();
    Facquisition_sequence = nullptr;
    acquisition_sequence_.reset();
    Fext = nullptr;
    ext_.reset();
    Fext_analog = nullptr;
    ext_analog_.reset();
    Fabout = nullptr;
    about_.reset();
    Fedit = nullptr;
    edit_.reset();
    Fmain = nullptr;
    main_.reset();
}
