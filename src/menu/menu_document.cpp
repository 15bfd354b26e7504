// The Menu document: its file, and every line emptied for a new menu.
#include "menu/menu_document.h"

#include "menu/entry_blocks.h"
#include "menu/menu_file.h"

const DocumentKindRow menu_document_row = {menu_file_write, menu_file_read, menu_file_rebuild, clear_entry_blocks,
                                           nullptr};
