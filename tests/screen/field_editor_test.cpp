// The field entry editor typed through the headless front end, read_key, and the two field layouts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen_setup.h"

namespace {

// Runs the field editor on a program thread while the test types keys, then compares the text, the
// returned key code, the beeps, the screen cells and the cursor. The globals below carry the field
// to that thread, so they are set before scenario_start and left alone until the scenario has
// finished or been stopped. The tests named FieldKey and FieldLayout go round the thread and the
// screen, and call the key handling and the padding directly.
constexpr int16_t field_row = 5;
constexpr int16_t field_column = 10;

// What the program thread edits; set by the test before the scenario starts.
char field_text[300];
int16_t field_width = 5;
FieldType field_type = FieldType::words;

// Takes no arguments because scenario_start runs it as the program; what it returns, the code of
// the ending key, is later read with scenario_result.
int run_field() { return edit_field({field_row, field_column, field_width}, field_text, field_type); }

// Sets up the screen first and the drawing mode after it, then fills the globals, and starts the
// thread last because it reads them at once. The text must fit field_text with its terminator.
void start_field(const char* text, FieldType type, int16_t width, int16_t direct = 1) {
    screen_fresh();
    video_state.direct = direct;
    std::strcpy(field_text, text);
    field_type = type;
    field_width = width;
    scenario_start(run_field);
}

// An entry is either a key name such as "ENTER" or "C-B", or a run of characters such as "XY". The
// check before each entry names the key that came too late. A failed assertion leaves only this
// helper, so callers check the end of the scenario themselves.
void type_keys(const std::vector<const char*>& keys) {
    for (const char* key : keys) {
        ASSERT_FALSE(scenario_finished()) << "the editor ended before " << key;
        scenario_keys({key});
    }
}

// Every scenario's program thread is joined at the end of its test.
class FieldEditor : public ::testing::Test {
protected:
    void TearDown() override { scenario_stop(); }
};
using ReadKey = FieldEditor;

// One editing session from the initial text to the ending key. The result is that key's code, 13
// for ENTER or 9 for TAB, and beeps counts the refused keys of this session alone.
struct EditCase {
    const char* name;
    const char* initial;
    FieldType type;
    int16_t width;
    std::vector<const char*> keys;
    const char* text;
    int result;
    int beeps;
};

void run_cases(const std::vector<EditCase>& cases) {
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        start_field(c.initial, c.type, c.width);
        type_keys(c.keys);
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(scenario_result(), c.result);
        EXPECT_STREQ(field_text, c.text);
        EXPECT_EQ(headless_beep_count(), c.beeps);
        // Joins the thread before the next case overwrites the globals it works on. If an
        // assertion above leaves the loop early, TearDown does it instead.
        scenario_stop();
    }
}

TEST_F(FieldEditor, RightJustifiedFieldsLoseLeadingZerosAndTypeAtTheEnd) {
    // Count and amount fields start with the cursor on the last digit. In "120" a 5 therefore
    // replaces the 0 and a 6 is appended, giving 1256; with width 3 the 6 is refused with a beep.
    // Leading zeros are removed after each change, so deleting the 1 of "105" leaves 5.
    run_cases({
        {"lone zero then 5", "0", FieldType::count, 5, {"5", "ENTER"}, "5", 13, 0},
        {"f field 0.5 shows .5", "0.5", FieldType::amount, 5, {"ENTER"}, ".5", 13, 0},
        {"n field 007", "007", FieldType::count, 5, {"TAB"}, "7", 9, 0},
        {"overtype the last digit, then append", "120", FieldType::count, 5, {"5", "6", "ENTER"}, "1256", 13, 0},
        {"append beyond the width", "120", FieldType::count, 3, {"5", "6", "ENTER"}, "125", 13, 1},
        {"fill to the width exactly", "120", FieldType::count, 4, {"5", "6", "7", "ENTER"}, "1256", 13, 1},
        {"a typed leading zero goes at once", "", FieldType::count, 5, {"0", "0", "4", "ENTER"}, "4", 13, 0},
        {"zero typed over the first digit", "12", FieldType::count, 5, {"HOME", "0", "ENTER"}, "2", 13, 0},
        {"zero inserted before the digits", "12", FieldType::count, 5, {"HOME", "INS", "0", "ENTER"}, "12", 13, 0},
        {"f field takes a point", "", FieldType::amount, 5, {"1", ".", "5", "ENTER"}, "1.5", 13, 0},
        {"n field refuses a point", "", FieldType::count, 5, {"1", ".", "ENTER"}, "1", 13, 1},
        {"n field refuses letters", "1", FieldType::count, 5, {"A", "ENTER"}, "1", 13, 1},
        {"backspace from the end", "125", FieldType::count, 5, {"RIGHT", "BS", "BS", "ENTER"}, "1", 13, 0},
        {"deleting the first digit exposes a zero", "105", FieldType::count, 5, {"HOME", "DEL", "ENTER"}, "5", 13, 0},
    });
}

