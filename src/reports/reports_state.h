// The process-wide state of printing, put back as at program load.
#pragma once

// LPT1 chosen, both printer ports closed with nothing gathered.
void reports_reset();
