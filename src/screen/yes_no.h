// A question answered Y or N, on the message line or the prompt line.
#pragma once

// Shows `question` on the message line with the cursor after it: Y is yes, N or ESC no, any other key
// sounds the alarm and the question stands. The message line is cleared after the answer.
bool yes_on_message_line(const char* question);
// The same on the prompt line, which is cleared after the answer; the cursor is left as it is.
bool yes_on_prompt_line(const char* question);
