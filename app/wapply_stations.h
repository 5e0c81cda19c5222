#pragma once
// The "Apply Settings to Stations" dialog: chosen parts of one station's settings copied
// into other stations, with a preview of every change that updates as the choices change.

#include "lib/lib_xml.h"
#include "ui/dialog_form.h"

#include <optional>
#include <vector>

class Platform;

// the stations a dialog may act on, each list in list order
struct station_targets {
    std::vector<TiXmlElement*> selected; // "Selected stations"
    std::vector<TiXmlElement*> shown;    // "Stations shown by the find box"
    std::vector<TiXmlElement*> all;      // "All stations"
};

// what the user chose to apply: the parts (apply_part bits) and the stations they go into
struct apply_choice {
    unsigned parts = 0;
    std::vector<TiXmlElement*> targets;
};

class TFapply_stations : public dialog_form {
public:
    explicit TFapply_stations(Platform& platform);

    // Shows the dialog for the source station and waits for the user; changes nothing. On
    // Apply: the parts and the targets the user chose; nullopt after Cancel and for a null
    // source. The dialog keeps no station once it is closed.
    std::optional<apply_choice> choose(TiXmlElement* source, const station_targets& targets,
                                       xml_encoding encoding);

    // the parts checked now, as apply_part bits
    unsigned chosen_parts() const;
    // the stations the target choice names now
    const std::vector<TiXmlElement*>& chosen_targets() const;

    // handlers
    void Button1Click(); // "Apply"
    void Button2Click(); // "Cancel"
    void FormKeyDown(int key);
    // a part or the targets changed: the preview and its summary anew
    void update_preview();
    void setup_display_conditions();

    Label lb_source{"lb_source"};
    GroupBox GroupBox1{"GroupBox1"}; // "Settings to apply"
    CheckBox cb_gsm_timing{"cb_gsm_timing"};
    CheckBox cb_sms{"cb_sms"};
    CheckBox cb_acq_intervals{"cb_acq_intervals"};
    CheckBox cb_slow_sequence{"cb_slow_sequence"};
    CheckBox cb_fast_sequence{"cb_fast_sequence"};
    CheckBox cb_health_sequence{"cb_health_sequence"};
    CheckBox cb_switches{"cb_switches"};
    Label lb_targets{"lb_targets"};
    ComboBox cbb_targets{
        "cbb_targets"}; // "Selected stations", "Stations shown by the find box", "All stations"
    StringGrid StringGrid_preview{"StringGrid_preview"};
    Label lb_summary{"lb_summary"};
    Button Button1{"Button1"}; // "Apply"
    Button Button2{"Button2"}; // "Cancel"

    // the lines of the last preview, one per station that would change
    long preview_changes = 0;

private:
    // a part of the settings: its check box, its apply_part bit, caption and tool tip, and
    // its place in the group (row, column)
    struct part_box {
        CheckBox TFapply_stations::*box;
        unsigned part;
        const char* caption;
        const char* hint;
        int row;
        int column;
    };
    static const std::vector<part_box>& part_boxes();
    // the constructor's steps: the parts' check boxes, the targets' list, where each goes
    void build_parts();
    void build_targets();
    void place_controls();

    Platform& platform_;
    TiXmlElement* source_ = nullptr;
    const station_targets* targets_ = nullptr;
    xml_encoding encoding_ = xml_encoding::latin1;
};
