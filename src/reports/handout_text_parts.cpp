// The pieces of the printed handouts.
#include "reports/handout_text_parts.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "plan/menu_totals.h"
#include "reports/handout_figures.h"
#include "reports/handout_lines.h"
#include "reports/item_lines.h"
#include "reports/print_text.h"
#include "reports/report_line.h"

namespace {

// Sends the lines of a handout to the printer and keeps count of them, so that a block can be
// moved whole to the next page. handout_page_start clears the count, handout_line adds to it, and
// handout_page_break_before compares it with the page before a block is printed. The heading, the
// food lines and the wrapped texts go through handout_line and pass print_given_up back as soon as
// a line is refused.
constexpr int page_lines = 60;
// The lines printed on the page of the handout being printed. One a process, as the page in the one
// printer: one handout prints at a time.
int lines_on_page = 0;

constexpr int16_t name_width = 40;
// A food line is 2 + 40 + 20 + 8 = 70 columns wide; print_food_heading and print_foods share these
// widths.
constexpr int16_t amount_width = 20;

}  // namespace

// Clears the count only and sends no form feed. A count left over from the handout before would
// bring the first page break too early.
void handout_page_start() { lines_on_page = 0; }

// One call counts as one line, so `text` must hold no line ends of its own.
int16_t handout_line(const char* text) {
    ++lines_on_page;
    return print_text(text, 1);
}

int16_t handout_page_break_before(int lines) {
    // With 50 lines used, a block of 10 still fits and one of 11 brings a form feed. The test for
    // an empty page keeps a block longer than 60 lines from sending out a blank sheet.
    if (lines_on_page == 0 || lines_on_page + lines <= page_lines) return 0;
    lines_on_page = 0;
    return print_text("\f", 1);
}

int16_t print_handout_heading(DocumentKind kind, const DayWork& work) {
    HandoutHeading heading;
    handout_heading(kind, work, heading);
    return print_heading_of(heading);
}

int16_t print_heading_of(const HandoutHeading& heading) {
    char date[32];
    handout_date_text(date, sizeof date);
    ReportLine line;
    line_start(line);
    // The title is padded to what the date leaves of 78 columns: a date of 10 characters gives it
    // 68. The date buffer holds at most 31 characters, so the width stays positive.
    line_add_left(line, heading.title, static_cast<int16_t>(78 - std::strlen(date)));
    line_add(line, date);
    if (handout_line(line.text)) return print_given_up;
    if (heading.second[0] && handout_line(heading.second)) return print_given_up;
    if (heading.client[0] && handout_line(heading.client)) return print_given_up;
    for (int at = 0; at < heading.practice->count; ++at)
        if (handout_line(heading.practice->lines[at])) return print_given_up;
    if (handout_line("------------------------------------------------------------------------------")) return print_given_up;
    return handout_line("");
}

int16_t print_food_heading() {
    ReportLine line;
    line_start(line);
    line_add(line, "  ");
    line_add_left(line, "Food", name_width);
    line_add_left(line, "Amount", amount_width);
    line_add_right(line, "Calories", 8);
    return handout_line(line.text);
}

int16_t print_foods(const LineList& list) {
    // list_last_line is the index of the last line, not a count, hence <=. Empty lines in between
    // are passed over.
    for (int16_t at = 0; at <= list_last_line(list); ++at) {
        const MealEntry* entry = list.lines[at];
        if (entry_is_empty(*entry)) continue;
        HandoutLine said;
        handout_line_of(*entry, said);
        ReportLine line;
        line_start(line);
        line_add(line, "  ");
        // Cuts a long name to 39 characters, so that a blank remains before the amount. The cut is
        // made in the local copy.
        said.name[name_width - 1] = 0;
        line_add_left(line, said.name, name_width);
        line_add_left(line, said.said.text, amount_width);
        char calories[24];
        std::snprintf(calories, sizeof calories, "%lld", static_cast<long long>(said.calories));
        line_add_right(line, calories, 8);
        if (handout_line(line.text)) return print_given_up;
    }
    return 0;
}

int16_t print_wrapped(const char* text, const char* first, const char* next) {
    std::string rest(text);
    const char* indent = first;
    while (!rest.empty()) {
        const size_t room = 78 - std::strlen(indent);
        size_t cut = rest.size();
        if (cut > room) {
            // The search may find a blank at `room` itself, just past the last column, so a line
            // can be filled completely: an indent of 2 gives room for 76 characters. Without a
            // usable blank the word is cut at `room`; a cut of 0 would take nothing off `rest` and
            // the loop would not end.
            cut = rest.rfind(' ', room);
            if (cut == std::string::npos || cut == 0) cut = room;
        }
        const std::string shown = std::string(indent) + rest.substr(0, cut);
        if (handout_line(shown.c_str())) return print_given_up;
        rest.erase(0, cut);
        while (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        indent = next;
    }
    return 0;
}

int16_t print_wrapped_note(const char* note) {
    // Later lines are indented by 8, the length of "  Note: ", so they stand under the note's own
    // words.
    const std::string text = std::string("Note: ") + note;
    return print_wrapped(text.c_str(), "  ", "        ");
}
