// The dialog of the console utilities on standard output: texts, keys read one at a time, and the
// closing words of a run.
#pragma once

// The question that opens every run.
constexpr const char* dialog_continue_prompt = "Press the  ESC  key to quit, any other key to continue...\n";

// Runs a utility with the console's keys (a terminal taken in raw mode and given back); the status of
// main is the run's.
int dialog_main(int (*run)());

// The texts both utilities give for a table change's journal and refusals, in the order of the item
// messages from item_message_foreign_journal on.
constexpr int dialog_table_text_count = 6;
constexpr const char* dialog_table_texts[dialog_table_text_count] = {
    "\n\nitems.jnl does not belong to this FOOD ITEM TABLE: set aside as items.jnl.foreign.\n",
    "\n\nitems.jnl is not a journal file: remove or rename it; nothing changed.\n",
    "\n\nitems.jnl could not be removed: the change is on disk but not finished.\n",
    "\n\nitems.asc holds %ld records; Korvale's index holds 5000 at most: the foods past record 5000 "
    "cannot be found.\n",
    "\n\nitems.asc is read-only; nothing changed.\n",
    "\n\nitems.asc could not be read; nothing changed.\n",
};

void dialog_say(const char* text);
// An item message as the utilities print it: a text without line ends of its own (a table refused at a
// line) set apart by a blank line, any other as it stands.
void dialog_report(const char* text);
// Asked while the table's lock is waited for: whether ESC is the key waiting (a key that is not is passed over).
bool dialog_escape_pressed();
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
