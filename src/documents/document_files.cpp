// Saving, loading and deleting document files: the name entry, the messages and the document flags.
#include "documents/document_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "documents/document_kinds.h"
#include "documents/document_names.h"
#include "documents/documents.h"
#include "platform/outcome.h"
#include "platform/dos_files.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

static void document_file_name(const char* name, DocumentKind kind, char* file_name, size_t size) {
    std::snprintf(file_name, size, "%s%s", name, documents[kind].extension);
}

// Writes the document of the kind to its file under its name. The new content goes beside the old file
// and replaces it only once all of it is on disk, so a failed save leaves the old file whole.
static Outcome write_document_file(DocumentKind kind) {
    const Document& document = documents[kind];
    const InstalledKind& installed = installed_kind(kind);
    char file_name[32];
    document_file_name(document.name, kind, file_name, sizeof file_name);
    DosSafeFile file;
    if (!installed.row.write || dos_safe_create(file_name, &file) != 0) return outcome_failed("Can't save ", document.name);
    installed.row.write(&file, installed.document);
    if (dos_safe_commit(&file) != 0) return outcome_failed("Can't save ", document.name);
    return outcome_done();
}

int16_t save_document(DocumentKind kind) {
    Document& document = documents[kind];
    char name_before[sizeof document.name];
    std::snprintf(name_before, sizeof name_before, "%s", document.name);
    if (name_entry(name_mode_save, kind) == -1) {
        show_message("Not saved...");
        return save_declined;
    }
    const Outcome written = write_document_file(kind);
    if (!written.ok) {
        // No file holds the document under the name typed: it keeps the name it had before.
        show_message(written.cause);
        std::snprintf(document.name, sizeof document.name, "%s", name_before);
        return save_failed;
    }
    // The changed flag is cleared only by a save that succeeded.
    document.changed = 0;
    const InstalledKind& installed = installed_kind(kind);
    const DocumentKindRow& layout = installed.row;
    bool said = layout.saved_as && layout.saved_as(installed.context, name_before, document.name) == -1;
    if (layout.after_save && layout.after_save(installed.document) == -1) return 0;
    if (said) return 0;
    show_message("Saved...");
    return 0;
}

Outcome read_document_bytes(DocumentKind kind, const char* name, uint8_t* bytes, int& count) {
    count = 0;
    char file_name[32];
    document_file_name(name, kind, file_name, sizeof file_name);
    // A directory, FIFO or device of that name is there but is no file to read, and is never waited on.
    FILE* stream = dos_open_data(file_name, "rb");
    if (!stream) return outcome_failed(errno == EINVAL ? "Can't read " : "Can't find ", name);
    size_t read = std::fread(bytes, 1, document_file_max_bytes, stream);
    bool unreadable = std::ferror(stream) != 0;
    std::fclose(stream);
    if (unreadable) return outcome_failed("Can't read ", name);
    count = static_cast<int>(read);
    return outcome_done();
}

int read_document_file(DocumentKind kind, const char* name, uint8_t* bytes) {
    int count = 0;
    const Outcome read = read_document_bytes(kind, name, bytes, count);
    if (!read.ok) {
        show_message(read.cause);
        return -1;
    }
    return count;
}

int16_t load_document(DocumentKind kind, bool* noticed) {
    Document& document = documents[kind];
    const InstalledKind& installed = installed_kind(kind);
    const DocumentKindRow& layout = installed.row;
    // The whole file is read before the document is touched: a file that cannot be read leaves the
    // document as it was, while a short one loads as far as it goes.
    uint8_t bytes[document_file_max_bytes];
    int count = read_document_file(kind, document.name, bytes);
    if (count < 0) return -1;
    reset_document(kind);
    document.loaded = 1;
    document.changed = 0;
    if (layout.read) layout.read(bytes, count, installed.document);
    const std::string notice = layout.rebuild ? layout.rebuild(installed.document) : std::string();
    if (!notice.empty()) show_message(notice.c_str());
    if (noticed) *noticed = !notice.empty();
    return 0;
}

void delete_document(DocumentKind kind, const char* delete_name) {
    char file_name[32];
    document_file_name(delete_name, kind, file_name, sizeof file_name);
    hide_cursor();
    constexpr PopUp question_box = pop_up_with_margin({11, 14, 13, 53}, 1);
    constexpr int16_t question_row = question_box.box.top + 1;
    constexpr int16_t question_column = question_box.box.left + 2;
    uint8_t under_question[rect_bytes(question_box.under)];
    open_pop_up(question_box, under_question);
    char question[40];
    int length = std::snprintf(question, sizeof question, "Delete %s(Y/N/ESC)?", delete_name);
    put_text(question, question_row, question_column, 0, attribute_box, screen_last_column);
    underline_cursor();
    place_cursor(question_row, static_cast<int16_t>(question_column + length + 1));
    for (;;) {
        int key = read_key();
        clear_message_line();
        if (key == 'Y' || key == 'y') {
            const InstalledKind& installed = installed_kind(kind);
            if (dos_remove(file_name) != 0)
                show_message("Can't find ", delete_name);
            else if (installed.row.after_delete)
                installed.row.after_delete(installed.context, delete_name);
            break;
        }
        if (key == 'N' || key == 'n' || key == key_escape) {
            show_message("NOT deleted...");
            break;
        }
        alarm();
    }
    close_pop_up(question_box, under_question);
    hide_cursor();
}
