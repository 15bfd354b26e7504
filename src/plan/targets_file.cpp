// targets.txt: comments, blank lines and rows of six fields; refused whole at its first damaged line.
#include "plan/targets_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "plan/target_row_text.h"
#include "platform/dos_files.h"

// Reads the bytes of a targets file into a table of rows and writes a table back as text.
// load_targets_file fetches the bytes and hands them to parse_targets_text, which cuts them into
// lines and gives those that are neither blank nor comments to add_row. A refusal goes through
// refused, which puts the built-in table in place of the rows read so far, so the caller has a
// table to work with whatever the origin. write_targets_file puts its help in lines starting with
// #, which the reader skips.
const char targets_file_name[] = "targets.txt";

namespace {

// The comments at the top of a written file: what a dietitian needs to edit it.
const char targets_file_help[][87] = {
    "targets.txt: the daily targets Korvale sets a day's ten nutrients against.",
    "Without this file Korvale uses its built-in table, the one written below (the",
    "dietary reference intakes). This file is the whole table: edit a copy in a",
    "client's working directory to set a target of your own, for instance a renal",
    "potassium limit or a low-sodium diet, in place of the row it replaces:",
    "  potassium | all | at most | 2000 mg | renal | Renal diet, own prescription",
    "",
    "One row a line, six fields between bars:",
    "  nutrient  fibre, sugars, saturated fat, cholesterol, sodium, potassium,",
    "            phosphorus, calcium, iron, folate",
    "  stage     all (age 1 and over), ages (9-13, 71+, 30), or male, female,",
    "            pregnant or lactating, alone (every age) or before ages. A woman in",
    "            pregnancy or lactation without a row of her own takes a woman's row",
    "            of her age; anyone without a row of the group takes the row of no",
    "            group. Rows of one nutrient and group must not overlap in age.",
    "  kind      at least (a need: a day below it is marked \"below\" and its label),",
    "            at most (a limit: a day over it is marked \"over\" and the amount),",
    "            reference (shown with its share, never marked), shown (no target)",
    "  amount    in the nutrient's unit (g, mg; ug for folate), one decimal at most:",
    "            2300 mg, or 14 g per 1000 kcal of the day's calories, or for",
    "            saturated fat and sugars 10 % of kcal; - for a shown row",
    "  label     the word of the mark, up to 10 characters (AI, RDA), or -",
    "  source    where the figure comes from, in general words",
    "Lines starting with # and blank lines are skipped. A damaged file is refused,",
    "its line named, and the built-in table is used. There are no targets under",
    "age 1, nor for a diet without its age and sex. The day's calories are Your",
    "Input, else Suggested.",
    "Folate: the foods give total folate, while the RDA is in dietary folate",
    "equivalents (folic acid counts 1.7 times): fortified foods count short.",
    "Potassium: the AI does not hold where kidneys or medicines impair potassium",
    "excretion; set such a client's target here.",
    "",
    "nutrient      | stage           | kind      | amount             | label      | source",
};

// Starts a fresh load, so no row read before the damaged line survives. A line of 0 means the
// fault lies with the file as a whole, and the message then names no line. The reason is copied
// into the message, so it may come from a buffer that ends with the caller.
TargetsLoad refused(const char* name, int32_t line, const char* reason) {
    TargetsLoad load{};
    load.table = built_in_targets();
    load.origin = targets_refused;
    load.line = line;
    if (line > 0)
        std::snprintf(load.message, sizeof load.message, "%s line %ld: %s", name, static_cast<long>(line), reason);
    else
        std::snprintf(load.message, sizeof load.message, "%s: %s", name, reason);
    return load;
}

// Blanks before the # are passed over first, so an indented comment is skipped as well.
bool skipped_line(const char* line) {
    while (*line == ' ' || *line == '\t') ++line;
    return *line == '\0' || *line == '#';
}

// The line of an earlier row of the same nutrient and group whose ages overlap the row's, or 0.
int32_t overlapping_line(const TargetTable& table, const TargetRow& row) {
    for (int index = 0; index < table.count; ++index) {
        const TargetRow& other = table.rows[index];
        // Both ends of a range belong to it: 9-13 and 13-18 share age 13 and overlap, 9-13 and
        // 14-18 do not.
        if (other.nutrient == row.nutrient && other.group == row.group && other.age_from <= row.age_to &&
            row.age_from <= other.age_to)
            return other.line;
    }
    return 0;
}

// Adds the row of line `line` to the table; false with the reason when it cannot be.
bool add_row(TargetTable& table, const char* text, int32_t line, char* reason, size_t size) {
    TargetRow row;
    if (!target_row_parse(text, row, reason, size)) return false;
    // Tested before the row is stored, so the count never passes target_rows_most.
    if (table.count >= target_rows_most) {
        std::snprintf(reason, size, "more than %d rows", target_rows_most);
        return false;
    }
    // Lines are counted from 1, so 0 is free to mean that nothing overlaps.
    if (int32_t other = overlapping_line(table, row)) {
        std::snprintf(reason, size, "its ages overlap those of line %ld", static_cast<long>(other));
        return false;
    }
    // Kept with the row so that a later row overlapping it can name this line in its reason.
    row.line = line;
    table.rows[table.count++] = row;
    return true;
}

}  // namespace

