/*
 * Copies text up to whichever comes first: the source's end, its NUL or the last place that leaves
 * room for a terminator.
 */
#include "foundation/CopyBounded.h"

#include <cstdint>

char* CopyBounded(char* destination, const char* limit, const char* source, const char* sourceEnd) {
  if (!destination || !source) return destination;
  // Addresses are compared as integers because C++ leaves the order of unrelated pointers
  // unspecified.
  const auto at = [](const char* p) { return reinterpret_cast<std::uintptr_t>(p); };
  const bool bounded = limit && at(limit) >= at(destination);
  // Without room for even the terminating NUL nothing may be written.
  if (bounded && limit == destination) return destination;
  char* out = destination;
  while ((sourceEnd ? at(source) < at(sourceEnd) : true) && *source != '\0' &&
         (!bounded || at(out) + 1 < at(limit)))
    *out++ = *source++;
  *out = '\0';
  return out;
}
