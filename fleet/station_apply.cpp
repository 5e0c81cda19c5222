#include "fleet/station_apply.h"

#include "fleet/history_recorder.h"
#include "acquisition/sequence.h"
#include "fleet/fleet_text.h"
#include "station/station.h"
#include "lib/lib_tr.h"

#include <cstring>

namespace {

// a valued element of CONFIGURATION and the part it belongs to
struct valued_element {
    unsigned part;
    const char* element;
};

const valued_element valued_elements[] = {
    {apply_gsm_timing, "GSM_INTERVAL"},
    {apply_gsm_timing, "GSM_DURATION"},
    {apply_gsm_timing, "GSM_SMS_DURATION"},
    {apply_sms, "SMS_NUMBER"},
    {apply_sms, "PHONE_NUMBER"},
    {apply_sms, "SMS_TEXT_ACQ"},
    {apply_sms, "SMS_TEXT_EOL"},
    {apply_acq_intervals, "ACQ_INTERVAL0"},
    {apply_acq_intervals, "ACQ_INTERVAL1"},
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
    {apply_slow_sequence, slow_sequence_number, OSTREL_TR_NOOP("apply", "slow sequence")},
    {apply_fast_sequence, fast_sequence_number, OSTREL_TR_NOOP("apply", "fast sequence")},
    {apply_health_sequence, health_sequence_number, OSTREL_TR_NOOP("apply", "health sequence")},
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
        return number == slow_sequence_number   ? parts_.slow
               : number == fast_sequence_number ? parts_.fast
                                                : parts_.health;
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
        const configuration_elements found = find_configuration_elements(
            configuration, valued_count, [](size_t i) { return valued_elements[i].element; }, valued);
        sysctrl = found.sysctrl;
        for (size_t i = 0; i < sequence_count; ++i)
            sequences[i] = found.sequences[sequence_parts[i].number];
    }
};

// what a visit of a target does with the settings it finds to differ
enum class visit_mode {
    find,     // only says whether any differs
    describe, // appends their change texts to the line
    apply,    // sets them on the target
};

using attribute_scratch = std::vector<std::pair<const char*, const char*>>;

// one target against the source, part by part. found holds the target's elements and is
// kept up to date with what apply adds.
class target_visit {
public:
    target_visit(const source_settings& source, TiXmlElement* target, target_elements& found, unsigned parts,
                 xml_encoding encoding, visit_mode mode, std::string* line, attribute_scratch& scratch_a,
                 attribute_scratch& scratch_b)
        : source_(source), target_(target), found_(found), parts_(parts), encoding_(encoding), mode_(mode),
          line_(line), scratch_a_(scratch_a), scratch_b_(scratch_b),
          configuration_(xml_child(target, "CONFIGURATION")) {}

    // true when anything differs
    bool run() {
        visit_values();
        visit_switches();
        visit_sequences();
        return differs_;
    }

private:
    const source_settings& source_;
    TiXmlElement* target_;
    target_elements& found_;
    unsigned parts_;
    xml_encoding encoding_;
    visit_mode mode_;
    std::string* line_;
    attribute_scratch &scratch_a_, &scratch_b_;
    TiXmlElement* configuration_;
    bool differs_ = false;

    bool describing() const { return mode_ == visit_mode::describe; }
    bool applying() const { return mode_ == visit_mode::apply; }

    // one more difference, with its text when describing, after the others by the language's
    // "%1; %2" (French puts a space before the semicolon)
    void note(const std::string& text) {
        if (describing()) *line_ = differs_ ? ostrel_arg(ostrel_tr("apply", "%1; %2"), *line_, text) : text;
        differs_ = true;
    }
    TiXmlElement* configuration() {
        if (!configuration_) configuration_ = xml_add_element(target_, "CONFIGURATION");
        return configuration_;
    }
    std::string shown(const char* bytes) const { return utf8_of(bytes, encoding_); }

