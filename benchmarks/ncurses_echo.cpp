// The floor for a key: an ncurses program that shows a coloured 80 x 25 screen and answers each key by
// writing its code and a count on one row. key_latency.py times korvale's keys against it. q ends it.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <clocale>

int main() {
    std::setlocale(LC_ALL, "");
    initscr();
    raw();
    noecho();
    keypad(stdscr, TRUE);
    curs_set(0);
    start_color();
    init_pair(1, COLOR_YELLOW, COLOR_BLUE);
    bkgd(COLOR_PAIR(1));
    attrset(COLOR_PAIR(1));
    mvaddstr(8, 31, "E C H O");
    refresh();
    long count = 0;
    for (;;) {
        int key = getch();
        if (key == 'q') break;
        ++count;
        mvprintw(12, 20, "key %6d   count %8ld", key, count);
        refresh();
    }
    endwin();
    return 0;
}
