// The kinds of document, and the one conversion between a main menu choice and the kind it works on.
#pragma once

#include <cstdint>

#include "choices/main_choice.h"

// The kinds of document, by their place in the tables of kinds; none where no document is in hand.
enum class DocumentKind : int16_t {
    none = -1,
    diet = 0,
    menu = 1,
    recipe = 2,
};
// Today's names of the kinds, kept for the many screens that name them so.
constexpr DocumentKind kind_none = DocumentKind::none;
constexpr DocumentKind kind_diet = DocumentKind::diet;
constexpr DocumentKind kind_menu = DocumentKind::menu;
constexpr DocumentKind kind_recipe = DocumentKind::recipe;
constexpr int16_t document_kinds = 3;
// Every kind, in the order of the tables.
constexpr DocumentKind document_kind_list[document_kinds] = {kind_diet, kind_menu, kind_recipe};

// A kind's place in the tables of kinds, 0 to 2 (-1 for none).
constexpr int16_t kind_index(DocumentKind kind) { return static_cast<int16_t>(kind); }
constexpr bool is_document_kind(DocumentKind kind) { return kind_index(kind) >= 0 && kind_index(kind) < document_kinds; }

// The one conversion between choices and kinds: the Diet, Menu and Recipe functions work on the document of
// their name; every other choice on none.
constexpr DocumentKind document_of_choice(MainChoice choice) {
    return choice == MainChoice::diet     ? DocumentKind::diet
           : choice == MainChoice::menu   ? DocumentKind::menu
           : choice == MainChoice::recipe ? DocumentKind::recipe
                                          : DocumentKind::none;
}
constexpr MainChoice choice_of_document(DocumentKind kind) {
    return kind == DocumentKind::diet     ? MainChoice::diet
           : kind == DocumentKind::menu   ? MainChoice::menu
           : kind == DocumentKind::recipe ? MainChoice::recipe
                                          : MainChoice::none;
}
