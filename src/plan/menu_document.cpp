// The Menu document: its file, and every line emptied and every total cleared for a new menu.
#include "plan/menu_document.h"

#include "plan/menu.h"
#include "plan/menu_file.h"

static void menu_document_reset(void* document) { *static_cast<Menu*>(document) = Menu{}; }

DocumentKindRow menu_document_row() {
    return {menu_file_write, menu_file_read, menu_file_rebuild, menu_document_reset, nullptr};
}
