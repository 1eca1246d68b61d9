/*
 * Gives one fixed colour; the argument is not looked at.
 */
#include "foundation/MarkColor.h"

TColor MarkColor(int) {
  return clFuchsia;
}
