// A working directory without a food table, set up from the data files installed with the program: the
// files it lacks are copied from share/korvale beside the program's bin/, never over a file it has.
#pragma once

#include <string>
#include <vector>

// What setting up the working directory would do.
struct ClientDirectory {
    std::string directory;              // the working directory
    std::string source;                 // where the shipped data files are
    std::vector<std::string> missing;   // shipped files the directory lacks, to be copied
    std::vector<std::string> present;   // shipped files the directory has, kept as they are
};

// The shipped data files' directory of a program installed as `program_path` (PREFIX/bin/korvale):
// PREFIX/share/korvale; empty when the path has no directory.
std::string installed_data_directory(const std::string& program_path);

// Whether the current directory has no food table (items.asc, without regard to case) and `source` holds
// one to copy: then `offer` says what would be copied.
bool client_directory_needs_set_up(const std::string& source, ClientDirectory& offer);

// Copies every missing file, each whole or not at all and never over a file of its name that appeared
// meanwhile; one line for each file into `said`. The number of files not copied.
int client_directory_copy(const ClientDirectory& offer, std::string& said);

// The question put before the screen starts, on standard input and output when both are a terminal:
// korvale_start_question_yes, _no (or no terminal to ask), or _quit (Ctrl-C).
enum StartAnswer { start_answer_yes, start_answer_no, start_answer_quit };
StartAnswer ask_on_terminal(const std::string& question);

// At start-up, before the screen: a working directory without a food table, of a program that was
// installed with its data files, is offered them; N, or no terminal to ask on, leaves it as it is. 0 to
// go on, 1 when the user ended the program at the question.
int set_up_client_directory();
