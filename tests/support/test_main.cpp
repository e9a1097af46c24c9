// The tests' main: the program's memory policy, as main() sets it, then the
// tests.
#include <gtest/gtest.h>

#include "platform/core/memory_policy.h"

int main(int argc, char** argv) {
  platform::setMemoryPolicy();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
