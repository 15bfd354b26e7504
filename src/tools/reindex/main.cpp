// Program entry of reindex.
#include "tools/console_dialog.h"
#include "tools/reindex/reindex.h"

int main() { return dialog_main(reindex_run); }
