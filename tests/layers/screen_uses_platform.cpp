// A file of the screen layer may include the platform below it; the build of the layers test compiles it.
#include "platform/pc.h"
#include "screen/video.h"

int screen_uses_platform() { return screen_rows; }