    void visit_values() {
        for (size_t i = 0; i < valued_count; ++i) {
            const valued_element& valued = valued_elements[i];
            if (!(parts_ & valued.part)) continue;
            const char* wanted = source_.value(i);
            TiXmlElement*& element = found_.valued[i];
            const char* present = xml_attr(element, "value");
            if (present && std::strcmp(present, wanted) == 0) continue;
            note(describing() ? change_text(valued.element, "value", present, wanted) : std::string());
            if (applying()) {
                if (!element) element = xml_add_element(configuration(), valued.element);
                xml_set_attr(element, "value", wanted);
            }
        }
    }
    // as the station dialog shows it: the field's caption, the values in its unit
    std::string change_text(const char* element, const char* attribute, const char* present,
                            const char* wanted) const {
        return ostrel_arg(ostrel_tr("apply", "%1: %2 → %3"), field_name_in_words(element, attribute),
                          present ? field_value_in_words(element, attribute, shown(present))
                                  : ostrel_tr("apply", "(none)"),
                          field_value_in_words(element, attribute, shown(wanted)));
    }

    void visit_switches() {
        for (size_t i = 0; i < switch_count; ++i) {
            const switch_attribute& switch_ = switch_attributes[i];
            if (!(parts_ & switch_.part)) continue;
            const char* wanted = source_.switch_value(i);
            const char* present = xml_attr(found_.sysctrl, switch_.attribute);
            if (present && std::strcmp(present, wanted) == 0) continue;
            // the dialog reads gsm_call in any letter case: "ON" already is on
            if (std::strcmp(switch_.attribute, "gsm_call") == 0 &&
                xml_attr_equals(found_.sysctrl, "gsm_call", wanted))
                continue;
            note(describing() ? change_text("SYSCTRL", switch_.attribute, present, wanted) : std::string());
            if (applying()) {
                if (!found_.sysctrl) found_.sysctrl = xml_add_element(configuration(), "SYSCTRL");
                xml_set_attr(found_.sysctrl, switch_.attribute, wanted);
            }
        }
    }

    void visit_sequences() {
        for (size_t i = 0; i < sequence_count; ++i) {
            const sequence_part& sequence = sequence_parts[i];
            if (!(parts_ & sequence.part)) continue;
            TiXmlElement* wanted = source_.sequence(sequence.number);
            TiXmlElement*& present = found_.sequences[i];
            if (present && same_content(present, wanted, scratch_a_, scratch_b_)) continue;
            note(describing() ? sequence_change(sequence, present, wanted) : std::string());
            if (applying()) {
                // a replaced sequence keeps its place among the target's elements
                if (!present) present = xml_add_element(configuration(), "ACQUISITION_SEQUENCE");
                xml_replace_content(present, wanted);
            }
        }
    }
    static std::string sequence_change(const sequence_part& sequence, TiXmlElement* present,
                                       TiXmlElement* wanted) {
        const long before = count_entries(present), after = count_entries(wanted);
        if (present)
            return ostrel_arg(before == 1 ? ostrel_tr("apply", "%1 replaced: 1 entry → %3")
                                          : ostrel_tr("apply", "%1 replaced: %2 entries → %3"),
                              ostrel_tr("apply", sequence.name), before, after);
        return ostrel_arg(after == 1 ? ostrel_tr("apply", "%1 added: 1 entry")
                                     : ostrel_tr("apply", "%1 added: %2 entries"),
                          ostrel_tr("apply", sequence.name), after);
    }
};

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
    attribute_scratch scratch_a, scratch_b;
    std::string line;
    for (TiXmlElement* target : targets) {
        if (!target || target == source) continue;
        line.clear();
        target_elements found(xml_child(target, "CONFIGURATION"));
        if (target_visit(settings, target, found, parts, encoding, visit_mode::describe, &line, scratch_a,
                         scratch_b)
                .run())
            preview.changes.push_back(
                {target, ostrel_arg(ostrel_tr("apply", "ID %1: %2"),
                                    utf8_of(xml_attr_text(target, "id"), encoding), line)});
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
    attribute_scratch scratch_a, scratch_b;
    long changed = 0;
    for (TiXmlElement* target : targets) {
        if (!target || target == source) continue;
        target_elements found(xml_child(target, "CONFIGURATION"));
        if (!target_visit(settings, target, found, parts, xml_encoding::latin1, visit_mode::find, nullptr,
                          scratch_a, scratch_b)
                 .run())
            continue;
        // the copy the recorder keeps is made aside: the target and found stay as they are
        if (recorder) recorder->changing(target);
        target_visit(settings, target, found, parts, xml_encoding::latin1, visit_mode::apply, nullptr,
                     scratch_a, scratch_b)
            .run();
        if (recorder) recorder->changed(target);
        ++changed;
    }
    return changed;
}
