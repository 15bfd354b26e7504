// The pairing hooks of the Menu document: what menudiet.txt records, and the diet loaded with its menu.
#include "menu/menu_pairing.h"

#include <cstdio>
#include <cstring>

#include "documents/document_files.h"
#include "documents/document_menu.h"
#include "documents/documents.h"
#include "plan/menu_diets.h"
#include "plan/menu_document.h"
#include "screen/box.h"
#include "screen/yes_no.h"

namespace {

DayWork& work_of(void* context) { return *static_cast<DayWork*>(context); }

// The name of the diet on screen, or nullptr when none is loaded.
const char* loaded_diet() {
    const Document& diet = documents[kind_diet];
    return diet.loaded && diet.name[0] ? diet.name : nullptr;
}

// The refused file's reason, the first time; true when it was said.
bool said_refusal(DayWork& work) {
    const char* reason = menu_pairings_refusal(work.pairings);
    if (reason) show_message(reason);
    return reason != nullptr;
}

// Loads the diet `name` in place of the one on screen, a changed one offered for saving first; the diet
// on screen stays when its save failed or the load did.
void load_paired_diet(const char* name) {
    Document& diet = documents[kind_diet];
    if (diet.loaded && diet.changed && changed_prompt(kind_diet) == save_failed) return;
    char before[sizeof diet.name];
    std::snprintf(before, sizeof before, "%s", diet.name);
    std::snprintf(diet.name, sizeof diet.name, "%s", name);
    if (load_document(kind_diet, nullptr) != 0) {
        std::snprintf(diet.name, sizeof diet.name, "%s", before);
        return;
    }
    // Said again on the screen the load goes on to, whose title bar clears the message line.
    show_lasting_message("Diet loaded with its menu: ", name);
}

}  // namespace

int16_t menu_pairing_saved(DayWork& work, const char* name) {
    MenuDiets& diets = menu_pairings(work.pairings);
    if (!diets.usable) return said_refusal(work) ? -1 : 0;
    if (menu_diets_record_save(diets, name, loaded_diet()) == 0) return 0;
    char said[100];
    std::snprintf(said, sizeof said, "Saved; %s", diets.reason);
    show_message(said);
    return -1;
}

void menu_pairing_deleted(DayWork& work, const char* name) {
    MenuDiets& diets = menu_pairings(work.pairings);
    if (!diets.usable) {
        said_refusal(work);
        return;
    }
    if (menu_diets_record_delete(diets, name) != 0) show_message(diets.reason);
}

void menu_pairing_loaded(DayWork& work, const char* name) {
    MenuDiets& diets = menu_pairings(work.pairings);
    if (!diets.usable) {
        said_refusal(work);
        return;
    }
    const MenuDiet* pair = menu_diet_of(diets, name);
    if (!pair || !pair->diet[0]) return;
    char diet[sizeof pair->diet];
    std::memcpy(diet, pair->diet, sizeof diet);
    const char* on_screen = loaded_diet();
    if (on_screen && std::strcmp(on_screen, diet) == 0) return;
    char said[100];
    if (!diet_file_present(diet)) {
        if (!menu_pairings_first_missing(work.pairings, name)) return;
        std::snprintf(said, sizeof said, "Menu %s was planned for diet %s, which is no longer here.", name, diet);
        show_lasting_message(said, "");
        return;
    }
    if (on_screen) {
        std::snprintf(said, sizeof said, "Menu %s was planned for diet %s; load %s (Y/N)?", name, diet, diet);
        if (!yes_on_message_line(said)) return;
    }
    load_paired_diet(diet);
}

void menu_pairing_note(DayWork& work, const char* name, char* note, size_t size) {
    note[0] = '\0';
    const MenuDiets& diets = menu_pairings(work.pairings);
    const MenuDiet* pair = menu_diet_of(diets, name);
    if (pair) std::snprintf(note, size, "%s", pair->diet[0] ? pair->diet : "(none)");
}

DocumentKindRow menu_kind_row() {
    DocumentKindRow row = menu_document_row();
    row.saved_as = [](void* context, const char*, const char* name) { return menu_pairing_saved(work_of(context), name); };
    row.after_delete = [](void* context, const char* name) { menu_pairing_deleted(work_of(context), name); };
    row.after_load = [](void* context, const char* name) { menu_pairing_loaded(work_of(context), name); };
    row.list_note = [](void* context, const char* name, char* note, size_t size) {
        menu_pairing_note(work_of(context), name, note, size);
    };
    return row;
}
