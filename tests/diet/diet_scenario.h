// A Diet screen scenario on a fresh working directory: the screen entered past its help box, with a basis
// of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "diet/diet_fresh.h"
#include "diet/diet_screen.h"
#include "platform/headless/headless.h"
#include "support/day_work_fixture.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"

class DietScenario : public ::testing::Test {
protected:
    void SetUp() override {
        make_work_dir();
        diet_fresh();
        std::snprintf(documents[kind_diet].name, sizeof documents[kind_diet].name, "%s", "CLIENT");
        documents[kind_diet].loaded = 1;
    }
    void TearDown() override { scenario_stop(); }

    static int run_diet_screen() { return ending_code(diet_screen(test_work())); }
    // The screen entered, left with ESC and entered again.
    static int run_diet_screen_twice() {
        diet_screen(test_work());
        return ending_code(diet_screen(test_work()));
    }

    // The basis as the Diet screen's fields hold it; the suggestion as the screen computes it.
    static void basis(int16_t age, char sex, int16_t weight, int16_t height, char activity) {
        DietBasis& basis = test_work().diet.basis;
        basis.age = age;
        basis.sex = sex;
        basis.weight = weight;
        basis.height = height;
        basis.activity = activity;
        basis.pregnant = 'N';
        basis.lactating = 'N';
        basis.suggested_calories = suggested_calories_of(basis);
    }

    // Starts the screen past the help box of the first entry.
    static void enter(int (*program)() = run_diet_screen) {
        scenario_start(program);
        scenario_keys({"SPACE"});
    }

    // Every cell of the screen: its characters and attributes.
    static std::string whole_screen() {
        std::string cells;
        for (int row = 0; row < 25; ++row) {
            cells += screen_text(row, 0, 80);
            for (int column = 0; column < 80; ++column) cells += static_cast<char>(screen_attribute(row, column));
        }
        return cells;
    }
};
