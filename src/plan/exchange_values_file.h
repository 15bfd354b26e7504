// The values file of the working directory, exchval.txt: the exchange values in force. A directory
// without one uses the values the program has always used.
#pragma once

#include "nutrition/exchange_values.h"
#include "nutrition/exchange_values_text.h"
#include "platform/dos_files.h"

extern const char exchange_values_file[];  // "exchval.txt"

// The values in force as the file gives them: from the file, the original edition when there is none, or
// refused (the values are then the original edition's, and must not be used: the message says why, and
// names the line when one is wrong).
enum class ExchangeValuesSource : int8_t { file, built_in, refused };
struct ExchangeValuesRead {
    ExchangeValuesSource source;
    ExchangeValues values;
    int32_t line;
    char message[exchange_values_message_size];
};

// Reads exchval.txt of the current directory; never writes anything.
ExchangeValuesRead read_exchange_values_file();

// Starts replacing exchval.txt with `values` (written whole, not yet in place): 0, or -1 when the file
// cannot be made. The caller makes it ready or commits it, together with what must change with it.
int start_exchange_values_file(const ExchangeValues& values, DosSafeFile* file);
// Writes exchval.txt whole or not at all: 0, or -1 when it could not be written (the old file is then kept).
int save_exchange_values_file(const ExchangeValues& values);
