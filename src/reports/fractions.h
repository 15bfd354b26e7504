// Amounts as a client reads them: whole measures and the common fractions, decimals only where no fraction fits.
#pragma once

#include <cstddef>
#include <cstdint>

// `hundredths` written as "2", "1/2", "1 3/4", "2/3" (66 or 67 hundredths over a whole), or, for any other
// remainder, with its two decimals and no trailing zero ("1.2", "0.15"); 0 is "0". At least 12 bytes.
void amount_text(uint32_t hundredths, char* text, size_t size);
