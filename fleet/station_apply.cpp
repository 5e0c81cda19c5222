#include "fleet/station_apply.h"

#include "fleet/history_recorder.h"
#include "fleet/fleet_text.h"
#include "station/station.h"
#include "lib/lib_tr.h"

#include <cstring>

namespace {

// a valued element of CONFIGURATION and the part it belongs to
struct valued_element {
    unsigned part;
    const char* element;
    const char* unit; // " s" for seconds; null: a text, shown quoted
};

const valued_element valued_elements[] = {
    {apply_gsm_timing, "GSM_INTERVAL", " s"},     {apply_gsm_timing, "GSM_DURATION", " s"},
    {apply_gsm_timing, "GSM_SMS_DURATION", " s"}, {apply_sms, "SMS_NUMBER", nullptr},
    {apply_sms, "PHONE_NUMBER", nullptr},         {apply_sms, "SMS_TEXT_ACQ", nullptr},
    {apply_sms, "SMS_TEXT_EOL", nullptr},         {apply_acq_intervals, "ACQ_INTERVAL0", " s"},
    {apply_acq_intervals, "ACQ_INTERVAL1", " s"},
};

struct switch_attribute {
    unsigned part;
    const char* attribute;
};

const switch_attribute switch_attributes[] = {
    {apply_gsm_timing, "gsm_call"},  {apply_switches, "acq_enabled"}, {apply_switches, "acq_automatic"},
    {apply_switches, "gsm_enabled"}, {apply_switches, "acq_dump"},    {apply_switches, "flash_store"},
};

struct sequence_part {
    unsigned part;
    int number;
    const char* name;
};

const sequence_part sequence_parts[] = {
    {apply_slow_sequence, 0, OSTREL_TR_NOOP("apply", "slow sequence")},
    {apply_fast_sequence, 1, OSTREL_TR_NOOP("apply", "fast sequence")},
    {apply_health_sequence, 2, OSTREL_TR_NOOP("apply", "health sequence")},
};

long count_entries(TiXmlElement* sequence) {
    long count = 0;
    for (TiXmlElement* child = xml_first_element(sequence); child; child = xml_next_element(child))
        ++count;
    return count;
}

// the same attributes in the same order and the same child elements below, tag for tag;
// the tags of a and b themselves are not compared (a replaced sequence keeps its own)
bool same_content(TiXmlElement* a, TiXmlElement* b, std::vector<std::pair<const char*, const char*>>& x,
                  std::vector<std::pair<const char*, const char*>>& y) {
    xml_attributes(a, x);
    xml_attributes(b, y);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::strcmp(x[i].first, y[i].first) != 0 || std::strcmp(x[i].second, y[i].second) != 0)
            return false;
    TiXmlElement* child_a = xml_first_element(a);
    TiXmlElement* child_b = xml_first_element(b);
    for (; child_a && child_b; child_a = xml_next_element(child_a), child_b = xml_next_element(child_b))
        if (std::strcmp(xml_name(child_a), xml_name(child_b)) != 0 || !same_content(child_a, child_b, x, y))
            return false;
    return !child_a && !child_b;
}

constexpr size_t valued_count = sizeof valued_elements / sizeof valued_elements[0];
constexpr size_t switch_count = sizeof switch_attributes / sizeof switch_attributes[0];
constexpr size_t sequence_count = sizeof sequence_parts / sizeof sequence_parts[0];

// the source's values, read once from a completed copy, so that a part the source lacks
// is applied as a new station has it, the way the station dialog would show and store it
class source_settings {
public:
    explicit source_settings(TiXmlElement* source) : copy_(xml_add_element(nullptr, "STATION")) {
        xml_copy_into(copy_, source);
        parts_ = complete_station(copy_);
        // the copy is not changed from here on: its texts stay where they are
        for (size_t i = 0; i < valued_count; ++i)
            values_[i] = config_value(parts_.configuration, valued_elements[i].element, "value");
        TiXmlElement* sysctrl = xml_child(parts_.configuration, "SYSCTRL");
        for (size_t i = 0; i < switch_count; ++i) {
            const char* attribute = switch_attributes[i].attribute;
            // gsm_call is stored as the dialog stores it, "on" or "off"; the other switches as they are
            switches_[i] = std::strcmp(attribute, "gsm_call") == 0
                               ? (xml_attr_equals(sysctrl, attribute, "on") ? "on" : "off")
                               : xml_attr_text(sysctrl, attribute);
        }
    }
    ~source_settings() { xml_delete_detached(copy_); }
    source_settings(const source_settings&) = delete;
    source_settings& operator=(const source_settings&) = delete;

