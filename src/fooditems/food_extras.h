// The plain names and the ten more values of the table's foods (itemsext.asc), read against the table and
// kept with it: read again whenever items.asc or itemsext.asc changed on disk since.
#pragma once

#include <cstdint>
#include <string>

#include "fooditems/food_table.h"
#include "fooditems/side_file.h"

// Brings the extras up to date and holds them so until food_extras_let_go: the files are not looked at
// for each of the many foods of one report.
void food_extras_hold(FoodTable& table);
void food_extras_let_go(FoodTable& table);
// The extras of record `record` of the table: its plain name and values, all unknown when the side file
// is missing or refused, or the record has no line of its own. Reads the files again when they changed.
const SideFood& food_extras_of_record(FoodTable& table, uint16_t record);
// The extras of the food whose whole name is `name` (trailing blanks aside, letters a-z taken as A-Z), as a
// meal or recipe line names it; all unknown when no record is named so.
const SideFood& food_extras_named(FoodTable& table, const char* name);
// The name a client reads for the food `name`: its plain name, or, without one, `name` spelt out by the
// words file (spelt_name.h).
std::string food_plain_name(FoodTable& table, const char* name);
// The message of a refused side file, once for the table's run of reads (empty otherwise), for the caller
// to show on the message line.
std::string food_extras_refusal(FoodTable& table);
