#include "app/application.h"

#include "acquisition/wacquisition_sequence.h"
#include "acquisition/wext_analog.h"
#include "acquisition/wext_fluorimeter.h"
#include "app/wabout.h"
#include "app/wfindings.h"
#include "app/wapply_stations.h"
#include "app/wcompare.h"
#include "app/wdefaults_diff.h"
#include "app/whistory.h"
#include "app/wpower_model.h"
#include "app/wimport_stations.h"
#include "app/main_window.h"
#include "station/station.h"
#include "station/wdefault_pin.h"
#include "app/station_estimate.h"
#include "fleet/power_model.h"
#include "station/wedit_dorvi1f.h"

#include <optional>
#include <string>

TFmain* Fmain = nullptr;
TFedit* Fedit = nullptr;
TFabout* Fabout = nullptr;
TFdefault_pin* Fdefault_pin = nullptr;
TFfindings* Ffindings = nullptr;
TFapply_stations* Fapply_stations = nullptr;
TFimport_stations* Fimport_stations = nullptr;
TFcompare* Fcompare = nullptr;
TFdefaults_diff* Fdefaults_diff = nullptr;
TFhistory* Fhistory = nullptr;
TFstation_history* Fstation_history = nullptr;
TFpower_model* Fpower_model = nullptr;

template <class F> void Application::create(F*& global) {
    auto form = std::make_unique<F>(platform_);
    F* created = form.get();
    keep(std::move(form), created, global);
}

template <class F> void Application::keep(std::unique_ptr<Form> form, F* created, F*& global) {
    Form* kept = form.get();
    // owned before the global pointer is set, so that destroy_forms always clears it
    owned_.push_back({std::move(form), [&global] { global = nullptr; }});
    global = created;
    forms_.push_back(kept);
}

Application::Application(Platform& platform) : platform_(platform) {
    // the PIN that new stations receive, as the user last set it
    if (std::optional<std::string> pin = stored_default_pin(platform_)) set_default_pin_setting(*pin);
    // the power model of the battery estimates, as the user last set it (the defaults when
    // none is stored, or when the stored one no longer reads: read_power_model keeps the model
    // as it was then)
    power_model model;
    std::vector<std::string> problems;
    if (std::optional<std::string> text = platform_.setting(power_model_key))
        read_power_model(*text, model, problems);
    set_current_power_model(model);

    // start-up order; the main window uses no other form while it is created
    try {
        create_forms();
    } catch (...) {
        // no global pointer is left to a form that goes with the failed start
        destroy_forms();
        throw;
    }
}

void Application::create_forms() {
    // the main window is made by its own unit, which alone knows its class
    TFmain* window = nullptr;
    std::unique_ptr<Form> made = make_main_window(platform_, window);
    keep(std::move(made), window, Fmain);
    create(Fedit);
    Fedit->show_estimate = show_station_estimate;
    create(Fabout);
    create(Fext_analog);
    create(Fext);
    create(Facquisition_sequence);
    // the editor's own settings dialog comes after the forms of the setup file
    create(Fdefault_pin);
    // the findings of Check Setup
    create(Ffindings);
    // the fleet dialogs, opened from the main window's menus
    create(Fapply_stations);
    create(Fimport_stations);
    create(Fcompare);
    create(Fdefaults_diff);
    create(Fhistory);
    create(Fstation_history);
    // the editor's power model, from the Options menu
    create(Fpower_model);
    // the forms that show the setup's texts read them as the main window's document holds them
    show_document_in(*window, {Fedit, Facquisition_sequence, Fext_analog, Fext, Ffindings});
}

void Application::start(const std::string& file) {
    if (Fmain) start_main_window(*Fmain, file);
}

Application::~Application() {
    destroy_forms();
}

void Application::destroy_forms() {
    // in reverse order of creation; no pointer outlives its form
    forms_.clear();
    while (!owned_.empty()) {
        owned_.back().forget();
        owned_.pop_back();
    }
}
