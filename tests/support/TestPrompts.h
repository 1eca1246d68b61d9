#pragma once
// The scripted prompts that every test program installs; a test scripts answers on it and reads
// what was shown, and should Clear() it first.
#include "platform/core/ScriptedPrompts.h"

ScriptedPrompts& TestPrompts();
