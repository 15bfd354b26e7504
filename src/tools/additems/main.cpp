// Program entry of additems.
#include "tools/additems/additems.h"
#include "tools/console_dialog.h"

int main() { return dialog_main(additems_run); }
