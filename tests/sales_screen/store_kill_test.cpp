// Sales and returns stored by a child process that is killed with SIGKILL
// at every file step of its actions and at random moments: after the next
// start's recovery every file is the old or the new one for the whole
// action, so the sold counts, the stock, the transaction numbers, the month
// lines and the members' spending agree, and no temporary file is left.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

#include "data_store/data_store.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "support/kill_fixture.h"
#include "support/store_workload.h"

namespace {

using namespace store_workload;

class 中斷測試 : public shoptest::中斷測試基底 {
 protected:
  void SetUp() override {
    中斷測試基底::SetUp();
    產生資料(規模{});
    ASSERT_EQ(檢查(規模{}), QString());
  }
  void TearDown() override {
    platform::setClock(nullptr);
    中斷測試基底::TearDown();
  }
};

TEST_F(中斷測試, 每個檔案步驟中斷後檔案一致) {
  // Two actions of each kind, killed at step 1, 2, ... until a child gets
  // through both (a sale takes 12 steps with a member, a return 9).
  for (種類 k : {種類::出售, 種類::退貨, 種類::交替}) {
    for (int step = 1; step <= 40; ++step) {
      SCOPED_TRACE(step);
      ASSERT_TRUE(殺一次(k, step, 0, unsigned(step), 2));
      ASSERT_EQ(檢查(規模{}), QString()) << "kind " << int(k) << " step " << step;
    }
  }
}

TEST_F(中斷測試, 隨機時間中斷後檔案一致) {
  std::mt19937 rnd(7);
  for (種類 k : {種類::出售, 種類::退貨, 種類::交替}) {
    for (int i = 0; i < 25; ++i) {
      const int delay = std::uniform_int_distribution<int>(0, 4000)(rnd);
      SCOPED_TRACE(delay);
      ASSERT_TRUE(殺一次(k, 0, delay, rnd()));
      ASSERT_EQ(檢查(規模{}), QString()) << "kind " << int(k) << " delay " << delay;
    }
  }
}

}  // namespace
