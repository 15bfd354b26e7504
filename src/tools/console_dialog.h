// The dialog of the console utilities on standard output: texts, keys read one at a time, and the
// closing words of a run.
#pragma once

// The question that opens every run.
constexpr const char* dialog_continue_prompt = "Press the  ESC  key to quit, any other key to continue...\n";

// Runs a utility with the console's keys (a terminal taken in raw mode and given back); the status of main.
int dialog_main(void (*run)());

void dialog_say(const char* text);
// A progress counter rewritten in place: "\r", the number, then `trailer`.
void dialog_counter(int value, const char* trailer = "");
// The next key, once everything said so far is shown.
int dialog_key();
// Reads a key; ESC ends the dialog as dialog_not_run does and gives true.
bool dialog_quit_on_escape();
// The last words of a run that changed nothing: "NOT Run", then "Alldone...".
void dialog_not_run();
// The last words of every run that went past its questions.
void dialog_all_done();
