// The energy equations: Mifflin-St Jeor and the DRI estimated energy requirement.
#include "nutrition/energy_equations.h"

namespace {

// One DRI equation: intercept - per_year x age + PA x (per_kilogram x kg + per_metre x m) + growth.
struct EnergyEquation {
    double intercept;
    double per_year;
    double per_kilogram;
    double per_metre;
    double coefficients[3];  // low active, active, very active
};

const EnergyEquation boys = {88.5, 61.9, 26.7, 903, {1.13, 1.26, 1.42}};
const EnergyEquation girls = {135.3, 30.8, 10.0, 934, {1.16, 1.31, 1.56}};
const EnergyEquation men = {662, 9.53, 15.91, 539.6, {1.11, 1.25, 1.48}};
const EnergyEquation women = {354, 6.91, 9.36, 726, {1.12, 1.27, 1.45}};

// The energy deposited by growth: ages 3 to 8 and 9 to 18.
constexpr double growth_to_eight = 20;
constexpr double growth_to_eighteen = 25;
constexpr int32_t adult_age = 19;

int level_index(ActivityLevel level) { return level == ActivityLevel::moderate ? 1 : level == ActivityLevel::active ? 2 : 0; }

}  // namespace

double mifflin_st_jeor_resting(bool male, int32_t age, double kilograms, double centimetres) {
    return 10 * kilograms + 6.25 * centimetres - 5.0 * age + (male ? 5 : -161);
}

double mifflin_activity_factor(ActivityLevel level) {
    const double factors[3] = {1.375, 1.55, 1.725};
    return factors[level_index(level)];
}

double dri_energy_requirement(bool male, int32_t age, double kilograms, double metres, ActivityLevel level,
                              double* coefficient) {
    bool adult = age >= adult_age;
    const EnergyEquation& equation = adult ? (male ? men : women) : (male ? boys : girls);
    double growth = adult ? 0 : age <= 8 ? growth_to_eight : growth_to_eighteen;
    double pa = equation.coefficients[level_index(level)];
    if (coefficient != nullptr) *coefficient = pa;
    return equation.intercept - equation.per_year * age +
           pa * (equation.per_kilogram * kilograms + equation.per_metre * metres) + growth;
}

double body_mass_index(double kilograms, double metres) { return metres > 0 ? kilograms / (metres * metres) : 0; }