    // the value of valued_elements[i]
    const char* value(size_t i) const { return values_[i]; }
    // the value of switch_attributes[i]
    const char* switch_value(size_t i) const { return switches_[i]; }
    TiXmlElement* sequence(int number) const {
        return number == 0 ? parts_.slow : number == 1 ? parts_.fast : parts_.health;
    }

private:
    TiXmlElement* copy_;
    station_parts parts_;
    const char* values_[valued_count] = {};
    const char* switches_[switch_count] = {};
};

// the elements of a target's CONFIGURATION that the parts concern, found in one pass as the
// station dialog finds them: the first of each name (exact), the last sequence of each number
struct target_elements {
    TiXmlElement* valued[valued_count] = {};
    TiXmlElement* sysctrl = nullptr;
    TiXmlElement* sequences[sequence_count] = {};

    explicit target_elements(TiXmlElement* configuration) {
        for (TiXmlElement* child = xml_first_element(configuration); child; child = xml_next_element(child)) {
            const char* name = xml_name(child);
            bool known = false;
            for (size_t i = 0; i < valued_count && !known; ++i) {
                if (std::strcmp(name, valued_elements[i].element) != 0) continue;
                if (!valued[i]) valued[i] = child;
                known = true;
            }
            if (known) continue;
            if (std::strcmp(name, "SYSCTRL") == 0) {
                if (!sysctrl) sysctrl = child;
            } else if (xml_name_equals(child, "ACQUISITION_SEQUENCE")) {
                int32_t number = xml_attr_int(child, "value");
                for (size_t i = 0; i < sequence_count; ++i)
                    if (sequence_parts[i].number == number) sequences[i] = child;
            }
        }
    }
};

// one target against the source: appends the change texts to line when describe, applies
// them when apply; true when anything differs. found holds the target's elements and is kept
// up to date with what apply adds.
bool visit_target(const source_settings& source, TiXmlElement* target, target_elements& found, unsigned parts,
                  xml_encoding encoding, bool describe, bool apply, std::string* line,
                  std::vector<std::pair<const char*, const char*>>& scratch_a,
                  std::vector<std::pair<const char*, const char*>>& scratch_b) {
    TiXmlElement* configuration = xml_child(target, "CONFIGURATION");
    bool differs = false;
    auto note = [&](const std::string& text) {
        if (!describe) return;
        if (differs) *line += "; ";
        *line += text;
    };
    auto ensure_configuration = [&] {
        if (!configuration) configuration = xml_add_element(target, "CONFIGURATION");
    };

    for (size_t i = 0; i < valued_count; ++i) {
        const valued_element& valued = valued_elements[i];
        if (!(parts & valued.part)) continue;
        const char* wanted = source.value(i);
        TiXmlElement*& element = found.valued[i];
        const char* present = xml_attr(element, "value");
        if (present && std::strcmp(present, wanted) == 0) continue;
        if (describe) {
            std::string before = present ? utf8_of(present, encoding) : std::string();
            std::string after = utf8_of(wanted, encoding);
            std::string text = std::string(valued.element) + " ";
            if (!present)
                text += ostrel_tr("apply", "(none)");
            else
                text += valued.unit ? before : quoted(before);
            text += " → ";
            text += valued.unit ? after + valued.unit : quoted(after);
            note(text);
        }
        differs = true;
        if (apply) {
            ensure_configuration();
            if (!element) element = xml_add_element(configuration, valued.element);
            xml_set_attr(element, "value", wanted);
        }
    }

    for (size_t i = 0; i < switch_count; ++i) {
        const switch_attribute& switch_ = switch_attributes[i];
        if (!(parts & switch_.part)) continue;
        const char* wanted = source.switch_value(i);
        const char* present = xml_attr(found.sysctrl, switch_.attribute);
        if (present && std::strcmp(present, wanted) == 0) continue;
        // the dialog reads gsm_call in any letter case: "ON" already is on
        if (std::strcmp(switch_.attribute, "gsm_call") == 0 &&
            xml_attr_equals(found.sysctrl, "gsm_call", wanted))
            continue;
        if (describe) {
            note(std::string(switch_.attribute) + " " +
                 (present ? utf8_of(present, encoding) : ostrel_tr("apply", "(none)")) + " → " +
                 utf8_of(wanted, encoding));
        }
        differs = true;
        if (apply) {
            ensure_configuration();
            if (!found.sysctrl) found.sysctrl = xml_add_element(configuration, "SYSCTRL");
            xml_set_attr(found.sysctrl, switch_.attribute, wanted);
        }
    }

    for (size_t i = 0; i < sequence_count; ++i) {
        const sequence_part& sequence = sequence_parts[i];
        if (!(parts & sequence.part)) continue;
        TiXmlElement* wanted = source.sequence(sequence.number);
        TiXmlElement*& present = found.sequences[i];
        if (present && same_content(present, wanted, scratch_a, scratch_b)) continue;
        if (describe) {
            const long before = count_entries(present), after = count_entries(wanted);
            if (present)
                note(ostrel_arg(before == 1 ? ostrel_tr("apply", "%1 replaced: 1 entry → %3")
                                            : ostrel_tr("apply", "%1 replaced: %2 entries → %3"),
                                ostrel_tr("apply", sequence.name), before, after));
            else
                note(ostrel_arg(after == 1 ? ostrel_tr("apply", "%1 added: 1 entry")
                                           : ostrel_tr("apply", "%1 added: %2 entries"),
                                ostrel_tr("apply", sequence.name), after));
        }
        differs = true;
        if (apply) {
            ensure_configuration();
            // a replaced sequence keeps its place among the target's elements
            if (!present) present = xml_add_element(configuration, "ACQUISITION_SEQUENCE");
            xml_replace_content(present, wanted);
        }
    }
    return differs;
}

} // namespace

