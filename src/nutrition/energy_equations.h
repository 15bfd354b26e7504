// The published equations of a day's energy needs, in kcal, over metric measures.
#pragma once

#include <cstdint>

constexpr double kilograms_per_pound = 0.45359237;
constexpr double centimetres_per_inch = 2.54;

// Activity as the diet basis gives it: L, M or A.
enum class ActivityLevel : int8_t { light, moderate, active };

// Mifflin-St Jeor (1990), simplified: the resting energy of a man or a woman of `age` years.
double mifflin_st_jeor_resting(bool male, int32_t age, double kilograms, double centimetres);
// The conventional factor that makes the resting figure a day's need: 1.375, 1.55, 1.725.
double mifflin_activity_factor(ActivityLevel level);
// The factor for a day less active than light: 1.2.
constexpr double mifflin_sedentary_factor = 1.2;

// The estimated energy requirement of the dietary reference intakes (IOM 2005) for normal weight, ages 3 and
// over: boys and girls 3-8 (+20 kcal of growth) and 9-18 (+25), men and women 19 and over; L, M and A are
// low active, active and very active. The physical activity coefficient used is given in `coefficient`.
double dri_energy_requirement(bool male, int32_t age, double kilograms, double metres, ActivityLevel level,
                              double* coefficient);

// Body mass index, kg / m².
double body_mass_index(double kilograms, double metres);
