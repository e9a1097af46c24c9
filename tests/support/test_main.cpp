// The tests' main: the program's memory policy, as main() sets it, then the
// tests.
#include <gtest/gtest.h>

#include "platform/core/memory_policy.h"
#include "platform/core/records.h"

namespace {

// Each test starts with no field noted as written with "?" (a test that
// writes such a text on purpose leaves nothing for the next one's writes).
class ForgetUnstorable : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { platform::forgetUnstorable(); }
};

}  // namespace

int main(int argc, char** argv) {
  platform::setMemoryPolicy();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ForgetUnstorable);
  return RUN_ALL_TESTS();
}
