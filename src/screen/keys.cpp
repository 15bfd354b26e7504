// read_key: one whole key from the keyboard, folding an extended key's two bytes into one code.
#include "screen/keys.h"

#include "platform/pc.h"

int read_key() {
    int code = pc_getch();
    if (code != 0) return code;
    return key_extended | pc_getch();
}
