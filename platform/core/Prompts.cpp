/*
 * Resolves one process-wide pointer afresh on each Prompts() call.
 */
#include "platform/core/Prompts.h"

#include "platform/core/ScriptedPrompts.h"

namespace {
ScriptedPrompts& Fallback() {
  static ScriptedPrompts fallback;
  return fallback;
}
// Not owned: replace it through SetPrompts before the object dies.
IPrompts* current = nullptr;
}  // namespace

IPrompts& Prompts() {
  return current ? *current : Fallback();
}

void SetPrompts(IPrompts* prompts) {
  current = prompts;
}
