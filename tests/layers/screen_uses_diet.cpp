// A file of the screen layer that includes the Diet screen above it: the layers test expects it not to compile.
#include "diet/diet_screen.h"
#include "screen/video.h"

int screen_uses_diet() { return diet_screen(); }
