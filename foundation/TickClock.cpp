/*
 * Defines the shared clock counter, which starts at zero.
 */
#include "foundation/TickClock.h"

std::atomic<uint32_t> TickMs{0};