// The bytes need no NUL at their end, since size bounds each search. A file of no rows, even an
// empty one, is accepted as a table without rows and does not bring back the built-in table.
TargetsLoad parse_targets_text(const char* bytes, size_t size, const char* name) {
    TargetsLoad load{};
    load.origin = targets_from_file;
    if (size > static_cast<size_t>(targets_file_largest)) return refused(name, 0, "the file is too large");
    size_t at = 0;
    for (int32_t line = 1; at < size; ++line) {
        const char* start = bytes + at;
        // A last line without a line end runs to the end of the bytes.
        const void* end_found = std::memchr(start, '\n', size - at);
        size_t length = end_found ? static_cast<size_t>(static_cast<const char*>(end_found) - start) : size - at;
        // Moves on by the length as it stands in the file, before the CR is dropped: for "ab" with
        // CR LF the length is 3, the step 4, and the line then shrinks to 2.
        at += end_found ? length + 1 : length;
        if (length > 0 && start[length - 1] == '\r') --length;
        // This bound keeps the copy below inside text: 255 characters and the NUL fill its 256
        // bytes.
        if (length > target_line_longest) return refused(name, line, "the line is too long");
        // A NUL inside the line would end the text early and hide whatever follows it from the row
        // parser.
        if (std::memchr(start, '\0', length)) return refused(name, line, "a NUL byte: not a text file");
        char text[target_line_longest + 1];
        std::memcpy(text, start, length);
        text[length] = '\0';
        // Skipped lines still advance the line number, so a refusal names the line as an editor
        // counts it.
        if (skipped_line(text)) continue;
        char reason[target_reason_size];
        if (!add_row(load.table, text, line, reason, sizeof reason)) return refused(name, line, reason);
    }
    return load;
}

TargetsLoad load_targets_file(const char* name) {
    // Cleared so that an ENOENT left by an earlier call cannot pass for a missing file.
    errno = 0;
    FILE* file = dos_open_data(name, "rb");
    if (!file) {
        if (errno == ENOENT) {
            TargetsLoad load{};
            load.table = built_in_targets();
            load.origin = targets_built_in;
            return load;
        }
        return refused(name, 0, "the file cannot be read");
    }
    // One byte more than the largest file allowed: a longer file then gives 65537 bytes and is
    // refused by the size test in parse_targets_text, rather than being cut short and read as if
    // whole.
    std::vector<char> bytes(static_cast<size_t>(targets_file_largest) + 1);
    size_t size = std::fread(bytes.data(), 1, bytes.size(), file);
    // Asked before fclose, while the stream still exists; a short count alone may just be the end
    // of the file.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return refused(name, 0, "the file cannot be read");
    return parse_targets_text(bytes.data(), size, name);
}

int write_targets_file(const char* name, const TargetTable& table) {
    DosSafeFile file;
    if (dos_safe_create(name, &file) != 0) return -1;
    char line[target_line_longest + 8];
    for (const char* help : targets_file_help) {
        // A help text has at most 86 characters, so with its "# " and CR LF it fits the buffer and
        // the length returned is the length written. An empty one becomes a bare # without a
        // trailing blank.
        int length = std::snprintf(line, sizeof line, "#%s%s\r\n", help[0] ? " " : "", help);
        dos_safe_write(&file, line, static_cast<size_t>(length));
    }
    for (int index = 0; index < table.count; ++index) {
        // A blank line parts the rows of one nutrient from the next; the reader skips it.
        if (index > 0 && table.rows[index].nutrient != table.rows[index - 1].nutrient) dos_safe_write(&file, "\r\n", 2);
        // Two bytes are held back for the CR LF, which is copied over the NUL; from there the line
        // is written by its length.
        target_row_text(table.rows[index], line, sizeof line - 2);
        size_t length = std::strlen(line);
        std::memcpy(line + length, "\r\n", 2);
        dos_safe_write(&file, line, length + 2);
    }
    return dos_safe_commit(&file);
}
