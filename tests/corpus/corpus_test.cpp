// Damaged files for every loader: documents, allocation tables, the food item table and its index,
// help.txt, words.txt, and items.new for additems. Each is loaded under the sanitizers; it must load as far as it goes without a
// message (a damaged file still opens), and what is written from it afterwards is well formed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "corpus/damaged_bytes.h"
#include "documents/document_files.h"
#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "fooditems/food_words.h"
#include "fooditems/item_file.h"
#include "fooditems/item_fixture.h"
#include "fooditems/item_index.h"
#include "fooditems/word_search.h"
#include "help/help_text.h"
#include "plan/allocation_files.h"
#include "plan/allocation_tables.h"
#include "plan/diet_basis.h"
#include "plan/diet_file.h"
#include "plan/diet_plan.h"
#include "plan/entry_blocks.h"
#include "plan/recipe_data.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "screen/box.h"
#include "shell/main_menu.h"
#include "shell/program_state.h"
#include "soak/data_file_checks.h"
#include "support/workdir.h"
#include "tools/tool_run.h"

namespace {

// A fresh program state in a new working directory holding the shipped files.
void corpus_fresh() {
    scenario_stop();
    headless_reset();
    pc_record_port_writes(false);
    korvale_reset();
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_TRUE(copy_shipped_files());
}

std::string message_line() { return screen_row(24); }
const std::string blank_line(80, ' ');

// The bytes of the current document of `kind` as its row writes them.
FileBytes written_document(DocumentKind kind, const char* name) {
    DosSafeFile file;
    if (dos_safe_create(name, &file) != 0) return {};
    installed_kind(kind).row.write(&file, installed_kind(kind).document);
    if (dos_safe_commit(&file) != 0) return {};
    return read_file(name);
}

FileBytes diet_bytes(int16_t age, char sex, int16_t weight, int16_t height, int16_t calories) {
    reset_document(kind_diet);
    run_day_work().diet.basis.age = age;
    run_day_work().diet.basis.sex = sex;
    run_day_work().diet.basis.weight = weight;
    run_day_work().diet.basis.height = height;
    run_day_work().diet.basis.activity = 'M';
    run_day_work().diet.basis.input_calories = calories;
    for (int row = 0; row < plan_rows; ++row)
        for (int group = 0; group < 6; ++group) run_day_work().diet.plan.exchange_units[row][group] = static_cast<uint16_t>(100 * row + group);
    FileBytes bytes(diet_file_bytes);
    diet_to_bytes(run_day_work().diet, bytes.data());
    return bytes;
}

// The name of shipped food `number` (of the first 50), as a document line holds it: 19 characters and a NUL.
void put_food_line(FileBytes& bytes, int number, int quantity) {
    static const FileBytes table = read_file(shipped_file("items.asc"));
    size_t at = static_cast<size_t>(number % 50) * 102;
    bytes.insert(bytes.end(), table.begin() + static_cast<long>(at), table.begin() + static_cast<long>(at + 19));
    bytes.push_back('\0');
    bytes.push_back(static_cast<unsigned char>(quantity & 0xFF));
    bytes.push_back(static_cast<unsigned char>((quantity >> 8) & 0xFF));
}

void put_word(FileBytes& bytes, int value) {
    bytes.push_back(static_cast<unsigned char>(value & 0xFF));
    bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

// A menu file of the (column, last line) blocks given, each line a shipped food.
FileBytes menu_bytes(const std::vector<std::pair<int, int>>& columns) {
    FileBytes bytes;
    for (const auto& column : columns) {
        put_word(bytes, column.first);
        put_word(bytes, column.second);
        for (int line = 0; line <= column.second; ++line) put_food_line(bytes, line + 7 * column.first, 100 + line * 25);
    }
    return bytes;
}

// A recipe file of `servings` (the text) and lines of shipped foods.
FileBytes recipe_bytes(const char* servings, int last_line) {
    FileBytes bytes(3, '\0');
    std::memcpy(bytes.data(), servings, std::strlen(servings));
    put_word(bytes, last_line);
    for (int line = 0; line <= last_line; ++line) put_food_line(bytes, 3 * line, 50 + line * 10);
    return bytes;
}

// A damaged document taken up with Old in its function's document menu (reached from the welcome screen
// by `way_in`), then worked on by keys over its screen: no file is left damaged but the document's own.
void expect_shown_on_its_screen(DocumentKind kind, const DamagedFile& damaged, std::initializer_list<const char*> way_in) {
    corpus_fresh();
    std::string name = std::string("DAMAGED") + documents[kind].extension;
    ASSERT_TRUE(write_file(name, damaged.bytes));
    scenario_start(korvale_run);
    scenario_keys(way_in);
    scenario_keys({"O"});
    scenario_text("DAMAGED");
    scenario_keys({"ENTER"});
    // Names the damage made up are foods the table does not hold: the load says so until a key.
    if (screen_text(24, 1, 80).find(" not in the food table: kept with no values.") != std::string::npos)
        scenario_keys({"SPACE"});
    EXPECT_EQ(screen_text(24, 1, 6), "      ") << "a message on loading " << name;
    scenario_keys({"DOWN", "RIGHT", "9", "ENTER", "TAB", "5", "ENTER", "UP", "F5", "F6", "F7", "PGDN", "ENTER", "ESC"});
    scenario_stop();
    std::remove(name.c_str());
    EXPECT_EQ(work_dir_faults(), std::vector<std::string>{});
}

TEST(Corpus, DamagedDietsLoadAsFarAsTheyGoAndShowOnTheDietScreen) {
    corpus_fresh();
    FileBytes valid = diet_bytes(34, 'F', 140, 65, 1800);
    FileBytes other = diet_bytes(71, 'M', 210, 70, 2400);
    for (const DamagedFile& damaged : damaged_files(valid, other, 5)) {
        SCOPED_TRACE(damaged.damage);
        corpus_fresh();
        ASSERT_TRUE(write_file("DAMAGED.dt", damaged.bytes));
        std::snprintf(documents[kind_diet].name, sizeof documents[kind_diet].name, "DAMAGED");
        ASSERT_EQ(load_document(kind_diet), 0);
        EXPECT_EQ(documents[kind_diet].loaded, 1);
        EXPECT_EQ(message_line(), blank_line);
        FileBytes again = written_document(kind_diet, "AGAIN.dt");
        EXPECT_EQ(diet_file_fault(again), "");
        size_t taken = std::min(damaged.bytes.size(), again.size());
        EXPECT_TRUE(std::equal(again.begin(), again.begin() + static_cast<long>(taken), damaged.bytes.begin()));

        expect_shown_on_its_screen(kind_diet, damaged, {"ENTER"});
    }
}

TEST(Corpus, DamagedMenusLoadAsFarAsTheyGoAndShowOnTheMenuScreen) {
    corpus_fresh();
    FileBytes valid = menu_bytes({{0, 3}, {5, 3}});
    FileBytes other = menu_bytes({{1, 12}, {2, 1}, {6, 49}});
    ASSERT_EQ(menu_file_fault(valid), "");
    for (const DamagedFile& damaged : damaged_files(valid, other, 6)) {
        SCOPED_TRACE(damaged.damage);
        corpus_fresh();
        ASSERT_TRUE(write_file("DAMAGED.mn", damaged.bytes));
        std::snprintf(documents[kind_menu].name, sizeof documents[kind_menu].name, "DAMAGED");
        ASSERT_EQ(load_document(kind_menu), 0);
        // Damaged names are foods the table does not hold: the load says how many, or nothing.
        EXPECT_TRUE(message_line() == blank_line ||
                    message_line().find(" not in the food table: kept with no values.") != std::string::npos)
            << message_line();
        for (int column = 0; column < entry_columns; ++column) {
            ASSERT_GE(run_day_work().menu.meals.last_line[column], 0);
            ASSERT_LT(run_day_work().menu.meals.last_line[column], line_limit);
            for (int line = 0; line < line_limit; ++line)
                ASSERT_TRUE(std::memchr(run_day_work().menu.meals.entries[line][column].name, '\0', sizeof(MealEntry::name)));
        }
        EXPECT_EQ(menu_file_fault(written_document(kind_menu, "AGAIN.mn")), "");
        expect_shown_on_its_screen(kind_menu, damaged, {"ENTER", "ESC", "F2"});
    }
}

TEST(Corpus, DamagedRecipesLoadAsFarAsTheyGoAndShowOnTheRecipeScreen) {
    corpus_fresh();
    FileBytes valid = recipe_bytes("4", 3);
    FileBytes other = recipe_bytes("12", 20);
    ASSERT_EQ(recipe_file_fault(valid), "");
    for (const DamagedFile& damaged : damaged_files(valid, other, 12)) {
        SCOPED_TRACE(damaged.damage);
        corpus_fresh();
        ASSERT_TRUE(write_file("DAMAGED.rc", damaged.bytes));
        std::snprintf(documents[kind_recipe].name, sizeof documents[kind_recipe].name, "DAMAGED");
        ASSERT_EQ(load_document(kind_recipe), 0);
        // Damaged names are foods the table does not hold: the load says how many, or nothing.
        EXPECT_TRUE(message_line() == blank_line ||
                    message_line().find(" not in the food table: kept with no values.") != std::string::npos)
            << message_line();
        ASSERT_GE(run_day_work().recipe.last_line, 0);
        ASSERT_LT(run_day_work().recipe.last_line, line_limit);
        ASSERT_GE(run_day_work().recipe.servings, servings_fewest);
        ASSERT_LE(run_day_work().recipe.servings, servings_most);
        ASSERT_TRUE(std::memchr(run_day_work().recipe.servings_text, '\0', sizeof run_day_work().recipe.servings_text));
        for (const MealEntry& line : run_day_work().recipe.lines) ASSERT_TRUE(std::memchr(line.name, '\0', sizeof line.name));
        EXPECT_EQ(recipe_file_fault(written_document(kind_recipe, "AGAIN.rc")), "");
        expect_shown_on_its_screen(kind_recipe, damaged, {"ENTER", "ESC", "F3"});
    }
}

// Whether any line of `bytes` (CR dropped, ended by LF or NUL) has `length` characters or more.
bool has_line_of(const FileBytes& bytes, int length) {
    int run = 0;
    for (unsigned char byte : bytes) {
        if (byte == '\r') continue;
        run = byte == '\n' || byte == '\0' ? 0 : run + 1;
        if (run >= length) return true;
    }
    return false;
}

TEST(Corpus, ADamagedHelpTextLoadsIntoShortLinesAndShowsInTheViewer) {
    corpus_fresh();
    FileBytes valid = read_file(shipped_file("help.txt"));
    FileBytes other(valid.rbegin(), valid.rend());
    for (const DamagedFile& damaged : damaged_files(valid, other, 13)) {
        SCOPED_TRACE(damaged.damage);
        corpus_fresh();
        ASSERT_TRUE(write_file("help.txt", damaged.bytes));
        FILE* file = std::fopen("help.txt", "rb");
        ASSERT_NE(file, nullptr);
        static HelpText text;
        load_help_text(file, text);
        std::fclose(file);
        ASSERT_LE(text.count, help_max_lines);
        for (int16_t line = 0; line < text.count; ++line) ASSERT_LT(std::strlen(text.lines[line]), size_t{help_bad_record});
        free_help_text(text);
        // A record too long for the window is reported, and only then.
        bool reported = screen_text(24, 1, 18) == "Bad Help record...";
        bool long_line = has_line_of(damaged.bytes, help_bad_record);
        EXPECT_TRUE(!reported || long_line);
        EXPECT_TRUE(long_line || !reported) << message_line();

        // The viewer over it, from each function, paged to its end and back.
        corpus_fresh();
        ASSERT_TRUE(write_file("help.txt", damaged.bytes));
        scenario_start(korvale_run);
        scenario_keys({"ENTER", "ESC", "F10", "PGDN", "PGDN", "DOWN", "END", "HOME", "PGUP", "UP", "ESC"});
        for (const char* function : {"F1", "F2", "F3", "F4"}) {
            scenario_keys({"ESC", function, "ENTER", "F10", "PGDN", "END", "DOWN", "ESC"});
        }
        scenario_stop();
        EXPECT_EQ(work_dir_faults(), std::vector<std::string>{});
    }
}

// A damaged words.txt is read whole or named by its line, never in part; the word search works either
// way, and words are then still found by their beginnings.
TEST(Corpus, ADamagedWordsFileIsReadWholeOrNamedAndTheSearchStillFinds) {
    corpus_fresh();
    FileBytes valid = read_file(shipped_file("words.txt"));
    FileBytes other = read_file(shipped_file("help.txt"));
    for (const DamagedFile& damaged : damaged_files(valid, other, 21)) {
        SCOPED_TRACE(damaged.damage);
        corpus_fresh();
        ASSERT_TRUE(write_file("words.txt", damaged.bytes));
        WordsFileState state = load_words_file();
        ASSERT_TRUE(state == words_file_read || state == words_file_damaged);
        if (state == words_file_damaged) {
            EXPECT_EQ(words_file.count, 0);
            EXPECT_GE(words_file.fault_line, 1);
        }
        char message[80];
        words_file_message(message, sizeof message);
        EXPECT_LE(std::strlen(message), 79u);
        ASSERT_EQ(open_item_file(), 0);
        int16_t found[index_capacity];
        ASSERT_GT(word_search(food_table, "brst chick", found, index_capacity), 0);
        char name[20];
        read_item_name(name, found[0]);
        EXPECT_STREQ(name, "CHICKEN,BRST,RSTD  ");
        close_item_file();

        // At start the message line says what the loader found.
        scenario_start(korvale_run);
        scenario_keys({"ENTER"});
        EXPECT_EQ(screen_text(24, 1, static_cast<int16_t>(std::strlen(message))), message);
        scenario_stop();
    }
}

TEST(Corpus, DamagedAllocationTablesLoadIntoWholeCellsAndAreSavedWhole) {
    corpus_fresh();
    FileBytes eu = read_file(shipped_file("alloctab.eu"));
    FileBytes pfc = read_file(shipped_file("alloctab.pfc"));
    for (const char* damaged_name : {"alloctab.eu", "alloctab.pfc"}) {
        bool is_eu = std::string(damaged_name) == "alloctab.eu";
        for (const DamagedFile& damaged : damaged_files(is_eu ? eu : pfc, is_eu ? pfc : eu, is_eu ? 7 : 8)) {
            SCOPED_TRACE(std::string(damaged_name) + ", " + damaged.damage);
            corpus_fresh();
            ASSERT_TRUE(write_file(damaged_name, damaged.bytes));
            load_allocation_tables(run_day_work().allocation);
            EXPECT_EQ(message_line(), blank_line);
            for (const auto& meal : run_day_work().allocation.tables.eu)
                for (const auto& cell : meal) ASSERT_TRUE(std::memchr(cell, '\0', allocation_cell_size));
            for (const auto& meal : run_day_work().allocation.tables.pfc)
                for (const auto& cell : meal) ASSERT_TRUE(std::memchr(cell, '\0', allocation_cell_size));
            ASSERT_EQ(save_allocation_tables(run_day_work().allocation), nullptr);
            EXPECT_EQ(work_dir_faults(), std::vector<std::string>{});

            // The editor over the same file: shown, edited and left, which saves the tables.
            corpus_fresh();
            ASSERT_TRUE(write_file(damaged_name, damaged.bytes));
            scenario_start(korvale_run);
            scenario_keys({"ENTER", "ESC", "F4", "F5", "SPACE", "TAB", "7", "DOWN", "F5", "RIGHT", "3", "ESC"});
            EXPECT_FALSE(scenario_finished());
            scenario_stop();
            EXPECT_EQ(work_dir_faults(), std::vector<std::string>{});
        }
    }
}

// The names looked up: shipped foods' names and starts of names, and texts found nowhere.
std::vector<std::string> probe_names(const FileBytes& table) {
    std::vector<std::string> names = {"a", "Ch", "MILK", "~~~~", "zzzz", "\xFF\xFF", " ", "Apple pie, home made!"};
    for (size_t record = 0; record * 102 + 19 <= table.size(); record += 97) {
        std::string name(table.begin() + static_cast<long>(record * 102), table.begin() + static_cast<long>(record * 102 + 19));
        while (!name.empty() && name.back() == ' ') name.pop_back();
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

// Looks every probe up in the table and index of the working directory: whatever the files hold, a
// food found is a record whose name begins with the name looked up; a table that is not whole records is
// refused with its reason on the message line, and nothing is found in it.
void expect_lookups_sound(const std::vector<std::string>& names) {
    forget_index();
    clear_message_line();
    bool opened = open_item_file() == 0;
    if (!opened) {
        EXPECT_NE(message_line(), blank_line);
        for (const std::string& name : names) EXPECT_EQ(index_lookup(name.c_str()), -1) << name;
        return;
    }
    for (const std::string& name : names) {
        int16_t position = index_lookup(name.c_str());
        ASSERT_GE(position, -1);
        ASSERT_LE(position, index_count);
        if (position >= 0 && find_item(name.c_str(), position) == 0) {
            size_t length = std::min(name.size(), sizeof(MealEntry::name) - 1);
            EXPECT_TRUE(item_text_equal(current_item.name, name.c_str(), static_cast<int>(length)))
                << name << " found as " << current_item.name;
        }
        char shown[20];
        read_item_name(shown, position);
        EXPECT_LT(std::strlen(shown), sizeof shown);
    }
    close_item_file();
    const std::string rebuilt = " Item index did not match items.asc: made again from the table.";
    EXPECT_TRUE(message_line() == blank_line || message_line().compare(0, rebuilt.size(), rebuilt) == 0)
        << message_line();
}

// The shipped table with its records in another order, to splice with.
FileBytes rotated_table(const FileBytes& table, size_t records) {
    size_t at = (table.size() / 102 / 3) * 102 * records % table.size();
    FileBytes rotated(table.begin() + static_cast<long>(at), table.end());
    rotated.insert(rotated.end(), table.begin(), table.begin() + static_cast<long>(at));
    return rotated;
}

TEST(Corpus, LookupsInADamagedTableOrIndexFindOnlyWholeMatchingRecords) {
    corpus_fresh();
    FileBytes table = read_file(shipped_file("items.asc"));
    FileBytes index = read_file(shipped_file("itemsptr.dat"));
    const std::vector<std::string> names = probe_names(table);
    for (const DamagedFile& damaged : damaged_files(table, rotated_table(table, 1), 9)) {
        SCOPED_TRACE("items.asc " + damaged.damage);
        corpus_fresh();
        ASSERT_TRUE(write_file("items.asc", damaged.bytes));
        expect_lookups_sound(names);
    }
    FileBytes reversed;
    for (size_t at = index.size(); at >= 6; at -= 6) reversed.insert(reversed.end(), index.begin() + static_cast<long>(at - 6), index.begin() + static_cast<long>(at));
    for (const DamagedFile& damaged : damaged_files(index, reversed, 10)) {
        SCOPED_TRACE("itemsptr.dat " + damaged.damage);
        corpus_fresh();
        ASSERT_TRUE(write_file("itemsptr.dat", damaged.bytes));
        expect_lookups_sound(names);
    }
}

// items.new records: a shipped food replaced, and foods of new names.
FileBytes new_items(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += item_record(name) + "\r\n";
    return FileBytes(text.begin(), text.end());
}

TEST(Corpus, AddItemsOverADamagedItemsNewLeavesTheTableAndIndexInStep) {
    corpus_fresh();
    FileBytes table = read_file(shipped_file("items.asc"));
    std::string first_food(table.begin(), table.begin() + 20);
    FileBytes valid = new_items({first_food, "Corpus food one", "Corpus food two", "Corpus food three"});
    FileBytes other = new_items({"Another new food", "Yet another food"});
    for (const DamagedFile& damaged : damaged_files(valid, other, 11)) {
        SCOPED_TRACE(damaged.damage);
        corpus_fresh();
        ASSERT_TRUE(write_file("items.new", damaged.bytes));
        ToolRun run = run_tool("additems", " aa");
        // Damage that leaves a line of items.new no whole record refuses the file, naming the line; the
        // table is then untouched and the status says so.
        bool refused = run.output.find(" of ITEMS.NEW ") != std::string::npos;
        EXPECT_EQ(run.status, refused ? 1 : 0) << run.output;
        if (refused) {
            EXPECT_EQ(read_file("items.asc"), table);
        }
        EXPECT_NE(run.output.find("New Items opened...\n"), std::string::npos) << run.output;
        EXPECT_GE(run.output.size(), std::strlen("\n\nAlldone..."));
        EXPECT_EQ(run.output.substr(run.output.size() - std::strlen("\n\nAlldone...")), "\n\nAlldone...");
        EXPECT_EQ(read_file("items.asc").size(), table.size());
        EXPECT_EQ(work_dir_faults(), std::vector<std::string>{});
    }
}

}  // namespace
