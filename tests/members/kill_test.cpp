// The member window's actions that change several files, stored by a child
// process killed with SIGKILL at every file step: a redemption (member and
// offers files), deleting a member's past sale (month and member files) and
// taking it back (month, goods, stock and member files). After the next
// start's recovery the files are all as before or all as after.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <functional>
#include <map>

#include "data_store/data_store.h"
#include "data_store/members.h"
#include "data_store/returns.h"
#include "data_store/sales_files.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "support/data_files.h"
#include "support/kill_fixture.h"
#include "support/records.h"

namespace {

namespace ds = data_store;
using namespace platform;

const QString k會員 = u"\"C1\",\"2023年6月1日\",\"350\",\"王五\",\"\",\"\",\"\",\"0\",0,0,\"\"\r\n"_qs;
const QString k優惠 = u"3,\"兌換商品\",\"毛巾\",2,\"\",\"\",\"\",100,32\r\n"_qs;

QString 出售(const QString& 額) {
  shoptest::出售欄 f;
  f.條碼編號 = u"22"_qs;
  f.物品類別 = u"飲料"_qs;
  f.商品名稱 = u"綠茶"_qs;
  f.進貨價 = u"5"_qs;
  f.出售金額 = 額;
  f.數量 = u"1"_qs;
  f.出售日期 = u"2024年5月1日"_qs;
  f.會員鍵 = u"2023年6月1日王五"_qs;
  f.交易序號 = u"A1"_qs;
  return shoptest::出售行(f);
}

const QStringList k檔案{ds::會員客戶檔, ds::積分優惠檔, ds::出售設定檔, ds::庫存商品檔, ds::出售記錄檔名(2024, 5)};

std::map<QString, QByteArray> 快照() {
  std::map<QString, QByteArray> m;
  for (const QString& f : k檔案) m[f] = readAll(f);
  return m;
}

class 會員中斷測試 : public shoptest::中斷測試基底 {
 protected:
  void 產生() {
    ds::重設共用資料();
    for (const char* 夾 : {"\\出售資料", "\\會員資料"}) makeFolder(QString::fromUtf8(夾));
    shoptest::寫入(ds::會員客戶檔, k會員);
    shoptest::寫入(ds::積分優惠檔, k優惠);
    shoptest::寫入(ds::出售設定檔, shoptest::商品行({u"22"_qs, u"飲料"_qs, u"綠茶"_qs, {}, u"5"_qs, u"10"_qs, {}, {}, {}, {},
                                                    {}, u"9"_qs, {}, {}, {}, {u"茶葉綠茶"_qs}}));
    shoptest::寫入(ds::庫存商品檔, shoptest::庫存行({u"T"_qs, u"茶葉"_qs, u"綠茶"_qs, {}, {}, {}, u"1"_qs}));
    shoptest::寫入(ds::出售記錄檔名(2024, 5), 出售(u"100"_qs) + 出售(u"250"_qs));
    ASSERT_TRUE(ds::讀取出售設定());
    ASSERT_TRUE(ds::讀取庫存資料());
  }
  // Every step of the action: each kill leaves the old or the new files.
  void 每步中斷(const std::function<bool()>& 動作) {
    產生();
    const auto 前 = 快照();
    ASSERT_TRUE(子程序中斷於(0, 動作));
    const auto 後 = 快照();
    ASSERT_NE(前, 後);
    bool 完成 = false;
    for (int step = 1; step <= 60 && !完成; ++step) {
      產生();
      完成 = 子程序中斷於(step, 動作);
      const auto 現 = 快照();
      EXPECT_TRUE(現 == 前 || 現 == 後) << "step " << step;
      if (完成) {
        EXPECT_EQ(現, 後);
      }
    }
    EXPECT_TRUE(完成) << "the action ends within 60 steps";
  }
};

// The files as the member window changes them in each action.
ds::會員記錄 讀會員() { return ds::讀取會員客戶檔(ds::會員容量).記錄.at(0); }

TEST_F(會員中斷測試, RedemptionDeleteAndReturnAreWholeAtEveryStep) {
  每步中斷([] {
    ds::會員記錄 m = 讀會員();
    m.已兌點數 = u"3"_qs;
    std::vector<ds::積分優惠列> 列(ds::積分優惠列數);
    列[0] = {u"3"_qs, u"兌換商品"_qs, u"毛巾"_qs, u"1"_qs, {}};
    return ds::依序寫入並還原({ds::會員表改寫({m}, {}), ds::積分優惠改寫(列, u"100"_qs)});
  });
  每步中斷([] {
    const ds::出售記錄檔 月 = ds::讀取出售記錄檔(2024, 5);
    ds::檔案改寫 月檔;
    if (ds::準備刪除出售記錄(2024, 5, 0, &月.記錄[0], 月檔, ds::出售改寫格式::會員視窗) != ds::改寫結果::完成)
      return false;
    ds::會員記錄 m = 讀會員();
    m.消費金額 = u"250"_qs;
    return ds::依序寫入並還原({月檔, ds::會員表改寫({m}, {})});
  });
  每步中斷([] {
    const ds::出售記錄檔 月 = ds::讀取出售記錄檔(2024, 5);
    ds::會員記錄 m = 讀會員();
    m.消費金額 = u"100"_qs;
    ds::退貨內容 內容;
    內容.行 = {2024, 5, 1, 月.記錄[1]};
    內容.退貨數量 = 1;
    內容.退款金額 = Currency::fromText(u"250"_qs);
    內容.附帶改寫.push_back(ds::會員表改寫({m}, {}));
    內容.刪除格式 = ds::出售改寫格式::會員視窗;
    return ds::退回出售記錄(內容).狀態 == ds::退貨狀態::完成;
  });
}

}  // namespace
