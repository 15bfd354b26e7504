// The program's one sound, the alarm, built from speaker routines on timer channel 2.
#pragma once

#include <cstdint>

void alarm();
void sound_effect(int16_t count, int16_t low, int16_t high, int16_t delay, int16_t count_step, int16_t low_step,
                  int16_t high_step, int16_t delay_step, int16_t bursts, int16_t passes);
void tone_burst(uint16_t low, uint16_t high, uint16_t count);
uint16_t next_random();
void delay_loop(uint16_t units);
