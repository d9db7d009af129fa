// Every test binary starts with its own empty settings folder: no test may reach the real one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "tests/support/TestFiles.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
#ifndef _WIN32
  // Local time far from UTC, where CI runs: a file time taken as UTC instead of local time falls on
  // another day. (Windows takes its zone from the system, not from TZ.)
  setenv("TZ", "UTC-14", 1);
  tzset();
#endif
  const ostrel::test::ConfigHomeScope configHome;
  return RUN_ALL_TESTS();
}
