// The table of document file layouts by kind.
#include "shell/document_layouts.h"

// The recipe layout joins this table with the recipe data.
const DocumentLayout document_layouts[3] = {
    {diet_layout_write, diet_layout_read, nullptr, nullptr},
    {menu_layout_write, menu_layout_read, menu_layout_rebuild, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};
