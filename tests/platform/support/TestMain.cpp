// Every test binary starts with its own empty settings folder: no test may reach the real one.

#include <gtest/gtest.h>

#include "support/TestFiles.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const ostrel::test::ConfigHomeScope configHome;
  return RUN_ALL_TESTS();
}
