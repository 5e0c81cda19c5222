#pragma once
// The older name of the main window's whole-setup commands (Check Setup, the exports and
// Print), which are the window's own now.

#include "app/wmain.h"

using fleet_commands = TFmain;