std::string apply_preview::summary() const {
    long changing = static_cast<long>(changes.size());
    return ostrel_arg(changing == 1 ? ostrel_tr("apply", "1 station will change, %2")
                                    : ostrel_tr("apply", "%1 stations will change, %2"),
                      changing,
                      unchanged == 1
                          ? ostrel_tr("apply", "1 already has these settings")
                          : ostrel_arg(ostrel_tr("apply", "%1 already have these settings"), unchanged));
}

apply_preview preview_apply(TiXmlElement* source, const std::vector<TiXmlElement*>& targets, unsigned parts,
                            xml_encoding encoding) {
    apply_preview preview;
    parts &= apply_all_parts;
    if (!source || !parts) return preview;
    source_settings settings(source);
    std::vector<std::pair<const char*, const char*>> scratch_a, scratch_b;
    std::string line;
    for (TiXmlElement* target : targets) {
        if (!target || target == source) continue;
        line = "ID " + utf8_of(xml_attr_text(target, "id"), encoding) + ": ";
        target_elements found(xml_child(target, "CONFIGURATION"));
        if (visit_target(settings, target, found, parts, encoding, true, false, &line, scratch_a, scratch_b))
            preview.changes.push_back({target, line});
        else
            ++preview.unchanged;
    }
    return preview;
}

long apply_settings(TiXmlElement* source, const std::vector<TiXmlElement*>& targets, unsigned parts,
                    station_recorder* recorder) {
    parts &= apply_all_parts;
    if (!source || !parts) return 0;
    source_settings settings(source);
    std::vector<std::pair<const char*, const char*>> scratch_a, scratch_b;
    long changed = 0;
    for (TiXmlElement* target : targets) {
        if (!target || target == source) continue;
        target_elements found(xml_child(target, "CONFIGURATION"));
        if (!visit_target(settings, target, found, parts, xml_encoding::latin1, false, false, nullptr,
                          scratch_a, scratch_b))
            continue;
        // the copy the recorder keeps is made aside: the target and found stay as they are
        if (recorder) recorder->changing(target);
        visit_target(settings, target, found, parts, xml_encoding::latin1, false, true, nullptr, scratch_a,
                     scratch_b);
        if (recorder) recorder->changed(target);
        ++changed;
    }
    return changed;
}
