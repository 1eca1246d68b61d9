#pragma once
// Tests of numbers that must read and print the same whatever the desktop's language: the test
// command runs them once more under LC_ALL=cs_CZ.UTF-8 and once under de_DE.UTF-8, where the C
// library's own decimal point is ",".
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

// Takes the locale named by LC_ALL for the whole C library (the test program had put the
// numbers back to "C"), and checks that it really is in force.
class DesktopLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* wanted = std::getenv("LC_ALL");
    if (!wanted || !*wanted || std::strcmp(wanted, "C") == 0) return;
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << wanted << " is not available";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << wanted;
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};
