// Reading a record's first characters from a text file whatever its line ends.
#include "tools/record_lines.h"

int read_record_start(FILE* file, char* text, int length) {
    int have = 0;
    int c = 0;
    while (have < length && (c = std::getc(file)) != EOF)
        if (c != '\r' && c != '\n') text[have++] = static_cast<char>(c);
    if (have < length) return -1;
    while ((c = std::getc(file)) != EOF && c != '\r' && c != '\n') {
    }
    return 0;
}
