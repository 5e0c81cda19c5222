#pragma once
// The setup completion as the window's code includes it; it lives beside the station
// completion, below the whole-setup operations that use it (station/setup.h).
#include "station/setup.h"
