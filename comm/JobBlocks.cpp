#include "comm/JobBlocks.h"
