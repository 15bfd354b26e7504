// The journal file kept open under the table's lock and written over by each change.
#include "fooditems/kept_journal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

struct KeptJournal {
    int file = -1;
    const char* name = nullptr;
    uint64_t device = 0;
    uint64_t inode = 0;
    size_t size = 0;
    bool named_on_disk = false;  // its name synced with it: later syncs are of its data alone
    bool session = false;        // kept for the changes after this one
};
// One a process, as the lock it lives under (flock belongs to the process).
KeptJournal kept;

// Whether `name` is still the kept file: the same regular file, its only name.
bool still_kept(const char* name) {
    if (kept.file < 0 || std::strcmp(name, kept.name) != 0) return false;
    struct stat status;
    return lstat(name, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
           static_cast<uint64_t>(status.st_dev) == kept.device && static_cast<uint64_t>(status.st_ino) == kept.inode;
}

}  // namespace

int kept_journal_take(const char* name) {
    if (kept.file < 0) return -1;
    if (!still_kept(name)) {
        kept_journal_forget();
        return -1;
    }
    return kept.file;
}

bool kept_journal_is(const char* name) { return still_kept(name); }

bool kept_journal_keep(int file, const char* name, bool session) {
    kept_journal_forget();
    struct stat status;
    if (fstat(file, &status) != 0) {
        close(file);
        return false;
    }
    kept = KeptJournal{file, name, static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino), 0,
                       false, session};
    return true;
}

bool kept_journal_in_session() { return kept.file >= 0 && kept.session; }

int kept_journal_resize(size_t size) {
    if (kept.file < 0) return -1;
    if (size < kept.size && ftruncate(kept.file, static_cast<off_t>(size)) != 0) return -1;
    kept.size = size;
    return 0;
}

int kept_journal_sync() {
    if (kept.file < 0) return -1;
    // A new file's sync gets its name onto the disk with it; a data sync takes a changed size along.
    if ((kept.named_on_disk ? fdatasync(kept.file) : fsync(kept.file)) != 0) return -1;
    kept.named_on_disk = true;
    return 0;
}

int kept_journal_retire() {
    if (kept.file < 0) return -1;
    static const char no_mark[4] = {0, 0, 0, 0};
    if (pwrite(kept.file, no_mark, sizeof no_mark, 0) != static_cast<ssize_t>(sizeof no_mark)) return -1;
    return 0;
}

int kept_journal_forget() {
    int closed = kept.file >= 0 ? close(kept.file) : 0;
    kept = KeptJournal{};
    return closed;
}

void kept_journal_let_go() {
    if (kept.file < 0) return;
    if (still_kept(kept.name)) unlink(kept.name);
    kept_journal_forget();
}
