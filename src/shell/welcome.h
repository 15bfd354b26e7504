// The welcome screen, where F5 and F6 switch the way of writing the screen and the display buffer.
#pragma once

// Shows the welcome screen until a key other than F5 or F6, then clears its texts from the body.
void welcome_screen();
