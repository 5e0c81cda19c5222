#pragma once
// The command history as the window's code and its tests include it; it lives beside the
// whole-setup operations it records (fleet/command_history.h).
#include "fleet/command_history.h"
