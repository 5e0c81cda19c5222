#pragma once
// The command-line modes of the fleet operations (import, diff) are with the others in
// fleet/command_modes.h; this name stays for the code that includes it.
#include "fleet/command_modes.h"
