// The process-wide state of printing and help, put back as at program load.
#pragma once

// LPT1 chosen, both printer ports closed with nothing gathered, help lines from the heap.
void reports_reset();
