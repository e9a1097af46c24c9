// Month sales files, purchase and payment files, repair orders and receipt
// headings that are there but cannot be read (no permission, an I/O error
// at the open or after 4 KiB, a read cut short): every reader names that
// outcome, and every writer and action that would write such a file, or
// depends on it, refuses before anything changes, naming the file.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <functional>
#include <map>

#include "data_store/goods_stock.h"
#include "data_store/purchase_changes.h"
#include "data_store/purchase_files.h"
#include "data_store/purchase_sums.h"
#include "data_store/repair_orders.h"
#include "data_store/returns.h"
#include "data_store/sales_files.h"
#include "fixture.h"
#include "support/as_nobody.h"
#include "support/read_faults.h"

namespace data_store::testing {
namespace {

using shoptest::無法讀取訊息;
using shoptest::讀取故障例;
using shoptest::讀取故障中;
using shoptest::k讀取故障例;

constexpr int k行數 = 60;  // every file below is longer than 4 KiB

出售記錄 出售(int i) {
  出售記錄 r;
  r.條碼編號 = QStringLiteral("T%1").arg(i);
  r.物品類別 = u"飲料"_qs;
  r.商品名稱 = QStringLiteral("紅茶%1").arg(i);
  r.規格名稱 = u"大杯"_qs;
  r.進貨價 = u"12.5"_qs;
  r.出售金額 = u"30"_qs;
  r.數量 = u"1"_qs;
  r.出售日期 = u"2024年3月5日"_qs;
  r.交易序號 = QStringLiteral("C%1").arg(i);
  return r;
}

進貨記錄 進貨(int i) {
  進貨記錄 r;
  r.進貨廠商 = u"甲商"_qs;
  r.進貨日期 = u"2026年3月1日"_qs;
  r.種類 = u"零食"_qs;
  r.名稱 = QStringLiteral("餅%1").arg(i);
  r.規格 = u"大"_qs;
  r.進貨價 = u"5"_qs;
  r.進貨量 = u"2"_qs;
  r.金額 = u"10"_qs;
  r.結算方式 = u"月結"_qs;
  return r;
}

維修記錄 訂單(int i) {
  return {u"0"_qs, QStringLiteral("客人%1").arg(i), u"0912345678"_qs, QString(), u"手機"_qs, QString(),
          u"不開機，螢幕有裂痕"_qs, u"急件"_qs, u"2024年5月1日"_qs, QString(), QString(), QString(), QString()};
}

class 無法讀取測試 : public 資料夾測試 {
 protected:
  const QString 月檔 = 出售記錄檔名(2024, 3);
  const QString 進貨檔 = 進貨記錄檔名(2026, 3);
  const QString 結款檔 = 結款狀況檔名(2026);

  void SetUp() override {
    資料夾測試::SetUp();
    std::vector<出售記錄> 出售們;
    std::vector<進貨記錄> 進貨們;
    std::vector<結款記錄> 結款們;
    std::vector<維修記錄> 訂單們;
    QString 商品, 庫存;
    for (int i = 0; i < k行數; ++i) {
      出售們.push_back(出售(i));
      進貨們.push_back(進貨(i));
      訂單們.push_back(訂單(i));
      商品 += shoptest::商品行({QStringLiteral("T%1").arg(i), u"飲料"_qs, QStringLiteral("紅茶%1").arg(i), u"大杯"_qs,
                                u"12.5"_qs, u"30"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"5"_qs, u"30"_qs,
                                QString(), QString(), {QStringLiteral("飲料紅茶%1大杯").arg(i)}});
      庫存 += shoptest::庫存行({QStringLiteral("T%1").arg(i), u"飲料"_qs, QStringLiteral("紅茶%1").arg(i), u"大杯"_qs,
                                u"2024年1月2日"_qs, u"12.5"_qs, u"9"_qs});
    }
    for (int i = 0; i < 4 * k行數; ++i)
      結款們.push_back({QString::number(i % 12 + 1), QStringLiteral("廠商%1").arg(i), u"1"_qs});
    寫入位元組(月檔, 出售記錄位元組(出售們));
    platform::makeFolder(進貨資料夾);
    寫入位元組(進貨檔, 進貨記錄位元組(進貨們));
    寫入位元組(結款檔, 結款狀況位元組(結款們));
    platform::makeFolder(維修資料夾);
    寫入位元組(維修記錄檔, 維修記錄內容(訂單們, {}));
    簽收單格式 標籤;
    標籤.標題 = {u"小店"_qs, u"地址"_qs, u"電話"_qs, u"傳真"_qs, u"網址"_qs};
    標籤.規定說明 = QString(2500, u'條');
    寫入位元組(簽收單格式檔, 簽收單格式內容(標籤));
    寫入(出售設定檔, 商品);
    寫入(庫存商品檔, 庫存);
    ASSERT_TRUE(讀取出售設定());
    ASSERT_TRUE(讀取庫存資料());
    for (const QString& f : 全部檔案()) ASSERT_GT(platform::fileSize(f), 4096) << f.toStdString();
    訊息記錄.clear();
  }

