// Keeping the changed documents at a hang-up, and telling of kept files at the next start.
#include "documents/kept_documents.h"

#include <cstdio>
#include <cstring>

#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "platform/directory_names.h"
#include "platform/dos_files.h"
#include "screen/box.h"

namespace {

// Writes changed documents to separate files without asking anything, and later gathers the names
// of such files into one message. Both halves build the ending from the document's extension and
// this suffix, as in ".dt.save", so a change here affects writing and finding alike.
constexpr const char* kept_ending = ".save";
constexpr int kept_listed_max = 20;

}  // namespace

void keep_changed_documents() {
    for (int16_t kind = kind_diet; kind < document_kinds; ++kind) {
        const Document& document = documents[kind];
        const DocumentKindRow& row = document_kind_rows[kind];
        if (!document.loaded || !document.changed || !row.write) continue;
        char file_name[40];
        std::snprintf(file_name, sizeof file_name, "%s%s%s", document.name[0] ? document.name : "KORVALE",
                      document.extension, kept_ending);
        DosSafeFile file;
        // A file that cannot be created costs that document alone; the loop goes on to the next
        // kind.
        if (dos_safe_create(file_name, &file) != 0) continue;
        row.write(&file);
        dos_safe_commit(&file);
    }
}

void show_kept_documents() {
    // The message line holds 79 characters; " ..." says that more are kept than it names.
    constexpr size_t names_room = 75;
    char notice[100];
    size_t length = static_cast<size_t>(std::snprintf(notice, sizeof notice, "Kept when the terminal went away:"));
    bool any = false;
    bool cut = false;
    for (const Document& document : documents) {
        char ending[16];
        std::snprintf(ending, sizeof ending, "%s%s", document.extension, kept_ending);
        static char names[kept_listed_max][directory_name_size];
        int count = directory_names_ending(ending, names, kept_listed_max);
        for (int i = 0; i < count && !cut; ++i) {
            // count can exceed the names held in the array. Past slot 19 a length of 75 stands in,
            // which forces the cut below without reading beyond the array.
            size_t name_length = i < kept_listed_max ? std::strlen(names[i]) : names_room;
            // The opening text takes 33 characters and DINNER.dt.save takes 15 with its space: two
            // such names reach 63, and a third would make 78, so it is cut.
            if (length + 1 + name_length > names_room) {
                cut = true;
                break;
            }
            notice[length++] = ' ';
            // The extra byte copies the terminator, keeping the notice a complete string after
            // each name.
            std::memcpy(notice + length, names[i], name_length + 1);
            length += name_length;
            any = true;
        }
    }
    if (!any) return;
    if (cut) std::snprintf(notice + length, sizeof notice - length, " ...");
    show_message(notice);
}
