// Keys as the screens read them: the DOS key codes of the platform, and read_key.
#pragma once

#include "platform/dos_keys.h"

// One whole key: an ordinary key's code, or key_extended plus the scan code of an extended key.
int read_key();
