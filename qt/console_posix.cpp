// Standard output and error are the process's own: nothing to connect.
#include "qt/console.h"

void use_starting_console() {}
