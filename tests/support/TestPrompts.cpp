/*
 * Keeps one shared object for the whole program, made on the first call.
 */
#include "support/TestPrompts.h"

ScriptedPrompts& TestPrompts() {
  static ScriptedPrompts prompts;
  return prompts;
}
