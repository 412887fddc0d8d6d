#pragma once

#include "SunSign.h"

namespace vuzo {

// Maps the 0-based month position (0 = January) and day position (0 = day 1) of the
// main window's lists to a sun sign. Defined for month 0..11 and day 0..30, including
// days a month lacks; the entry checks refuse those before a reading is made.
SunSign SunSignForDate(int monthPosition, int dayPosition);

} // namespace vuzo
