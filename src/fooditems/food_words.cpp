// The splitting of food names into words, and the words file read into the table of word forms.
#include "fooditems/food_words.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/dos_files.h"

WordsFile words_file;

namespace {

// Bytes from 0x80 up count as part of a word, so a letter outside ASCII does not part one; the
// unsigned parameter is what makes that comparison work.
bool is_word_byte(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '%' || byte >= 0x80;
}

char upper(unsigned char byte) { return static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte); }

bool ends_with(const char* word, size_t length, const char* ending) {
    // The word must be longer than the ending, so taking the ending off never leaves an empty
    // word.
    size_t ending_length = std::strlen(ending);
    return length > ending_length && std::strcmp(word + length - ending_length, ending) == 0;
}

}  // namespace

int split_food_words(const char* text, char (*words)[food_word_length], int capacity) {
    int count = 0;
    int length = -1;  // of the word being gathered, -1 while none is
    auto end_word = [&]() {
        // Counting happens only here and for "&", so separators in a row add no empty words.
        if (length > 0) ++count;
        length = -1;
    };
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(text); *at != '\0' && count < capacity; ++at) {
        if (is_word_byte(*at)) {
            if (length < 0) length = 0;
            // A word keeps its first 23 characters; the rest are passed over without starting a
            // new word.
            if (length < food_word_length - 1) {
                words[count][length++] = upper(*at);
                words[count][length] = '\0';
            }
        } else if (*at == '\'' && length > 0) {
            // M&M'S and MCDONALD'S are one word each.
        } else if (*at == '/' && length > 0) {
            if (length < food_word_length - 1) {
                words[count][length++] = '/';
                words[count][length] = '\0';
            }
            end_word();
        } else if (*at == '&') {
            end_word();
            // end_word may just have filled the last slot, so the room is checked again before "&"
            // is stored.
            if (count < capacity) std::strcpy(words[count++], "&");
        } else {
            end_word();
        }
    }
    // Counts a word that runs up to the end of the text, where no separator closed it.
    end_word();
    return count;
}

void singular_word(const char* word, char* singular) {
    size_t length = strnlen(word, food_word_length - 1);
    std::memcpy(singular, word, length);
    singular[length] = '\0';
    if (length <= 3) return;
    if (ends_with(singular, length, "IES")) {
        std::strcpy(singular + length - 3, "Y");
    } else if (ends_with(singular, length, "OES") || ends_with(singular, length, "CHES") ||
               ends_with(singular, length, "SHES") || ends_with(singular, length, "XES") ||
               ends_with(singular, length, "SSES")) {
        singular[length - 2] = '\0';
    } else if (ends_with(singular, length, "SS") || ends_with(singular, length, "US") ||
               ends_with(singular, length, "IS")) {
        return;
    } else if (singular[length - 1] == 'S') {
        singular[length - 1] = '\0';
    }
}

namespace {

// Adds the forms of one line of the file (NUL-ended, line end taken off); false when it is damaged.
bool add_words_line(const char* line, int16_t line_number) {
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(line); *at != '\0'; ++at)
        if (*at < 0x20 && *at != '\t') return false;
    const char* first = line;
    while (*first == ' ' || *first == '\t') ++first;
    if (*first == '\0' || *first == '#') return true;

    const int16_t first_form = words_file.count;
    for (const char* form = line;;) {
        const char* comma = std::strchr(form, ',');
        size_t length = comma ? static_cast<size_t>(comma - form) : std::strlen(form);
        char text[words_line_length + 1];
        std::memcpy(text, form, length);
        text[length] = '\0';
        char words[word_form_length][food_word_length];
        int count = split_food_words(text, words, word_form_length);
        if (count == 0 || words_file.count >= word_form_capacity) return false;
        WordForm& entry = words_file.forms[words_file.count];
        entry.words[0] = '\0';
        size_t used = 0;
        for (int i = 0; i < count; ++i) {
            size_t word_length = std::strlen(words[i]);
            if (used + word_length + (i > 0 ? 1 : 0) >= sizeof entry.words) return false;
            if (i > 0) entry.words[used++] = ' ';
            std::memcpy(entry.words + used, words[i], word_length + 1);
            used += word_length;
        }
        entry.line = line_number;
        ++words_file.count;
        if (!comma) break;
        form = comma + 1;
    }
    return words_file.count - first_form >= 2;
}

}  // namespace

namespace {

enum LineRead { line_read, line_at_end, line_bad };

// Reads one line into `line` (at most words_line_length characters and a CR, NUL-ended, the line end
// left out); stops at the first byte past the limit or the first NUL, so a damaged file is never read
// further. line_at_end when nothing is left.
LineRead read_words_line(FILE* file, char* line) {
    size_t length = 0;
    int byte;
    while ((byte = std::getc(file)) != EOF && byte != '\n') {
        if (byte == '\0' || length >= static_cast<size_t>(words_line_length) + 1) return line_bad;
        line[length++] = static_cast<char>(byte);
    }
    if (byte == EOF && length == 0) return line_at_end;
    if (length > 0 && line[length - 1] == '\r') --length;
    line[length] = '\0';
    return length > static_cast<size_t>(words_line_length) ? line_bad : line_read;
}

// The file's lines into words_file.forms; 0, or the number of the first line that cannot be read.
int32_t read_words_lines(FILE* file) {
    char line[words_line_length + 2];
    int32_t line_number = 0;
    int16_t lines_of_forms = 0;  // the lines that gave forms, each form's line among them
    for (;;) {
        const LineRead read = read_words_line(file, line);
        if (read == line_at_end) break;
        ++line_number;
        const int16_t forms_before = words_file.count;
        if (read == line_bad || !add_words_line(line, lines_of_forms)) return line_number;
        if (words_file.count > forms_before) ++lines_of_forms;
    }
    return std::ferror(file) ? line_number + 1 : 0;
}

}  // namespace

WordsFileState load_words_file() {
    words_file.count = 0;
    words_file.fault_line = 0;
    // Opened as every data file is: a FIFO, device or directory in its place is refused, never waited on.
    FILE* file = dos_open_data(words_file_name, "rb");
    if (!file && errno == EINVAL) {
        words_file.fault_line = 1;
        return words_file.state = words_file_damaged;
    }
    if (!file) return words_file.state = words_file_missing;
    struct stat status;
    if (fstat(fileno(file), &status) == 0 && status.st_size > words_file_size_limit) {
        std::fclose(file);
        return words_file.state = words_file_too_large;
    }
    words_file.fault_line = read_words_lines(file);
    std::fclose(file);
    if (words_file.fault_line != 0) {
        words_file.count = 0;
        return words_file.state = words_file_damaged;
    }
    return words_file.state = words_file_read;
}

void words_file_message(char* text, size_t size) {
    if (words_file.state == words_file_missing)
        std::snprintf(text, size, "%s is missing: words are found by their beginnings only", words_file_name);
    else if (words_file.state == words_file_too_large)
        std::snprintf(text, size, "%s is larger than %ld KB: words are found by their beginnings only",
                      words_file_name, static_cast<long>(words_file_size_limit / 1024));
    else if (words_file.state == words_file_damaged)
        std::snprintf(text, size, "%s line %ld cannot be read: words are found by their beginnings only",
                      words_file_name, static_cast<long>(words_file.fault_line));
    else if (size > 0)
        text[0] = '\0';
}
