// Test entry for every test program: an offscreen QApplication (for the tests that build
// windows) and the scripted prompts, so that no test can hang on a modal box.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

#include "platform/core/Prompts.h"
#include "support/TestPrompts.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  ::testing::InitGoogleTest(&argc, argv);
  SetPrompts(&TestPrompts());
  const int result = RUN_ALL_TESTS();
  SetPrompts(nullptr);
  return result;
}
