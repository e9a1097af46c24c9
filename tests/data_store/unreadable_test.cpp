// The shared files (goods, stock, options, print arrangements) when they are
// there but cannot be read: the read keeps the table it had and tells the
// file once, every writer refuses with the file named, the file stays as it
// was, and once it reads again everything works as before.
#include <QFile>
#include <QScopeGuard>
#include <functional>
#include <utility>

#include "data_store/files.h"
#include "data_store/goods_file.h"
#include "data_store/internal.h"
#include "data_store/goods_stock.h"
#include "data_store/options.h"
#include "data_store/print_store.h"
#include "data_store/repair.h"
#include "data_store/save_merge.h"
#include "data_store/store.h"
#include "data_store/upgrade.h"
#include "fixture.h"
#include "platform/core/cp950.h"
#include "support/read_faults.h"

namespace data_store::testing {
namespace {

using shoptest::k讀取故障例;
using shoptest::讀取故障例;

class 共用檔無法讀取測試 : public 資料夾測試 {
 protected:
  shoptest::讀取故障 讀取故障_;
  void TearDown() override {
    讀取故障_.停止();
    資料夾測試::TearDown();
  }
  void 故障於(const QString& 檔名, const 讀取故障例& f) { 讀取故障_.設定({檔名}, f.於(platform::fileSize(檔名))); }
  // The file's bytes read past the program's file layer (and its faults).
  static QByteArray 原樣(const QString& 檔名) {
    QFile f(platform::path(檔名));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot open)");
  }
  // The messages since `從` that name the file and the reason.
  int 說明(size_t 從, const QString& 檔名, const char* 原因) const {
    int n = 0;
    for (size_t i = 從; i < 訊息記錄.size(); ++i)
      if (訊息記錄[i].文字.contains(檔名) && 訊息記錄[i].文字.contains(QString::fromUtf8(原因)) &&
          訊息記錄[i].標題 == u"錯誤提示"_qs)
        ++n;
    return n;
  }
};

QString 商品(int i) {
  const QString 名 = u"茶%1"_qs.arg(i);
  return shoptest::商品行({u"A%1"_qs.arg(i), u"飲料"_qs, 名, u"瓶"_qs, u"12"_qs, u"20"_qs, u"18"_qs, u"15"_qs,
                          u"1"_qs, u"3"_qs, u"50"_qs, u"7"_qs, QString(), QString(), QString(),
                          {u"飲料"_qs + 名 + u"瓶"_qs}});
}
QString 庫存(int i) {
  return shoptest::庫存行({u"S%1"_qs.arg(i), u"飲料"_qs, u"茶%1"_qs.arg(i), u"瓶"_qs, u"2024年5月1日"_qs, u"8"_qs,
                          u"10"_qs, u"1"_qs, QString(), QString(), u"0"_qs, u"甲商行"_qs, QString(), QString(),
                          QString(), u"42"_qs});
}
QString 列印(int i) {
  QString 行;
  for (int k = 1; k <= 17; ++k)
    行 += (k > 1 ? u","_qs : QString()) + u"\"%1\""_qs.arg(k == 1 ? 7 : k == 17 ? 10 : k == 8 ? i : k);
  return 行 + u"\r\n"_qs;
}

TEST_F(共用檔無法讀取測試, 共用檔讀不到時保留原表_只說一次_寫入全部拒絕_檔案不變) {
  struct 檔案例 {
    const char* 名稱;
    QString 檔名;
    std::function<QString(int)> 行;
    std::function<void()> 讀;
    std::function<int()> 筆數;
    std::vector<std::pair<const char*, std::function<bool()>>> 寫;
    bool 保留表 = true;  // options are read once, at the start, into an empty table
  };
  const std::vector<檔案例> 檔案們{
      {"goods", 出售設定檔, 商品, [] { 讀取出售設定(); }, [] { return 出售商品筆數; },
       {{"save", [] { return 儲存出售設定(); }},
        {"add", [] {
          出售商品 r;
          r.條碼編號 = u"B1"_qs;
          r.物品類別 = u"飲料"_qs;
          r.商品名稱 = u"新"_qs;
          return 新增出售商品(r);
        }}}},
      {"stock", 庫存商品檔, 庫存, [] { 讀取庫存資料(); }, [] { return 庫存商品筆數; },
       {{"save", [] { return 儲存庫存資料(); }}, {"delete a lot", [] { 選定序號 = 0; return 刪除庫存資料(); }}}},
      {"options", 選項檔, [](int i) { return u"\"選項%1\",\"1\"\r\n"_qs.arg(i); },
       [] {
         選項筆數 = 0;
         讀取選項設定();
       },
       [] { return 選項筆數; },
       {{"change", [] { return 儲存選項設定(u"選項1"_qs, u"0"_qs); }},
        {"add", [] { return 儲存選項設定(u"新選項"_qs, u"1"_qs); }}},
       false},
      {"print arrangements", 列印記錄檔, 列印, [] { 讀取列印記錄(); }, [] { return 列印記錄筆數; },
       {{"delete", [] { return 刪除列印記錄(7); }},
        {"add", [] {
           std::array<QString, 17> r;
           r.fill(u"1"_qs);
           r[0] = u"8"_qs;
           r[16] = u"10"_qs;
           return 增加列印記錄(r);
         }}}},
  };
  for (const 檔案例& c : 檔案們) {
    for (const 讀取故障例& f : k讀取故障例) {
      SCOPED_TRACE(std::string(c.名稱) + ": " + f.名);
      重設共用資料();
      QString 內容;
      for (int i = 0; i < 60; ++i) 內容 += c.行(i);
      寫入(c.檔名, 內容);
      c.讀();
      const int 筆數 = c.筆數();
      ASSERT_EQ(筆數, 60);
      const QByteArray 前 = 位元組(c.檔名);

      故障於(c.檔名, f);
      size_t 從 = 訊息記錄.size();
      c.讀();
      if (c.保留表) {
        EXPECT_EQ(c.筆數(), 筆數) << "the table the last read gave is kept";
      }
      EXPECT_EQ(說明(從, c.檔名, f.原因), 1) << "told";
      從 = 訊息記錄.size();
      c.讀();
      EXPECT_EQ(訊息記錄.size(), 從) << "told once";
      for (const auto& [名, 寫] : c.寫) {
        SCOPED_TRACE(名);
        從 = 訊息記錄.size();
        EXPECT_FALSE(寫());
        EXPECT_EQ(說明(從, c.檔名, f.原因), 1) << "the refusal names the file";
        EXPECT_EQ(原樣(c.檔名), 前);
      }
      EXPECT_EQ(結束次數, 0);

      // It reads again: the table and the writers are back.
      讀取故障_.停止();
      從 = 訊息記錄.size();
      c.讀();
      EXPECT_EQ(c.筆數(), 筆數);
      EXPECT_TRUE(c.寫.front().second());
      EXPECT_EQ(訊息記錄.size(), 從) << 訊息記錄.back().文字.toStdString();
    }
  }
}

TEST_F(共用檔無法讀取測試, 修復與舊設定升級遇到讀不到的檔案時什麼都不改) {
  for (const 讀取故障例& f : k讀取故障例) {
    SCOPED_TRACE(f.名);
    // A damaged stock file that cannot be read when the repair reads it.
    QString 內容;
    for (int i = 0; i < 60; ++i) 內容 += 庫存(i);
    寫入(庫存商品檔, 內容 + u"\"壞\"\r\n"_qs);
    const QByteArray 庫存前 = 位元組(庫存商品檔);
    故障於(庫存商品檔, f);
    size_t 從 = 訊息記錄.size();
    EXPECT_EQ(自動修復(修復實例::庫存資料, 庫存商品檔), 修復結果::寫入失敗);
    EXPECT_EQ(說明(從, 庫存商品檔, f.原因), 1);
    EXPECT_EQ(原樣(庫存商品檔), 庫存前);
    EXPECT_FALSE(platform::fileExists(備份檔名(庫存商品檔)));
    EXPECT_EQ(結束次數, 0);

    // The older settings file that cannot be read is neither converted nor
    // removed, and the settings file keeps what it held.
    寫入(舊設定檔, u"\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\"\r\n"_qs);
    寫入(設定資料檔, u"\"43\"\r\n"_qs);
    const QByteArray 舊前 = 位元組(舊設定檔), 設定前 = 位元組(設定資料檔);
    故障於(舊設定檔, f);
    從 = 訊息記錄.size();
    升級設定資料();
    EXPECT_EQ(說明(從, 舊設定檔, f.原因), 1);
    讀取故障_.停止();
    EXPECT_EQ(位元組(舊設定檔), 舊前);
    EXPECT_EQ(位元組(設定資料檔), 設定前);
    EXPECT_FALSE(platform::fileExists(備份檔名(舊設定檔)));
    EXPECT_EQ(結束次數, 0);
  }
}

// At the checkout a damaged shared file is repaired before the sale is
// stored. The repair reads the file again for itself (and keeps a copy of
// it): when that read fails, nothing is repaired, the file stays byte for
// byte with no copy beside it, the read is reported as failed; once the
// file reads again, the same action repairs it and goes on.
TEST_F(共用檔無法讀取測試, 結帳時的修復讀不到檔案時什麼都不改_修好後同一動作繼續) {
  struct 檔案例 {
    const char* 名稱;
    QString 檔名;
    std::function<QString(int)> 行;
    std::function<bool()> 讀;
    std::function<int()> 筆數;
  };
  const std::vector<檔案例> 檔案們{
      {"goods", 出售設定檔, 商品, [] { return 讀取出售設定(); }, [] { return 出售商品筆數; }},
      {"stock", 庫存商品檔, 庫存, [] { return 讀取庫存資料(); }, [] { return 庫存商品筆數; }},
      {"print arrangements", 列印記錄檔, 列印, [] { return 讀取列印記錄(); }, [] { return 列印記錄筆數; }},
  };
  const bool 原 = std::exchange(修復後繼續, true);
  const auto 還原 = qScopeGuard([原] { 修復後繼續 = 原; });
  for (const 檔案例& c : 檔案們) {
    for (const 讀取故障例& f : k讀取故障例) {
      SCOPED_TRACE(std::string(c.名稱) + ": " + f.名);
      重設共用資料();
      QString 內容;
      for (int i = 0; i < 60; ++i) 內容 += c.行(i);
      寫入(c.檔名, 內容);
      ASSERT_TRUE(c.讀());
      ASSERT_EQ(c.筆數(), 60);
      // Another program leaves a line cut off in the middle of the file.
      寫入(c.檔名, 內容 + u"\"壞\"\r\n"_qs + c.行(60));
      const QByteArray 壞 = 位元組(c.檔名);

      // The first read (the one that finds the damage) succeeds; every
      // read after it fails.
      const QString 完整 = platform::path(c.檔名);
      const platform::ReadFault 故障 = f.於(壞.size());
      int 讀次 = 0;
      platform::setReadFaultHook([&](const QString& p) {
        return p == 完整 && 讀次++ > 0 ? 故障 : platform::ReadFault{};
      });
      std::vector<platform::ReadStatus> 失敗;
      EXPECT_FALSE(讀取最新共用檔({c.檔名}, 失敗));
      EXPECT_GE(讀次, 2) << "the repair read the file itself";
      ASSERT_EQ(失敗.size(), 1u);
      EXPECT_EQ(失敗[0].file, c.檔名);
      EXPECT_EQ(c.筆數(), 60) << "the table read before, whole";
      讀取故障_.停止();
      EXPECT_EQ(原樣(c.檔名), 壞) << "byte for byte as it was";
      EXPECT_FALSE(platform::fileExists(備份檔名(c.檔名)));
      EXPECT_EQ(結束次數, 0);

      // It reads again: the same action repairs it and goes on.
      失敗.clear();
      EXPECT_TRUE(讀取最新共用檔({c.檔名}, 失敗));
      EXPECT_TRUE(失敗.empty());
      EXPECT_EQ(c.筆數(), 61) << "every whole line kept";
      EXPECT_EQ(位元組(備份檔名(c.檔名)), 壞);
      EXPECT_EQ(結束次數, 0);
      platform::deleteFile(備份檔名(c.檔名));
    }
  }
}

// Records for a file that takes them by a rewrite of the whole (a
// spreadsheet's UTF-8 save, one that ends in an end-of-file mark), by each
// way the store appends: a read of the file that fails at that moment
// refuses the append, the file stays byte for byte, and the same append
// once the file reads goes in (once). (An action's records for a file with
// the mark go in past its commit point: see the file layer's tests.)
TEST_F(共用檔無法讀取測試, 整檔改寫附加的檔案讀不到時拒絕_檔案不變_修好後同一附加完成) {
  const QString 檔名 = u"\\出售資料\\附加.bat"_qs;
  QString 內容;
  for (int i = 0; i < 60; ++i) 內容 += 商品(i);
  const QByteArray 碼 = platform::cp950::encode(內容);
  const struct {
    const char* 名稱;
    QByteArray 位元組;
  } 檔案們[] = {
      {"UTF-8", "\xEF\xBB\xBF" + 內容.toUtf8()},
      {"ends in an end-of-file mark", 碼 + "\x1a"},
  };
  const QByteArray 記錄 = platform::cp950::encode(商品(60));
  const struct {
    const char* 名稱;
    bool 只對UTF8;
    std::function<bool(const platform::FileStamp&)> 附加;
  } 附加們[] = {
      {"an append", false, [&](const platform::FileStamp&) { return bool(detail::附加記錄(檔名, 記錄)); }},
      {"an append over the file as read", false,
       [&](const platform::FileStamp& s) { return bool(detail::附加記錄(檔名, 記錄, s)); }},
      {"an action's append", true, [&](const platform::FileStamp&) {
         檔案交易 t;
         t.附加(檔名, 記錄);
         platform::Result r;
         return t.提交(QString(), &r);
       }},
  };
  for (const auto& 檔 : 檔案們)
    for (const 讀取故障例& f : k讀取故障例)
      for (const auto& a : 附加們) {
        if (a.只對UTF8 && 檔.位元組.endsWith('\x1a')) continue;
        SCOPED_TRACE(std::string(檔.名稱) + ", " + f.名 + ", " + a.名稱);
        寫入位元組(檔名, 檔.位元組);
        platform::forgetFailedReads();
        const platform::FileRead 讀 = 讀取資料檔(檔名);
        ASSERT_TRUE(讀.read());
        const QByteArray 之後 = platform::textBeforeRecords(讀.bytes) + 記錄;
        故障於(檔名, f);
        EXPECT_FALSE(a.附加(讀.stamp));
        讀取故障_.停止();
        EXPECT_EQ(原樣(檔名), 檔.位元組) << "byte for byte as it was";
        EXPECT_TRUE(a.附加(讀.stamp));
        EXPECT_EQ(原樣(檔名), 之後);
      }
}

}  // namespace
}  // namespace data_store::testing
