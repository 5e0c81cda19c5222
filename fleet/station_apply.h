#pragma once
// Settings of one station applied to others: chosen parts of its configuration copied into
// each target, with a preview of what would change. The identity (id, phone_nbr, pin,
// description), PIN_CODE, STATION_ID and SYSTEM_CONFIG are never copied, and whatever lies
// outside the chosen parts stays as it was in the target, unknown elements included.

#include "lib/lib_xml.h"

#include <string>
#include <vector>

class station_recorder;

// the parts that can be applied, as bits of one mask
enum apply_part : unsigned {
    apply_gsm_timing = 1u << 0,    // GSM_INTERVAL, GSM_DURATION, GSM_SMS_DURATION and gsm_call
    apply_sms = 1u << 1,           // SMS_NUMBER, PHONE_NUMBER, SMS_TEXT_ACQ, SMS_TEXT_EOL
    apply_acq_intervals = 1u << 2, // ACQ_INTERVAL0, ACQ_INTERVAL1
    apply_slow_sequence = 1u << 3, // each sequence whole: entries, thresholds, actions, probes
    apply_fast_sequence = 1u << 4,
    apply_health_sequence = 1u << 5,
    apply_switches = 1u << 6, // the five switches of SYSCTRL other than gsm_call
    apply_all_parts = (1u << 7) - 1,
};

// what applying would do to one target
struct station_apply_change {
    TiXmlElement* station;
    std::string line; // UTF-8: "ID 12: GSM_INTERVAL 86400 → 43200 s; slow sequence replaced: 3 entries → 5"
};

struct apply_preview {
    std::vector<station_apply_change> changes; // the targets that would change, in the given order
    long unchanged = 0;                        // targets that already have these settings
    // "N stations will change, M already have these settings"
    std::string summary() const;
};

// what applying the parts of source to each target would change; the source among the
// targets is skipped, and nothing is changed. Empty for a null source or no parts.
apply_preview preview_apply(TiXmlElement* source, const std::vector<TiXmlElement*>& targets, unsigned parts,
                            xml_encoding encoding);
// applies the parts of source to every target but the source itself, touching only the
// targets and parts that differ; each target changed is told to recorder (when given).
// Returns the number of stations changed; 0 for a null source or no parts.
long apply_settings(TiXmlElement* source, const std::vector<TiXmlElement*>& targets, unsigned parts,
                    station_recorder* recorder);
