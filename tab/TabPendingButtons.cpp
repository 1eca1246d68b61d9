// The tool buttons' and scroll bars' own behaviour, not built yet: the scroll bars' repeat does
// nothing.
#include "tab/TTabScroll.h"

int TTabScroll::Timer() {
  return 0;
}
