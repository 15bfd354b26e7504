// Keeping the changed documents at a hang-up, and telling of kept files at the next start.
#include "documents/kept_documents.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "platform/directory_names.h"
#include "screen/box.h"

namespace {

constexpr const char* kept_ending = ".save";
constexpr int kept_names_max = 100;  // NAME.save, then NAME.save1 to NAME.save99

// Whether `name` is a kept file's: it ends in ".save", or ".save" and a number.
bool kept_name(const std::string& name) {
    size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    size_t ending_length = std::strlen(kept_ending);
    return end > ending_length && name.compare(end - ending_length, ending_length, kept_ending) == 0;
}

}  // namespace

int keep_file(const char* name, void (*write)(DosSafeFile* file, const void* document), const void* document) {
    for (int number = 0; number < kept_names_max; ++number) {
        char kept[64];
        if (number == 0)
            std::snprintf(kept, sizeof kept, "%s%s", name, kept_ending);
        else
            std::snprintf(kept, sizeof kept, "%s%s%d", name, kept_ending, number);
        // Anything of that name (a file kept before, a directory) is left as it is.
        struct stat status;
        if (lstat(kept, &status) == 0) continue;
        DosSafeFile file;
        if (dos_safe_create(kept, &file) != 0) continue;
        write(&file, document);
        if (dos_safe_commit_new(&file) == 0) return 0;
    }
    return -1;
}

void keep_changed_documents() {
    for (DocumentKind kind : document_kind_list) {
        const Document& document = documents[kind];
        const InstalledKind& installed = installed_kind(kind);
        if (!document.loaded || !document.changed || !installed.row.write) continue;
        char file_name[40];
        std::snprintf(file_name, sizeof file_name, "%s%s", document.name[0] ? document.name : "KORVALE",
                      document.extension);
        keep_file(file_name, installed.row.write, installed.document);
    }
}

void show_kept_documents() {
    std::vector<std::string> kept;
    for (const std::string& name : directory_entries("."))
        if (kept_name(name) && is_regular_file(name.c_str())) kept.push_back(name);
    if (kept.empty()) return;
    std::sort(kept.begin(), kept.end());
    // The message line holds 79 characters; " ..." says that more are kept than it names.
    constexpr size_t names_room = 75;
    std::string notice = "Kept when the terminal went away:";
    for (const std::string& name : kept) {
        if (notice.size() + 1 + name.size() > names_room) {
            notice += " ...";
            break;
        }
        notice += " " + name;
    }
    show_message(notice.c_str());
}
