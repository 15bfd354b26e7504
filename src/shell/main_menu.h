// The main menu and the program as a whole.
#pragma once

// The whole interactive program: display choice, welcome screen, main menu, exit sequence.
int korvale_run();