  QStringList 全部檔案() const {
    return {月檔, 進貨檔, 結款檔, 維修記錄檔, 簽收單格式檔, 出售設定檔, 庫存商品檔};
  }
  // Every data file's bytes, and the files in each data folder.
  std::map<QString, QByteArray> 快照() {
    std::map<QString, QByteArray> out;
    for (const QString& f : 全部檔案()) out[f] = 位元組(f);
    for (const QString& 夾 : {u"\\出售資料"_qs, 進貨資料夾, 維修資料夾})
      out[夾] = platform::listFolder(夾).join(u'|').toUtf8();
    return out;
  }
};

// Each reader of these files: the file is there, could not be read (the
// reader's result names it and the reason), is not damaged and gives no
// record; nothing is told (the window tells it).
TEST_F(無法讀取測試, EveryReaderNamesTheFileItCouldNotRead) {
  struct 讀法 {
    const char* 名;
    QString 檔;
    // The read's outcome, the reader's damage and the records given.
    std::function<std::tuple<platform::ReadStatus, bool, size_t>()> 讀;
  };
  auto 結果 = [](const auto& r, size_t n) { return std::tuple{platform::ReadStatus(r.讀取), r.損壞, n}; };
  // (The month sales readers are asked the same.)
  const auto& 月檔結果 = 結果;
  const std::vector<讀法> 讀法們{
      {"month sales file", 月檔, [&] { const auto r = 讀取出售記錄檔(2024, 3); return 月檔結果(r, r.記錄.size()); }},
      {"month sales file line by line", 月檔,
       [&] {
         size_t n = 0;
         const auto r = 逐筆讀取出售記錄檔(2024, 3, [&](const 出售記錄&, int) { ++n; });
         return 月檔結果(r, n);
       }},
      {"month sales file in slices", 月檔,
       [&] {
         size_t n = 0;
         const auto r = 切片讀取出售記錄檔(2024, 3, [&](const platform::RecordReader&) { ++n; },
                                           [&](const platform::RecordSlices&, int) { ++n; });
         return 月檔結果(r, n);
       }},
      {"purchase month file", 進貨檔, [&] { const auto r = 讀取進貨記錄檔(2026, 3); return 結果(r, r.記錄.size()); }},
      {"purchase month file line by line", 進貨檔,
       [&] {
         const auto r = 逐筆讀取進貨記錄檔(2026, 3, [](QStringList&) {});
         return 結果(r, r.筆數);
       }},
      {"purchase month file, read once for several", 進貨檔,
       [&] {
         const 進貨記錄共讀 共讀;
         const auto r = 讀取進貨記錄檔(2026, 3);
         return 結果(r, r.記錄.size());
       }},
      {"purchase month summary", 進貨檔, [&] { const auto r = 讀取進貨摘要(2026, 3); return 結果(r, r.記錄.size()); }},
      {"payment file", 結款檔, [&] { const auto r = 讀取結款狀況檔(2026); return 結果(r, r.記錄.size()); }},
      {"repair orders", 維修記錄檔, [&] { const auto r = 讀取維修記錄檔(); return 結果(r, r.記錄.size()); }},
      {"receipt headings", 簽收單格式檔,
       [&] {
         const auto r = 讀取簽收單格式檔();
         return 結果(r, static_cast<size_t>(r.格式 ? 1 : 0));
       }},
  };
  for (const 讀取故障例& 故障 : k讀取故障例) {
    for (const 讀法& d : 讀法們) {
      SCOPED_TRACE(std::string(故障.名) + ", " + d.名);
      platform::forgetFailedReads();
      const 讀取故障中 f({d.檔}, 故障.故障);
      const auto [讀取, 損壞, 筆數] = d.讀();
      EXPECT_FALSE(讀取.absent()) << "a file that is there is no missing file";
      EXPECT_FALSE(損壞) << "nor a damaged one";
      EXPECT_EQ(筆數, 0u) << "no part of it is taken as its records";
      ASSERT_TRUE(讀取.unreadable());
      EXPECT_EQ(讀取.file, d.檔);
      EXPECT_FALSE(讀取.reason.isEmpty());
    }
  }
  EXPECT_TRUE(訊息記錄.empty());
  // The summary kept of a file that could not be read is never the file's.
  const 進貨摘要 讀 = 讀取進貨摘要(2026, 3);
  進貨摘要 未讀;
  {
    const 讀取故障中 f({進貨檔}, k讀取故障例[1].故障);
    未讀 = 讀取進貨摘要(2026, 3);
    EXPECT_FALSE(仍是(讀, 2026, 3));
  }
  EXPECT_TRUE(仍是(讀, 2026, 3));
  EXPECT_FALSE(仍是(未讀, 2026, 3));
}

// Each action that would write one of these files, or store something that
// depends on it, while the file cannot be read: refused, told once in the
// message of unreadable files naming it, and every file as it was.
TEST_F(無法讀取測試, NoActionWritesAFileThatCouldNotBeRead) {
  const 出售記錄 第一 = 出售(0);
  const 列出出售記錄 列出{2024, 3, 0, 第一};
  維修檔 表;  // the repair window's table, read before the file failed
  struct 動作 {
    const char* 名;
    QString 檔;                   // the file that cannot be read
    std::function<void()> 先;     // done before the file fails (may be empty)
    std::function<bool()> 拒絕;   // the action; true when it was refused as it should be
  };
  const std::vector<動作> 動作們{
      {"delete a sales line", 月檔, {},
       [&] { return 刪除出售記錄(2024, 3, 0, &第一) == 改寫結果::檔案無法讀取; }},
      {"change a sales line", 月檔, {},
       [&] {
         QString 旗標 = u"YES"_qs;
         const bool r = 修改出售記錄(旗標, 2024, 3, 0, u"X"_qs, u"飲料"_qs, u"綠茶"_qs, u"大杯"_qs,
                                      platform::Currency::fromText(u"10"_qs), 1, platform::Currency::fromText(u"20"_qs),
                                      1, &第一) == 改寫結果::檔案無法讀取;
         return r && 旗標 == u"YES"_qs;
       }},
      {"return a sales line whose month file fails", 月檔, {},
       [&] { return 退回整筆出售記錄(列出).狀態 == 退貨狀態::檔案無法讀取; }},
      {"return a sales line whose goods file fails", 出售設定檔, {},
       [&] {
         const 退貨結果 r = 退回整筆出售記錄(列出);
         return r.狀態 == 退貨狀態::檔案無法讀取 && 庫存商品表[0].庫存數量 == u"9"_qs;
       }},
      {"store a purchase in that month", 進貨檔, {},
       [&] {
         庫存批 批;
         批.物品類別 = u"零食"_qs;
         批.商品名稱 = u"餅"_qs;
         批.庫存數量 = u"2"_qs;
         const int n = 庫存商品筆數;
         return !新增進貨({{{2026, 3}, {進貨(99)}}}, {批}) && 庫存商品筆數 == n;
       }},
      {"delete a purchase line shown from a read before", 進貨檔, {},
       [&] {
         所讀<進貨記錄> 基準 = 讀取進貨月檔(2026, 3);
         基準.記錄 = {進貨(0), 進貨(1)};
         return 基準.讀取.unreadable() && 刪除進貨記錄(基準, 2026, 3, 0) == 存檔結果::無法讀取;
       }},
      {"change a purchase line shown from a read before", 進貨檔, {},
       [&] {
         所讀<進貨記錄> 基準 = 讀取進貨月檔(2026, 3);
         基準.記錄 = {進貨(0), 進貨(1)};
         進貨記錄 新 = 進貨(0);
         新.進貨量 = u"3"_qs;
         待存變更<進貨記錄> w;
         return 準備改寫進貨記錄(基準, 2026, 3, 0, 新, w) == 存檔結果::無法讀取 && w.改寫.內容.isEmpty() &&
                基準.記錄.size() == 2;
       }},
      {"mend a purchase month file", 進貨檔, {}, [&] { return !重寫損壞進貨記錄檔(2026, 3); }},
      {"record a supplier paid", 結款檔, {},
       [&] {
         所讀<結款記錄> 基準 = 讀取結款所讀(2026);
         基準.記錄 = {{u"3"_qs, u"shown"_qs, u"0"_qs}};
         return 基準.讀取.unreadable() && !記錄結款狀況(基準, 2026, 3, u"甲商"_qs, true) &&
                基準.記錄.size() == 1 && 基準.記錄[0].結款廠商 == u"shown"_qs;
       }},
      {"mend the payment file", 結款檔, {}, [&] { return !重寫損壞結款狀況檔(2026); }},
      {"add a repair order", 維修記錄檔, {}, [&] { return !附加維修記錄(訂單(99), u"滿"_qs); }},
      {"rewrite the orders kept from a reload that could not read", 維修記錄檔, [&] { 表 = 讀取維修記錄檔(); },
       [&] {
         重讀維修記錄檔(表);
         if (!表.讀取.unreadable() || 表.記錄.size() != static_cast<size_t>(k行數)) return false;
         std::vector<維修記錄> 畫面 = 表.記錄;
         畫面[0].維修狀態 = u"1"_qs;
         return 儲存維修記錄(表, 畫面) == 存檔結果::無法讀取 && 表.記錄.size() == static_cast<size_t>(k行數);
       }},
      {"mend the repair orders", 維修記錄檔, {}, [&] { return !修復維修記錄檔(讀取維修記錄檔()); }},
      {"save the receipt headings read from it", 簽收單格式檔, {},
       [&] {
         const 簽收單格式讀取 讀 = 讀取簽收單格式檔();
         if (!讀.讀取.unreadable()) return false;
         所讀<簽收單格式> 基準 = 簽收單所讀(讀, 簽收單格式{});
         簽收單格式 新;
         新.標題[0] = u"新店名"_qs;
         return 儲存簽收單格式(基準, 新) == 存檔結果::無法讀取;
       }},
  };
  for (const 讀取故障例& 故障 : k讀取故障例) {
    for (const 動作& a : 動作們) {
      SCOPED_TRACE(std::string(故障.名) + ", " + a.名);
      platform::forgetFailedReads();
      ASSERT_TRUE(讀取庫存資料());
      if (a.先) a.先();
      const auto 前 = 快照();
      訊息記錄.clear();
      {
        const 讀取故障中 f({a.檔}, 故障.故障);
        EXPECT_TRUE(a.拒絕());
      }
      EXPECT_TRUE(快照() == 前) << "every file as it was, no file left beside them";
      ASSERT_EQ(訊息記錄.size(), 1u);
      EXPECT_TRUE(無法讀取訊息(訊息記錄[0].文字, {a.檔})) << 訊息記錄[0].文字.toStdString();
      EXPECT_EQ(訊息記錄[0].標題, u"錯誤提示"_qs);
      EXPECT_EQ(訊息記錄[0].旗標, platform::vbCritical);
    }
  }
  // Read again, the files are the program's to write once more.
  訊息記錄.clear();
  EXPECT_EQ(刪除出售記錄(2024, 3, 0, &第一), 改寫結果::完成);
  EXPECT_TRUE(附加維修記錄(訂單(99), u"滿"_qs));
  EXPECT_TRUE(訊息記錄.empty());
}

// The repair window's reload: the orders read before stay while the file
// cannot be read, and a read that succeeds again replaces them whole.
TEST_F(無法讀取測試, ARepairReloadThatCannotReadKeepsTheOrdersUntilItReadsAgain) {
  維修檔 表 = 讀取維修記錄檔();
  ASSERT_EQ(表.記錄.size(), static_cast<size_t>(k行數));
  寫入位元組(維修記錄檔, 維修記錄內容({訂單(1)}, {}));
  {
    const 讀取故障中 f({維修記錄檔}, k讀取故障例[1].故障);
    重讀維修記錄檔(表);
  }
  EXPECT_EQ(表.記錄.size(), static_cast<size_t>(k行數));
  ASSERT_TRUE(表.讀取.unreadable());
  EXPECT_EQ(表.讀取.file, 維修記錄檔);
  重讀維修記錄檔(表);
  EXPECT_FALSE(表.讀取.unreadable());
  EXPECT_EQ(表.記錄.size(), 1u);
  EXPECT_TRUE(訊息記錄.empty());
}

// A folder on the way that cannot be entered (real rights, as a user they
// hold back): a supplier's payment, a new repair order and a change of an
// order read before are refused, each naming its folder (which cannot be
// listed either, so that whether the file is there is not known), and
// nothing changes; once the folders can be entered, the very next call of each
// stores it, once.
TEST_F(無法讀取測試, AFolderThatCannotBeEnteredRefusesUntilItCanThenEachActionStoresOnce) {
  const QStringList 夾 = {進貨資料夾, 維修資料夾};
  if (::geteuid() == 0) {
    // The user the steps run as owns the folders and their files, so that
    // it may close and open them.
    for (const QString& d : 夾) {
      const QString 實 = platform::path(d);
      ASSERT_EQ(::chown(QFile::encodeName(實).constData(), 65534, 65534), 0);
      for (const QString& f : platform::listFolder(d))
        ASSERT_EQ(::chown(QFile::encodeName(實 + u'/' + f).constData(), 65534, 65534), 0);
    }
  }
  維修檔 表 = 讀取維修記錄檔();
  ASSERT_EQ(表.記錄.size(), static_cast<size_t>(k行數));
  // A purchase line deleted and another changed, from reads made before.
  所讀<進貨記錄> 刪基準 = 讀取進貨月檔(2026, 3), 改基準 = 讀取進貨月檔(2026, 3);
  進貨記錄 改 = 進貨(1);
  改.進貨量 = u"77"_qs;
  const auto 前 = 快照();
  const auto 設權限 = [&](unsigned 權限) {
    for (const QString& d : 夾) ASSERT_EQ(::chmod(QFile::encodeName(platform::path(d)).constData(), 權限), 0);
  };
  const bool 已執行 = shoptest::以無權限使用者執行(夾, [&] {
    設權限(0);
    所讀<結款記錄> 款;
    EXPECT_FALSE(記錄結款狀況(款, 2026, 3, u"新商"_qs, true));
    EXPECT_FALSE(附加維修記錄(訂單(99), u"滿"_qs));
    std::vector<維修記錄> 畫面 = 表.記錄;
    畫面[0].維修狀態 = u"1"_qs;
    EXPECT_EQ(儲存維修記錄(表, 畫面), 存檔結果::無法讀取);
    EXPECT_EQ(表.記錄.size(), static_cast<size_t>(k行數)) << "the orders read before stay";
    // A folder that can be neither entered nor listed hides whether its
    // files are there: each message names the folder, not the file.
    ASSERT_EQ(訊息記錄.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      const QString 夾名 = i == 0 ? 進貨資料夾 : 維修資料夾;
      EXPECT_TRUE(無法讀取訊息(訊息記錄[i].文字, {})) << 訊息記錄[i].文字.toStdString();
      EXPECT_TRUE(訊息記錄[i].文字.contains(u"\r\n資料夾 "_qs + 夾名 + u"（沒有進入資料夾 "_qs + 夾名 + u" 的權限"_qs))
          << 訊息記錄[i].文字.toStdString();
    }
    訊息記錄.clear();
    待存變更<進貨記錄> 變更;
    EXPECT_EQ(刪除進貨記錄(刪基準, 2026, 3, 0), 存檔結果::無法讀取);
    EXPECT_EQ(準備改寫進貨記錄(改基準, 2026, 3, 1, 改, 變更), 存檔結果::無法讀取);
    EXPECT_EQ(刪基準.記錄.size(), static_cast<size_t>(k行數)) << "the lines read before stay";
    EXPECT_EQ(改基準.記錄.size(), static_cast<size_t>(k行數));
    ASSERT_EQ(訊息記錄.size(), 2u);
    for (const auto& m : 訊息記錄)
      EXPECT_TRUE(m.文字.contains(u"\r\n資料夾 "_qs + 進貨資料夾 + u"（沒有進入資料夾 "_qs + 進貨資料夾 + u" 的權限"_qs))
          << m.文字.toStdString();
    設權限(0755);
    EXPECT_TRUE(快照() == 前);
    訊息記錄.clear();
    EXPECT_EQ(刪除進貨記錄(刪基準, 2026, 3, 0), 存檔結果::已儲存);
    ASSERT_EQ(準備改寫進貨記錄(改基準, 2026, 3, 1, 改, 變更), 存檔結果::已儲存);
    EXPECT_EQ(儲存進貨修改(改基準, 2026, 3, 1, 改, std::move(變更), -1, QString(), QString(), QString()),
              存檔結果::已儲存);
    const 進貨記錄檔 進貨後 = 讀取進貨記錄檔(2026, 3);
    ASSERT_EQ(進貨後.記錄.size(), static_cast<size_t>(k行數 - 1)) << "one line deleted, once";
    EXPECT_EQ(進貨後.記錄[0].進貨量, u"77"_qs) << "the line changed where the file holds it now";
    EXPECT_TRUE(記錄結款狀況(款, 2026, 3, u"新商"_qs, true));
    EXPECT_TRUE(附加維修記錄(訂單(99), u"滿"_qs));
    // The order added since is kept: the change goes on the file as it is.
    EXPECT_EQ(儲存維修記錄(表, 畫面), 存檔結果::已儲存);
    EXPECT_TRUE(訊息記錄.empty());
    const 結款狀況檔 款檔 = 讀取結款狀況檔(2026);
    ASSERT_EQ(款檔.記錄.size(), static_cast<size_t>(4 * k行數 + 1)) << "one payment appended, once";
    EXPECT_EQ(款檔.記錄.back().結款廠商, u"新商"_qs);
    const 維修檔 存 = 讀取維修記錄檔();
    ASSERT_EQ(存.記錄.size(), static_cast<size_t>(k行數 + 1)) << "one order added, once";
    EXPECT_EQ(存.記錄[0].維修狀態, u"1"_qs);
    EXPECT_EQ(存.記錄.back().送修人, u"客人99"_qs);
  });
  if (!已執行) GTEST_SKIP() << "cannot run as a user that file rights hold back";
}

// The same with real file rights, as a user they hold back.
TEST_F(無法讀取測試, AMonthFileWithoutReadPermissionIsNamedAndNotRewritten) {
  const QByteArray 前 = 位元組(月檔);
  const QString 實 = platform::path(月檔);
  ASSERT_TRUE(QFile::setPermissions(實, QFileDevice::WriteOwner));
  const 出售記錄 第一 = 出售(0);
  const bool 已執行 = shoptest::以無權限使用者執行({QStringLiteral("\\出售資料")}, [&] {
    const 出售記錄檔 讀 = 讀取出售記錄檔(2024, 3);
    EXPECT_FALSE(讀.讀取.absent());
    EXPECT_TRUE(讀.讀取.unreadable());
    EXPECT_EQ(刪除出售記錄(2024, 3, 0, &第一), 改寫結果::檔案無法讀取);
    ASSERT_EQ(訊息記錄.size(), 1u);
    EXPECT_TRUE(無法讀取訊息(訊息記錄[0].文字, {月檔}));
  });
  ASSERT_TRUE(QFile::setPermissions(實, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  if (!已執行) GTEST_SKIP() << "cannot run as a user that file rights hold back";
  EXPECT_EQ(位元組(月檔), 前);
}

}  // namespace
}  // namespace data_store::testing
