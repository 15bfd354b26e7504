// Composes terminal updates: the changed cells in reading order, a cursor movement before each run of
// them chosen as the shortest of what the terminal offers (or the unchanged cells between written
// again, when that is shorter), and an attribute sequence only where the look changes.
#include "platform/terminal/terminal_update.h"

#include "platform/pc.h"

namespace {

bool same_look(const CellLook& a, const CellLook& b) {
    return a.foreground == b.foreground && a.background == b.background && a.bold == b.bold &&
           a.reverse == b.reverse && a.underline == b.underline;
}

const GlyphBytes& cell_glyph(const TerminalSequences& sequences, uint8_t character, uint8_t attribute) {
    static const GlyphBytes blank = {{' '}, 1, false};
    return sequences.looks[attribute].invisible ? blank : sequences.glyphs[character];
}

// A movement by `kind` to (or by) `value`, formatted once.
const std::string& formatted_move(const TerminalSequences& sequences, MoveKind kind, int value) {
    static const std::string none;
    const std::string* sequence[move_kinds] = {&sequences.to_column, &sequences.to_row, &sequences.right_by,
                                               &sequences.left_by,   &sequences.up_by,  &sequences.down_by};
    if (sequence[kind]->empty() || value < 0 || value > screen_columns) return none;
    std::string& bytes = sequences.moves.by_kind[kind][value];
    if (!sequences.moves.by_kind_filled[kind][value]) {
        bytes = sequences.format(*sequence[kind], value, 0);
        sequences.moves.by_kind_filled[kind][value] = true;
    }
    return bytes;
}

// The movement to `row`, `column`, formatted once.
const std::string& formatted_move_to(const TerminalSequences& sequences, int row, int column) {
    static const std::string none;
    if (sequences.move_to.empty() || row < 0 || row >= screen_rows || column < 0 || column >= screen_columns)
        return none;
    int cell = row * screen_columns + column;
    std::string& bytes = sequences.moves.to_cell[cell];
    if (!sequences.moves.to_cell_filled[cell]) {
        bytes = sequences.format(sequences.move_to, row, column);
        sequences.moves.to_cell_filled[cell] = true;
    }
    return bytes;
}

// Keeps `candidate` when it is shorter than the best so far (an empty candidate is none).
void consider(std::string& best, bool& found, const std::string& candidate) {
    if (candidate.empty()) return;
    if (!found || candidate.size() < best.size()) {
        best = candidate;
        found = true;
    }
}

std::string repeated(const std::string& one, int count) {
    if (one.empty() || count > 8) return std::string();
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += one;
    return bytes;
}

// The shortest movement along the row from `from` to `to` (empty when they are the same).
std::string along_row(const TerminalSequences& sequences, int from, int to, bool& found) {
    std::string best;
    found = from == to;
    if (found) return best;
    consider(best, found, formatted_move(sequences, move_to_column, to));
    if (to == 0) consider(best, found, sequences.carriage_return);
    if (to > from) {
        consider(best, found, formatted_move(sequences, move_right_by, to - from));
        consider(best, found, repeated(sequences.right, to - from));
    } else {
        consider(best, found, formatted_move(sequences, move_left_by, from - to));
        consider(best, found, repeated(sequences.left, from - to));
    }
    return best;
}

// The shortest movement along the column from row `from` to row `to`.
std::string along_column(const TerminalSequences& sequences, int from, int to, bool& found) {
    std::string best;
    found = from == to;
    if (found) return best;
    consider(best, found, formatted_move(sequences, move_to_row, to));
    if (to > from) {
        // Not a line feed: the terminal's output settings may turn it into a carriage return as well.
        consider(best, found, formatted_move(sequences, move_down_by, to - from));
    } else {
        consider(best, found, formatted_move(sequences, move_up_by, from - to));
        consider(best, found, repeated(sequences.up, from - to));
    }
    return best;
}

std::string shortest_move(const TerminalSequences& sequences, const TerminalPen& pen, int row, int column) {
    std::string best;
    bool found = false;
    consider(best, found, formatted_move_to(sequences, row, column));
    // Waiting to wrap, the terminal's column is its own to decide; only a carriage return is sure of it.
    if (pen.position_known && pen.column < screen_columns) {
        bool vertical_found = false, horizontal_found = false;
        std::string vertical = along_column(sequences, pen.row, row, vertical_found);
        std::string horizontal = along_row(sequences, pen.column, column, horizontal_found);
        if (vertical_found && horizontal_found) consider(best, found, vertical + horizontal);
    } else if (pen.position_known && pen.row == row && column == 0) {
        consider(best, found, sequences.carriage_return);
    }
    return best;
}

void set_look(std::string& out, TerminalPen& pen, const TerminalSequences& sequences, const CellLook& want) {
    if (pen.look_known && same_look(pen.look, want)) return;
    CellLook have = pen.look;
    bool reset = !pen.look_known || (have.bold && !want.bold) || (have.reverse && !want.reverse) ||
                 (have.underline && !want.underline) || (want.foreground < 0 && have.foreground >= 0) ||
                 (want.background < 0 && have.background >= 0);
    if (reset) {
        out += sequences.reset;
        have = CellLook{-1, -1, false, false, false, false};
        pen.alternate = false;
    }
    if (want.bold && !have.bold) out += sequences.bold;
    if (want.reverse && !have.reverse) out += sequences.reverse;
    if (want.underline && !have.underline) out += sequences.underline;
    if (want.foreground >= 0 && want.foreground != have.foreground) out += sequences.foreground[want.foreground];
    if (want.background >= 0 && want.background != have.background) out += sequences.background[want.background];
    pen.look = want;
    pen.look.invisible = false;
    pen.look_known = true;
}

bool plain_look(const CellLook& look) {
    return look.foreground < 0 && look.background < 0 && !look.bold && !look.reverse && !look.underline;
}

void write_glyph(std::string& out, TerminalPen& pen, const TerminalSequences& sequences, const GlyphBytes& glyph) {
    if (glyph.alternate != pen.alternate) {
        out += glyph.alternate ? sequences.alternate_on : sequences.alternate_off;
        pen.alternate = glyph.alternate;
    }
    out.append(glyph.bytes, glyph.length);
    ++pen.column;
}

// Writes the unchanged cells from the pen to `column` of its row again when that is shorter than `move`:
// they must look as the pen draws now.
bool rewrite_instead(std::string& out, TerminalPen& pen, const TerminalSequences& sequences, const uint8_t* cells,
                     int column, size_t move_length) {
    if (!pen.position_known || !pen.look_known || column <= pen.column || pen.column >= screen_columns) return false;
    size_t length = 0;
    for (int c = pen.column; c < column; ++c) {
        int offset = (pen.row * screen_columns + c) * 2;
        const GlyphBytes& glyph = cell_glyph(sequences, cells[offset], cells[offset + 1]);
        if (!same_look(sequences.looks[cells[offset + 1]], pen.look) || glyph.alternate != pen.alternate) return false;
        length += glyph.length;
        if (length >= move_length) return false;
    }
    for (int c = pen.column; c < column; ++c) {
        int offset = (pen.row * screen_columns + c) * 2;
        write_glyph(out, pen, sequences, cell_glyph(sequences, cells[offset], cells[offset + 1]));
    }
    return true;
}

// The first column of the blanks that end `row` and that erasing can give, or screen_columns when the row
// does not end so. A blank shows only its background: its foreground and boldness do not count, but
// reverse video and underlining do, and erasing gives neither.
int trailing_blanks(const TerminalSequences& sequences, const uint8_t* cells, int row) {
    const uint8_t* line = cells + row * screen_columns * 2;
    const CellLook& last = sequences.looks[line[(screen_columns - 1) * 2 + 1]];
    int column = screen_columns;
    while (column > 0) {
        uint8_t character = line[(column - 1) * 2], attribute = line[(column - 1) * 2 + 1];
        const GlyphBytes& glyph = cell_glyph(sequences, character, attribute);
        const CellLook& look = sequences.looks[attribute];
        if (glyph.length != 1 || glyph.bytes[0] != ' ' || glyph.alternate || look.reverse || look.underline ||
            look.background != last.background)
            break;
        --column;
    }
    return column;
}

// A cell that erasing in the background colour gives: a blank, not of the line drawing set, neither
// reversed nor underlined.
bool erasable(const TerminalSequences& sequences, uint8_t character, uint8_t attribute) {
    const GlyphBytes& glyph = cell_glyph(sequences, character, attribute);
    const CellLook& look = sequences.looks[attribute];
    return glyph.length == 1 && glyph.bytes[0] == ' ' && !glyph.alternate && !look.reverse && !look.underline;
}

int changed_from(const uint8_t* shown, const uint8_t* cells, int row, int column) {
    if (shown == nullptr) return screen_columns - column;
    int count = 0;
    for (int c = column; c < screen_columns; ++c) {
        int offset = (row * screen_columns + c) * 2;
        if (shown[offset] != cells[offset] || shown[offset + 1] != cells[offset + 1]) ++count;
    }
    return count;
}

void write_last_cell(std::string& out, TerminalPen& pen, const TerminalSequences& sequences, const uint8_t* cells) {
    if (sequences.insert_blank.empty()) return;  // left as it is rather than have the screen scroll
    int row = screen_rows - 1, before = screen_columns - 2;
    int last_offset = (row * screen_columns + before + 1) * 2, before_offset = (row * screen_columns + before) * 2;
    terminal_update_move(out, pen, sequences, row, before);
    set_look(out, pen, sequences, sequences.looks[cells[last_offset + 1]]);
    write_glyph(out, pen, sequences, cell_glyph(sequences, cells[last_offset], cells[last_offset + 1]));
    terminal_update_move(out, pen, sequences, row, before);
    out += sequences.insert_blank;
    set_look(out, pen, sequences, sequences.looks[cells[before_offset + 1]]);
    write_glyph(out, pen, sequences, cell_glyph(sequences, cells[before_offset], cells[before_offset + 1]));
}

}  // namespace

