// Texts written in UTF-8 in the source, as the code page 437 bytes the screen shows.
#pragma once

// A text written in UTF-8 in the source, as code page 437 bytes; the same literal gives the same
// pointer every time, so layouts can be written as they look.
const char* cp437(const char* utf8);
