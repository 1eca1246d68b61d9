#include "foundation/LangText.h"

int LngIndex = 0;