void terminal_update_forget_moves(TerminalSequences& sequences) {
    for (bool& filled : sequences.moves.to_cell_filled) filled = false;
    for (auto& kind : sequences.moves.by_kind_filled)
        for (bool& filled : kind) filled = false;
}

void terminal_update_move(std::string& out, TerminalPen& pen, const TerminalSequences& sequences, int row,
                          int column) {
    if (pen.position_known && pen.row == row && pen.column == column) return;
    if (!sequences.move_keeps_attributes && pen.look_known && !plain_look(pen.look)) terminal_update_reset(out, pen, sequences);
    out += shortest_move(sequences, pen, row, column);
    pen.position_known = true;
    pen.row = row;
    pen.column = column;
}

void terminal_update_reset(std::string& out, TerminalPen& pen, const TerminalSequences& sequences) {
    if (pen.look_known && plain_look(pen.look) && !pen.alternate) return;
    out += sequences.reset;
    pen.look = CellLook{-1, -1, false, false, false, false};
    pen.look_known = true;
    pen.alternate = false;
}

void terminal_update_clear(std::string& out, TerminalPen& pen, const TerminalSequences& sequences,
                           const uint8_t* cells, uint8_t* shown) {
    // The background most blanks have, and the attribute of the first of them.
    int blanks[256] = {};
    int first_attribute[256];
    int most = -1;
    for (int cell = 0; cell < screen_rows * screen_columns; ++cell) {
        uint8_t character = cells[cell * 2], attribute = cells[cell * 2 + 1];
        if (!erasable(sequences, character, attribute)) continue;
        int background = sequences.looks[attribute].background;
        if (background < 0) continue;
        if (blanks[background]++ == 0) first_attribute[background] = attribute;
        if (most < 0 || blanks[background] > blanks[most]) most = background;
    }
    if (most < 0) {
        terminal_update_reset(out, pen, sequences);
    } else {
        set_look(out, pen, sequences, sequences.looks[first_attribute[most]]);
    }
    out += sequences.clear;
    pen.position_known = true;
    pen.row = 0;
    pen.column = 0;
    // Cells the clear gave are shown already; every other is made to differ from what it should be.
    for (int cell = 0; cell < screen_rows * screen_columns; ++cell) {
        uint8_t character = cells[cell * 2], attribute = cells[cell * 2 + 1];
        const CellLook& look = sequences.looks[attribute];
        bool given = erasable(sequences, character, attribute) &&
                     (most < 0 ? plain_look(CellLook{-1, look.background, false, false, false, false})
                               : look.background == most);
        shown[cell * 2] = given ? character : static_cast<uint8_t>(~character);
        shown[cell * 2 + 1] = attribute;
    }
}

