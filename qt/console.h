#pragma once
// The console of the command-line modes. On Windows the program is a window program, so that
// a double-click opens no console window; a mode started from cmd or PowerShell then writes
// to the console it was started from, in that console's characters. Elsewhere standard
// output and error are used as they are.

// connects std::cout and std::cerr (which carry UTF-8 text) to the console the program was
// started from, or to where its starter redirected them; nothing to do where the program
// has its standard output and error already (everywhere but Windows)
void use_starting_console();
