#pragma once
// "Power Model": the assumptions behind every battery estimate (what a station's parts draw,
// for how long, and its battery), each with its unit and checked as it is typed; reset to
// the defaults, import and export of the model file a team shares. OK makes the model the
// program's and keeps it in the editor's settings; the setup file is not touched.

#include "fleet/power_model.h"
#include "ui/dialog_form.h"
#include "ui/platform.h"

#include <memory>
#include <string>
#include <vector>

class TFpower_model : public dialog_form {
public:
    explicit TFpower_model(Platform& platform);

    // shows the dialog on the program's power model and waits for the user. True when the
    // user ended it with OK on a model other than the one before: that model is then the
    // program's (current_power_model) and kept under power_model_key (a failure to keep it
    // is shown; the model holds for this run all the same)
    bool edit_power_model();

    // the fields filled from model, then checked
    void show_model(const power_model& model);
    // the model as the fields stand; false when a field does not read as a number or the
    // model has problems (problems then says each, one sentence each)
    bool read_fields(power_model& model, std::vector<std::string>& problems) const;

    // handlers
    void FieldChange();  // a value typed: the fields checked again
    void Button3Click(); // "Reset to Defaults"
    void Button4Click(); // "Import…"
    void Button5Click(); // "Export…"

    Label lb_intro{"lb_intro"};
    Panel Panel1{"Panel1"};            // the three groups, the logger's beside the two others
    GroupBox gb_logger{"gb_logger"};   // the logger and the probe ports
    GroupBox gb_gsm{"gb_gsm"};         // the GSM
    GroupBox gb_battery{"gb_battery"}; // the battery and how the station is used
    // one row per value of the model, in the order of power_model_value_at
    struct value_row {
        std::unique_ptr<Label> caption;
        std::unique_ptr<Edit> value;
        std::unique_ptr<Label> unit;
    };
    std::vector<value_row> rows;
    Label lb_health{"lb_health"};
    ComboBox cbb_health{"cbb_health"}; // when the health sequence runs
    Label lb_service{"lb_service"};
    Edit ed_service{"ed_service"}; // the service interval, days
    Label lb_service_unit{"lb_service_unit"};
    Label lb_problems{"lb_problems"}; // what is wrong, one a line; "" when the model is sound
    Button Button3{"Button3"};        // "Reset to Defaults"
    Button Button4{"Button4"};        // "Import…"
    Button Button5{"Button5"};        // "Export…"
    Button Button1{"Button1"};        // "OK", disabled while a value is wrong
    Button Button2{"Button2"};        // "Cancel"

    FileDialog ImportDialog;
    FileDialog ExportDialog;

private:
    void build_controls();
    void place_controls();
    Platform& platform_;
};
