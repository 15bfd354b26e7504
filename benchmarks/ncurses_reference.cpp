// The least an ncurses program does to show one coloured 80 x 25 screen: the reference for how long
// korvale takes from its start to its first frame. With the argument "echo" it answers each key by
// writing its code and a count on one row, the floor for a key (key_latency.py); q ends it.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <clocale>
#include <cstring>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    initscr();
    raw();
    noecho();
    curs_set(0);
    start_color();
    init_pair(1, COLOR_BLACK, COLOR_RED);
    init_pair(2, COLOR_YELLOW, COLOR_BLUE);
    init_pair(3, COLOR_RED, COLOR_WHITE);
    for (int row = 0; row < 25; ++row) {
        short pair = row < 2 ? 1 : (row < 23 ? 2 : 3);
        attrset(COLOR_PAIR(pair));
        move(row, 0);
        for (int column = 0; column < 80; ++column) addch(' ');
    }
    attrset(COLOR_PAIR(2));
    mvaddstr(8, 31, "K O R V A L E");
    mvaddstr(17, 24, "Press Any Key to Continue");
    refresh();
    if (argc > 1 && std::strcmp(argv[1], "echo") == 0) {
        long count = 0;
        for (int key = getch(); key != 'q'; key = getch()) {
            ++count;
            mvprintw(12, 20, "key %6d   count %8ld", key, count);
            refresh();
        }
    } else {
        getch();
    }
    endwin();
    return 0;
}
