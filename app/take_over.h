#pragma once
// Taking the other setup's side of differences over into the open setup, inside one change
// of the setup (app/setup_session.h), so that one Undo takes it all back and nothing is
// written to disk until the user saves: a value (or its absence), an element a station or
// the settings hold on one side only, or a whole station (added, removed, or put in as the
// other setup has it).

#include "fleet/setup_compare.h"

#include <cstddef>
#include <vector>

class change_step;

enum class take_over_scope {
    values,   // each chosen difference on its own
    stations, // the whole station of each chosen difference of a station; the others as values
};

struct take_over_result {
    long taken = 0;   // differences (with scope stations: stations and settings) taken over
    long refused = 0; // left out: a text the open setup's encoding cannot hold
};

// whether a difference can be taken over (all but the root element's name)
bool can_take_over(const setup_difference& difference);

// takes over differences[i] for each i of chosen (each once, in the list's order) from the
// second setup (whose bytes are in from) into the first (in into), whose STATIONS element is
// stations; every change recorded through step
take_over_result take_over(change_step& step, TiXmlElement* stations,
                           const std::vector<setup_difference>& differences,
                           const std::vector<size_t>& chosen, take_over_scope scope, xml_encoding into,
                           xml_encoding from);