void terminal_update_cells(std::string& out, TerminalPen& pen, const TerminalSequences& sequences,
                           const uint8_t* shown, const uint8_t* cells) {
    for (int row = 0; row < screen_rows; ++row) {
        int blanks_from = sequences.erase_to_end.empty() ? screen_columns : trailing_blanks(sequences, cells, row);
        for (int column = 0; column < screen_columns; ++column) {
            int offset = (row * screen_columns + column) * 2;
            uint8_t character = cells[offset], attribute = cells[offset + 1];
            if (shown != nullptr && shown[offset] == character && shown[offset + 1] == attribute) continue;
            // A terminal that wraps at once would scroll the screen up after its last cell: that cell is
            // written one column early and the one before it put in front of it.
            if (sequences.last_cell_scrolls && row == screen_rows - 1 && column == screen_columns - 1) {
                write_last_cell(out, pen, sequences, cells);
                continue;
            }
            bool at_cell = pen.position_known && pen.row == row && pen.column == column;
            // After the last column the next character goes on at the start of the next row by itself.
            bool wraps_here = pen.position_known && sequences.wraps_at_last_column && pen.column == screen_columns &&
                              pen.row + 1 == row && column == 0;
            if (wraps_here) {
                pen.row = row;
                pen.column = 0;
            } else if (!at_cell) {
                bool moves_plainly = sequences.move_keeps_attributes || !pen.look_known || plain_look(pen.look);
                std::string move = shortest_move(sequences, pen, row, column);
                bool rewritten = pen.row == row && rewrite_instead(out, pen, sequences, cells, column, move.size());
                if (!rewritten) {
                    if (!moves_plainly) terminal_update_reset(out, pen, sequences);
                    out += move;
                    pen.position_known = true;
                    pen.row = row;
                    pen.column = column;
                }
            }
            set_look(out, pen, sequences, sequences.looks[attribute]);
            // The blanks that end the row are erased at once when that is shorter than writing them.
            if (column >= blanks_from &&
                static_cast<size_t>(changed_from(shown, cells, row, column)) > sequences.erase_to_end.size()) {
                if (pen.alternate) {
                    out += sequences.alternate_off;
                    pen.alternate = false;
                }
                out += sequences.erase_to_end;
                break;
            }
            write_glyph(out, pen, sequences, cell_glyph(sequences, character, attribute));
            if (pen.column == screen_columns && !sequences.wraps_at_last_column) pen.position_known = false;
        }
    }
}
