#pragma once
// The setup completion lives beside the station completion, below the whole-setup
// operations that use it; this name stays for the code that includes it from here.
#include "station/setup.h"
