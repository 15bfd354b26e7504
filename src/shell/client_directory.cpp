// Offering a new working directory the data files installed with the program, and copying them.
#include "shell/client_directory.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/directory_names.h"
#include "platform/dos_files.h"

namespace {

constexpr const char* food_table_name = "items.asc";

// Whether `directory` has an entry of `name` without regard to case, of any kind.
bool has_entry(const std::vector<std::string>& entries, const std::string& name) {
    for (const std::string& entry : entries)
        if (strcasecmp(entry.c_str(), name.c_str()) == 0) return true;
    return false;
}

// A name of the DOS form the programs open their files by: up to 8 characters, a point, up to 3.
bool short_name(const std::string& name) {
    size_t dot = name.find('.');
    size_t base = dot == std::string::npos ? name.size() : dot;
    size_t extension = dot == std::string::npos ? 0 : name.size() - dot - 1;
    if (base == 0 || base > 8 || extension > 3 || name.find('.', base + 1) != std::string::npos) return false;
    for (unsigned char c : name)
        if (c <= ' ' || c == 0x7F || c == '/') return false;
    return true;
}

// A path as it is shown on the terminal: a control byte in it, which could move the cursor or change the
// terminal's modes, shown as '?'.
std::string shown(const std::string& path) {
    std::string text = path;
    for (char& c : text)
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7F) c = '?';
    return text;
}

std::string current_directory() {
    char path[4096];
    return getcwd(path, sizeof path) ? path : ".";
}

// Copies `from` into `name` of the current directory; an empty text, or why it was not copied.
std::string copy_file(const std::string& from, const std::string& name) {
    int input = open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat status;
    if (input < 0 || fstat(input, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (input >= 0) close(input);
        return "cannot be read";
    }
    DosSafeFile file;
    if (dos_safe_create(name.c_str(), &file) != 0) {
        close(input);
        return std::strerror(errno);
    }
    char buffer[65536];
    ssize_t count = 0;
    while ((count = read(input, buffer, sizeof buffer)) > 0) dos_safe_write(&file, buffer, static_cast<size_t>(count));
    bool read_whole = count == 0;
    close(input);
    if (!read_whole) {
        dos_safe_abandon(&file);
        return "cannot be read";
    }
    if (dos_safe_commit_new(&file) != 0) return errno == EEXIST ? "is there now: kept" : std::strerror(errno);
    return "";
}

// File names two blanks in, as many to a line as an 80-column terminal shows.
std::string name_lines(const std::vector<std::string>& names) {
    std::string lines, line = " ";
    for (const std::string& name : names) {
        if (line.size() + 1 + name.size() > 79) {
            lines += line + "\r\n";
            line = " ";
        }
        line += " " + name;
    }
    return lines + line + "\r\n";
}

}  // namespace

std::string installed_data_directory(const std::string& program_path) {
    size_t slash = program_path.rfind('/');
    if (slash == std::string::npos) return "";
    std::string source = program_path.substr(0, slash) + "/../share/korvale";
    // Named as the user would name it, without the bin/.. it was found through.
    char resolved[4096];
    return realpath(source.c_str(), resolved) ? std::string(resolved) : source;
}

bool client_directory_needs_set_up(const std::string& source, ClientDirectory& offer) {
    offer = ClientDirectory{};
    std::vector<std::string> here = directory_entries(".");
    if (has_entry(here, food_table_name)) return false;
    std::vector<std::string> shipped = directory_entries(source.c_str());
    if (!has_entry(shipped, food_table_name)) return false;
    std::sort(shipped.begin(), shipped.end());
    offer.directory = current_directory();
    offer.source = source;
    for (const std::string& name : shipped) {
        if (!short_name(name) || !is_regular_file((source + "/" + name).c_str())) continue;
        (has_entry(here, name) ? offer.present : offer.missing).push_back(name);
    }
    return true;
}

int client_directory_copy(const ClientDirectory& offer, std::string& said) {
    int not_copied = 0;
    for (const std::string& name : offer.missing) {
        std::string fault = copy_file(offer.source + "/" + name, name);
        if (!fault.empty()) ++not_copied;
        said += fault.empty() ? "  copied " + name + "\n" : "  " + name + " not copied: " + fault + "\n";
    }
    return not_copied;
}

int set_up_client_directory() {
    char program[4096];
    ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0) return 0;
    program[length] = '\0';
    ClientDirectory offer;
    if (!client_directory_needs_set_up(installed_data_directory(program), offer)) return 0;
    std::string question = "Korvale: this directory has no food table (items.asc):\r\n  " + shown(offer.directory) + "\r\n";
    question += "The data files installed in\r\n  " + shown(offer.source) + "\r\ncan be copied into it:\r\n";
    question += name_lines(offer.missing);
    if (!offer.present.empty()) question += "Those it has are kept as they are:\r\n" + name_lines(offer.present);
    question += "Copy them (Y/N)? ";
    StartAnswer answer = ask_on_terminal(question);
    if (answer == start_answer_quit) return 1;
    std::string said;
    if (answer == start_answer_yes) {
        int not_copied = client_directory_copy(offer, said);
        said += not_copied == 0 ? "Copied into " + shown(offer.directory) + ".\n"
                                : std::to_string(not_copied) + " files not copied into " + shown(offer.directory) + ".\n";
    } else if (answer == start_answer_no) {
        said = "Nothing copied: " + shown(offer.directory) + " is as it was.\n";
    }
    if (isatty(STDOUT_FILENO) && isatty(STDIN_FILENO)) std::fputs(said.c_str(), stdout);
    std::fflush(stdout);
    return 0;
}