TEST_F(FieldEditor, LeftJustifiedFieldsByType) {
    // The other types start at the first character and keep leading zeros. In a full field,
    // overtyping past the last character is refused, but inserting is not: X put in front of ABCDE
    // pushes out the E without a beep and leaves XABCD.
    run_cases({
        {"a field refuses # and . and takes % / -", "", FieldType::words, 8, {"#", ".", "%", "/", "-", "ENTER"}, "%/-", 13, 2},
        {"a field takes letters, digits and blanks", "", FieldType::words, 8, {"Ab 9", "ENTER"}, "Ab 9", 13, 0},
        {"a field keeps leading zeros", "", FieldType::words, 5, {"007", "ENTER"}, "007", 13, 0},
        {"item name field takes every printable character", "", FieldType::item_name, 19,
         {"APPLES,RAW", "SPACE", "M&'S.+/#", "ENTER"}, "APPLES,RAW M&'S.+/#", 13, 0},
        {"item name field refuses control keys", "", FieldType::item_name, 5, {"A", "C-B", "ENTER"}, "A", 13, 1},
        {"i field refuses a point", "", FieldType::whole, 5, {".", "1", " ", "2", "ENTER"}, "1 2", 13, 1},
        {"i field refuses letters", "", FieldType::whole, 5, {"x", "ENTER"}, "", 13, 1},
        {"d field takes a point", "", FieldType::decimal, 5, {"0", ".", "5", "ENTER"}, "0.5", 13, 0},
        {"overtype from the start", "ABC", FieldType::words, 5, {"XY", "ENTER"}, "XYC", 13, 0},
        {"overtype past the end extends", "AB", FieldType::words, 5, {"RIGHT", "RIGHT", "C", "ENTER"}, "ABC", 13, 0},
        {"typing at the width sounds", "ABCDE", FieldType::words, 5,
         {"RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "X", "ENTER"}, "ABCDE", 13, 1},
        {"insert into a full field drops the last", "ABCDE", FieldType::words, 5, {"INS", "X", "ENTER"}, "XABCD", 13, 0},
        {"insert in the middle", "AC", FieldType::words, 5, {"RIGHT", "INS", "B", "ENTER"}, "ABC", 13, 0},
        {"insert at the end of a full field drops the typed one", "ABCDE", FieldType::words, 5,
         {"RIGHT", "RIGHT", "RIGHT", "RIGHT", "INS", "X", "ENTER"}, "ABCDX", 13, 0},
        {"insert toggled back to overtype", "AB", FieldType::words, 5, {"INS", "INS", "X", "ENTER"}, "XB", 13, 0},
    });
}

TEST_F(FieldEditor, EditingKeysAtTheirLimitsSound) {
    // The cursor may stand one place after the last character. In "AB" two RIGHT keys reach that
    // place and the third sounds; in a count field holding "12" the cursor starts on the 2, so the
    // second already sounds. At that place DEL has nothing to remove and sounds too.
    run_cases({
        {"backspace at position 0", "AB", FieldType::words, 5, {"BS", "ENTER"}, "AB", 13, 1},
        {"backspace in the middle", "ABC", FieldType::words, 5, {"RIGHT", "RIGHT", "BS", "ENTER"}, "AC", 13, 0},
        {"delete under the cursor", "ABC", FieldType::words, 5, {"RIGHT", "DEL", "ENTER"}, "AC", 13, 0},
        {"delete at the end", "AB", FieldType::words, 5, {"RIGHT", "RIGHT", "DEL", "ENTER"}, "AB", 13, 1},
        {"delete in an empty field", "", FieldType::words, 5, {"DEL", "ENTER"}, "", 13, 1},
        {"left at position 0", "AB", FieldType::words, 5, {"LEFT", "ENTER"}, "AB", 13, 1},
        {"right at the end", "AB", FieldType::words, 5, {"RIGHT", "RIGHT", "RIGHT", "ENTER"}, "AB", 13, 1},
        {"right at the end of an n field", "12", FieldType::count, 5, {"RIGHT", "RIGHT", "ENTER"}, "12", 13, 1},
        {"left then overtype", "12", FieldType::count, 5, {"LEFT", "9", "ENTER"}, "92", 13, 0},
        {"home then overtype", "ABC", FieldType::words, 5, {"RIGHT", "RIGHT", "HOME", "X", "ENTER"}, "XBC", 13, 0},
        {"ordinary keys that are no character", "AB", FieldType::words, 5, {"C-C", "C-A", "ENTER"}, "AB", 13, 2},
        {"a code page 437 byte", "AB", FieldType::words, 5, {"\x82", "ENTER"}, "AB", 13, 1},
    });
}

// The key that ended the field comes back as read_key gives it, so an extended key never equals a character.
TEST_F(FieldEditor, EveryEndingKeyReturnsItsCodeAndKeepsTheChange) {
    const struct {
        const char* key;
        int result;
    } endings[] = {
        {"TAB", 9},                  {"ENTER", 13},          {"ESC", 27},
        {"S-TAB", key_shift_tab},    {"F1", key_f1},         {"F5", key_f5},
        {"F7", key_f7},              {"F10", key_f10},       {"UP", key_up},
        {"DOWN", key_down},          {"PGUP", key_page_up},  {"PGDN", key_page_down},
        {"END", key_end},            {"S-F5", key_shift_f5}, {"C-HOME", key_ctrl_home},
        {"C-END", key_ctrl_end},     {"C-PGUP", key_ctrl_page_up}, {"C-PGDN", key_ctrl_page_down},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.key);
        start_field("ABC", FieldType::words, 5);
        // A change is made before the ending key, so the test shows that the text is edited in
        // place and kept even after ESC. A caller that wants the old text back has to hold its own
        // copy.
        type_keys({"X", ending.key});
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(scenario_result(), ending.result);
        EXPECT_STREQ(field_text, "XBC");
        // The editor leaves the cursor switched on when it returns.
        EXPECT_TRUE(pc_cursor_visible());
        scenario_stop();
    }
}

// A session that is looked at while the editor still waits for a key, so the keys must not include
// an ending one. The shown text includes the padding, and the cursor column counts from the
// screen's left edge, the field starting at 10.
struct ShowCase {
    const char* name;
    const char* initial;
    FieldType type;
    int16_t width;
    std::vector<const char*> keys;
    const char* shown;
    int cursor_column;
};

TEST_F(FieldEditor, FieldLayoutAndCursorPlace) {
    // A right-justified "120" in width 5 fills columns 12 to 14, with the cursor on 14. When zeros
    // were taken off the front, the cursor goes to the first character instead: "0.5" becomes ".5"
    // in columns 13 and 14, with the cursor on 13. An empty field has it just right of the field,
    // at 15.
    const ShowCase cases[] = {
        {"a field starts at its first cell", "AB", FieldType::words, 5, {}, "AB   ", 10},
        {"n field cursor on the last digit", "120", FieldType::count, 5, {}, "  120", 14},
        {"n field zero is blank, cursor right of the field", "0", FieldType::count, 5, {}, "     ", 15},
        {"after typing the cursor is right of the field", "0", FieldType::count, 5, {"5"}, "    5", 15},
        {"f field 0.5: the cursor goes to the first character", "0.5", FieldType::amount, 5, {}, "   .5", 13},
        {"leading zeros removed put the cursor on the first", "007", FieldType::count, 5, {}, "    7", 14},
        {"empty n field", "", FieldType::count, 3, {}, "   ", 13},
        {"home in an n field", "120", FieldType::count, 5, {"HOME"}, "  120", 12},
        {"a field after typing", "", FieldType::words, 5, {"AB"}, "AB   ", 12},
        {"d field left-justified", "1.5", FieldType::decimal, 6, {"RIGHT"}, "1.5   ", 11},
        {"full a field at its end", "ABCDE", FieldType::words, 5, {"RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT"}, "ABCDE", 15},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        start_field(c.initial, c.type, c.width);
        type_keys(c.keys);
        EXPECT_EQ(screen_text(field_row, field_column, c.width), c.shown);
        for (int column = field_column; column < field_column + c.width; ++column)
            EXPECT_EQ(screen_attribute(field_row, column), attribute_field);
        // The field's colour ends at its width, even when the cursor stands on the cell after it.
        EXPECT_EQ(screen_attribute(field_row, field_column + c.width), 0x07);
        EXPECT_EQ(pc_cursor().row, field_row);
        EXPECT_EQ(pc_cursor().column, c.cursor_column);
        EXPECT_TRUE(pc_cursor_visible());
        scenario_stop();
    }
}

TEST_F(FieldEditor, ThroughBiosTheFieldAndCursorAreTheSame) {
    // The last argument turns direct writes off; the layout and the cursor columns must match
    // those of the direct mode above.
    start_field("120", FieldType::count, 5, 0);
    EXPECT_EQ(screen_text(field_row, field_column, 5), "  120");
    EXPECT_EQ(pc_cursor().column, 14);
    scenario_keys({"5", "6"});
    EXPECT_EQ(screen_text(field_row, field_column, 5), " 1256");
    EXPECT_EQ(pc_cursor().column, 15);
    scenario_keys({"ENTER"});
    EXPECT_STREQ(field_text, "1256");
}

TEST_F(FieldEditor, InsertKeyChangesTheCursorShape) {
    start_field("AB", FieldType::words, 5);
    EXPECT_EQ(pc_cursor().start_line, 0x06);
    scenario_keys({"INS"});
    EXPECT_EQ(pc_cursor().start_line, 0x04);
    EXPECT_EQ(pc_cursor().end_line, 0x07);
    scenario_keys({"INS"});
    EXPECT_EQ(pc_cursor().start_line, 0x06);
    scenario_keys({"INS", "ENTER"});
    EXPECT_EQ(pc_cursor().start_line, 0x04) << "the shape of the last mode stays on return";
}

TEST_F(FieldEditor, EveryCallStartsInOvertype) {
    start_field("AB", FieldType::words, 5);
    scenario_keys({"INS", "X", "ENTER"});
    EXPECT_STREQ(field_text, "XAB");
    // Started again without start_field, so the text is still XAB and the cursor still has its
    // insert shape. The editor itself must go back to overtyping: Y then replaces X and gives YAB,
    // where inserting would give YXAB.
    scenario_start(run_field);
    EXPECT_EQ(pc_cursor().start_line, 0x06);
    scenario_keys({"Y", "ENTER"});
    EXPECT_STREQ(field_text, "YAB");
}

// Shows the message on the program thread just before the editor starts, so that it is on the
// screen when the first key arrives.
int run_field_after_message() {
    show_message("Not found");
    return run_field();
}

TEST_F(FieldEditor, EveryKeyClearsTheMessageLine) {
    // Set up by hand, since start_field would run the plain run_field without the message.
    screen_fresh();
    std::strcpy(field_text, "AB");
    field_type = FieldType::words;
    field_width = 5;
    scenario_start(run_field_after_message);
    // Starting the editor leaves the message alone; it is the key that clears it.
    EXPECT_EQ(screen_text(24, 1, 9), "Not found");
    scenario_keys({"RIGHT"});
    EXPECT_EQ(screen_row(24), std::string(80, ' '));
    EXPECT_EQ(screen_attribute(24, 1), attribute_message);
}

TEST_F(FieldEditor, WideFieldsStopAtTheScreenEdge) {
    // From column 10 only 70 cells are left on the row, far fewer than the width of 255; typing
    // and the cursor must still work as in a narrow field.
    start_field("", FieldType::words, 255);
    scenario_text("HELLO");
    EXPECT_EQ(screen_text(field_row, field_column, 5), "HELLO");
    EXPECT_EQ(pc_cursor().column, field_column + 5);
    scenario_keys({"ENTER"});
    EXPECT_STREQ(field_text, "HELLO");
}

// Reads a single key and ends, so the test below starts a new scenario for each key.
int run_read_key() { return read_key(); }

TEST_F(ReadKey, OrdinaryAndExtendedKeys) {
    // The byte 0x82 must come back as the positive 0x82 and not sign-extended, and the extended
    // keys come back as their own constants.
    const struct {
        const char* key;
        int code;
    } keys[] = {{"A", 'A'}, {"ENTER", 13}, {"BS", 8}, {"\x82", 0x82}, {"F2", key_f2},
                {"DEL", key_delete}, {"S-TAB", key_shift_tab},
                {"C-PGUP", key_ctrl_page_up}};
    for (const auto& k : keys) {
        screen_fresh();
        scenario_start(run_read_key);
        scenario_keys({k.key});
        ASSERT_TRUE(scenario_finished()) << k.key;
        EXPECT_EQ(scenario_result(), k.code) << k.key;
    }
}

// The keys alone, without the screen: what each did, the text and the cursor after them.
TEST(FieldKey, WhatEachKeyDoes) {
    using O = FieldOutcome;
    // Each case lists one outcome for each key. The capacity counts the terminator, so with
    // capacity 4 the field takes ABC and refuses D although its width is 10. An ending key is only
    // reported: the state stays usable, and the five in a row change neither text nor cursor.
    const struct {
        const char* name;
        const char* initial;
        FieldType type;
        int16_t width;
        int16_t capacity;
        std::vector<int> keys;
        std::vector<FieldOutcome> outcomes;
        const char* text;
        int16_t cursor;
    } cases[] = {
        {"typing overtypes from the start", "ABC", FieldType::words, 5, 6, {'X', 'Y'}, {O::edited, O::edited}, "XYC", 2},
        {"a refused character", "", FieldType::count, 5, 6, {'1', '.'}, {O::edited, O::refused}, "1", 1},
        {"no room past the width", "AB", FieldType::words, 2, 3, {key_right, key_right, 'C'},
         {O::moved, O::moved, O::refused}, "AB", 2},
        {"the capacity holds a wide field", "", FieldType::words, 10, 4, {'A', 'B', 'C', 'D'},
         {O::edited, O::edited, O::edited, O::refused}, "ABC", 3},
        {"insert swaps the mode", "AC", FieldType::words, 5, 6, {key_right, key_insert, 'B'},
         {O::moved, O::mode, O::edited}, "ABC", 2},
        {"backspace and delete", "ABC", FieldType::words, 5, 6, {key_right, key_backspace, key_delete, key_delete, key_delete},
         {O::moved, O::edited, O::edited, O::edited, O::refused}, "", 0},
        {"home and left at the start", "AB", FieldType::words, 5, 6, {key_right, key_home, key_left},
         {O::moved, O::moved, O::refused}, "AB", 0},
        {"a right-justified field starts on its last character", "120", FieldType::count, 5, 6, {'5'}, {O::edited},
         "125", 3},
        {"ending keys", "A", FieldType::words, 5, 6, {key_tab, key_enter, key_escape, key_f7, key_up},
         {O::ended, O::ended, O::ended, O::ended, O::ended}, "A", 0},
        {"a control key or a code page 437 byte", "A", FieldType::item_name, 5, 6, {2, 0x82},
         {O::refused, O::refused}, "A", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char text[16];
        std::strcpy(text, c.initial);
        // The state works on this buffer in place, so the buffer must outlive it. The capacity
        // comes from the case and is smaller than the real array.
        FieldState state = field_state({0, 0, c.width}, FieldEdit{text, c.capacity, c.type});
        std::vector<FieldOutcome> outcomes;
        // For "ABC" after one step right, backspace removes the A and puts the cursor at 0, two
        // deletes remove B and C, and the third finds nothing and is refused.
        for (int key : c.keys) outcomes.push_back(field_key(state, key));
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(state.cursor, c.cursor);
    }
}

TEST(FieldKey, ARightJustifiedFieldSettlesWithoutLeadingZeros) {
    char text[8] = "007";
    FieldState state = field_state({0, 0, 5}, FieldEdit{text, sizeof text, FieldType::count});
    // Building the state does not touch the text: the cursor is on the last character of "007",
    // and the zeros are still there until field_settle.
    EXPECT_EQ(state.cursor, 2);
    field_settle(state);
    EXPECT_STREQ(text, "7");
    // With two zeros gone the cursor stands on the first remaining character.
    EXPECT_EQ(state.cursor, 0);
    char words[8] = "007";
    FieldState left = field_state({0, 0, 5}, FieldEdit{words, sizeof words, FieldType::words});
    // A left-justified field may hold a code or a name, so settling keeps its zeros.
    field_settle(left);
    EXPECT_STREQ(words, "007");
}

TEST(FieldLayout, PadRightAndPadLeft) {
    const struct {
        int16_t width;
        const char* source;
        const char* right;
        const char* left;
        int16_t blanks;
    } cases[] = {
        {5, "AB", "AB   ", "   AB", 3}, {3, "ABC", "ABC", "ABC", 0}, {4, "", "    ", "    ", 4}, {0, "", "", "", 0},
    };
    for (const auto& c : cases) {
        char text[16];
        // Filled with a visible character, so a blank or terminator that was not written shows in
        // the comparison. It is filled again before pad_left, so that nothing left by pad_right
        // can help it pass.
        std::memset(text, '#', sizeof text);
        pad_right(c.width, c.source, text);
        EXPECT_STREQ(text, c.right);
        std::memset(text, '#', sizeof text);
        // The return value is the number of blanks put in front, such as 3 for "AB" in width 5,
        // and 0 when the source fills the width.
        EXPECT_EQ(pad_left(c.width, c.source, text), c.blanks);
        EXPECT_STREQ(text, c.left);
    }
}

}  // namespace
