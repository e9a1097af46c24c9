#include "sales_screen/finished_sale.h"

#include <cmath>
#include <functional>

#include <QHash>
#include <QScopeGuard>
#include <utility>

#include "data_store/data_store.h"
#include "data_store/members.h"
#include "data_store/repair.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/services.h"

namespace sales_screen {

namespace ds = data_store;
using platform::MsgBox;

namespace {

const QString 扣除標題 = QStringLiteral("無法扣除 庫存數量提示");

// A quantity after adding or taking: decimal fractions keep their value
// (5 - 4.9 is 0.1, 0.3 - 0.1 - 0.2 is 0), not the binary remainder.
double 整理數量(double v) {
  if (std::abs(v) >= 1e5) return v;
  return std::round(v * 1e10) / 1e10;
}

struct 警告 {
  QString 文字, 標題;
};

// The goods slot a row stands for: the slot it was added from while that
// still holds the same goods item, else the first slot that does, else -1.
int 商品槽(const 出售列& r) {
  const int s = r.商品序號;
  if (s >= 0 && s < ds::出售商品筆數) {
    const ds::出售商品& g = std::as_const(ds::出售商品表)[s];
    if (g.條碼編號 == r.條碼編號 && g.物品類別 == r.物品類別 && g.商品名稱 == r.商品名稱 &&
        g.規格名稱 == r.規格名稱)
      return s;
  }
  return ds::找出售商品(r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱);
}

// The stock lots of every product the sale's goods link to, found in one
// pass over the stock table before anything changes.
class 批索引 {
 public:
  explicit 批索引(const std::vector<int>& 槽們) {
    QStringList 鍵們;
    for (int s : 槽們) {
      if (s < 0) continue;
      for (const QString& 鍵 : std::as_const(ds::出售商品表)[s].材料鍵)
        if (!鍵.isEmpty() && !位置_.contains(鍵)) {
          位置_.insert(鍵, static_cast<int>(鍵們.size()));
          鍵們 << 鍵;
        }
    }
    批_ = ds::找庫存批們(鍵們);
  }
  const std::vector<int>& 批(const QString& 鍵) const { return 批_[static_cast<size_t>(位置_.value(鍵))]; }

 private:
  QHash<QString, int> 位置_;
  std::vector<std::vector<int>> 批_;
};

// Raises the sold count of slot s and takes q from the stock lots of each of
// its stock links (the lots of a link in file order). Every link that finds
// no lot, or too little stock, is warned about. While 售完設定旗標 is on,
// an item whose stock ran out (a lot at exactly 0, a link short) or that
// took no link in full is emptied, so the goods file leaves it out.
void 扣除庫存(int s, double q, const 批索引& 索引, ds::表格變更& 變更, std::vector<警告>& 警告們) {
  ds::出售商品& g = 變更.改商品(s);
  g.賣出數量 = platform::numberText(整理數量(platform::Val(g.賣出數量) + q));
  bool 任一扣足 = false, 售完 = false;
  for (int k = 0; k < 15; ++k) {
    const QString 鍵 = g.材料鍵[k];
    if (鍵.isEmpty()) continue;
    double 餘 = q;
    bool 找到 = false, 扣足 = false;
    for (int j : 索引.批(鍵)) {
      找到 = true;
      const double 量 = platform::Val(變更.批(j).庫存數量);
      if (餘 <= 量) {
        const double 新量 = 整理數量(量 - 餘);
        變更.改批(j).庫存數量 = platform::numberText(新量);
        扣足 = true;
        if (新量 == 0) 售完 = true;
        break;
      }
      // Taken whole; the rest comes from the next lot. A lot at 0 or
      // below gives nothing and stays as it is.
      if (量 > 0) {
        餘 = 整理數量(餘 - 量);
        變更.改批(j).庫存數量 = QStringLiteral("0");
      }
    }
    if (扣足) {
      任一扣足 = true;
    } else if (找到) {
      售完 = true;
      if (ds::售完設定旗標)
        警告們.push_back({u'(' + 鍵 + QStringLiteral(") 庫存數量，已經銷售完畢，程式將自動刪除此 [出售商品] 資料"),
                          QStringLiteral("自動刪除 提示")});
      else
        警告們.push_back({u'(' + 鍵 + QStringLiteral(") 已無庫存數量，無法進行數量扣除，請至庫存功能中進行補貨"),
                          扣除標題});
    } else {
      警告們.push_back({QStringLiteral("庫存中找不到 (") + 鍵 +
                            QStringLiteral(") 商品，無法進行數量扣除\r\n請至出售功能中 [出售設定] 進行檢測"),
                        扣除標題});
    }
  }
  if (ds::售完設定旗標 && (售完 || !任一扣足)) {
    g.條碼編號.clear();
    g.物品類別.clear();
    g.商品名稱.clear();
    g.規格名稱.clear();
  }
}

}  // namespace

QString 下一交易序號(const QString& 上次, int 月) {
  const QString 字母 = ds::月份代碼(月);
  if (上次.isEmpty() || 上次.left(1) != 字母) return 字母 + u'1';
  return 字母 + platform::numberText(platform::Val(上次.mid(1)) + 1);
}

namespace {

// What a sale refused for a file tells after the files: the sale is not
// stored, and what the cashier can do.
const QString 未存說明 = QStringLiteral(
    "這筆交易沒有儲存，出售清單保持不變；修復之後再結帳一次即可儲存，不必重新啟動程式");

enum class 嘗試 { 完成, 重來, 停止 };

嘗試 儲存一次(const 交易輸入& 輸入, 已存交易& out, bool 可重來);

}  // namespace

已存交易 儲存交易(const 交易輸入& 輸入) {
  已存交易 out;
  if (輸入.列.empty()) {
    out.結果 = 儲存結果::無出售列;
    return out;
  }
  // A file another program wrote between the reading of the tables and the
  // commit: read again and the sale applied again to what was read (a few
  // times at most; a file that keeps changing stops it, told).
  for (int 次 = 0;; ++次) {
    const 嘗試 t = 儲存一次(輸入, out, 次 < 2);
    if (t != 嘗試::重來) return out;
  }
}

namespace {

嘗試 儲存一次(const 交易輸入& 輸入, 已存交易& out, bool 可重來) {
  out.結果 = 儲存結果::失敗;
  // 0. The goods, stock and settings files as they are now: a table whose
  // file another program wrote since it was read, or whose last read failed,
  // is read again (as the reload reads it) and the sale applies to it.
  // Damage found here is repaired here, as the load repairs it (the
  // cashier pressed the key that stores the sale), and the program goes on
  // to store the sale over the repaired file.
  {
    std::vector<platform::ReadStatus> 失敗;
    const bool 原 = std::exchange(ds::修復後繼續, true);
    const auto 還原 = qScopeGuard([原] { ds::修復後繼續 = 原; });
    ds::讀取最新共用檔({ds::設定資料檔, ds::庫存商品檔, ds::出售設定檔}, 失敗, &out.表已重讀);
    if (!失敗.empty()) {
      ds::報告無法讀取(失敗, 未存說明);
      return 嘗試::停止;
    }
  }
  const platform::Date 今天 = platform::today();
  ds::檔案交易 交易;

  // 1. The member: appended when new, else the member file rewritten with
  // the sale added to the picked member's spending.
  QString 會員鍵;
  if (輸入.會員) {
    const 會員輸入& m = *輸入.會員;
    const QString 姓名 = ds::清除特殊字元(m.姓名);
    if (姓名.isEmpty()) {
      MsgBox(QStringLiteral("會員姓名一定要輸入"), platform::vbCritical, QStringLiteral("錯誤提示"));
      out.結果 = 儲存結果::缺會員姓名;
      return 嘗試::停止;
    }
    // The member file as it reads now: one that cannot be read, or is
    // damaged (a last record cut off: a line end after it would make it
    // read whole), is neither rewritten nor appended to.
    const ds::會員檔 檔 = ds::讀取會員客戶檔();
    if (檔.讀取.unreadable()) {
      ds::報告無法讀取({檔.讀取}, 未存說明);
      return 嘗試::停止;
    }
    if (檔.損壞) {
      MsgBox(ds::會員客戶檔 + QStringLiteral("\r\n會員資料檔案第 %1 行損壞，為避免資料遺失，暫不寫入。\r\n").arg(檔.損壞行) +
                 QStringLiteral("請用文字編輯器修好這一行（先留一份備份）；") + 未存說明,
             platform::vbCritical, QStringLiteral("錯誤提示"));
      return 嘗試::停止;
    }
    if (m.記錄序號 < 0) {
      const QString 卡號 = ds::清除特殊字元(m.卡號), 電話 = ds::清除特殊字元(m.電話);
      const QString 日期 = platform::dateText(今天);
      const QByteArray 記錄 = ds::新會員記錄(卡號, 日期, 輸入.累積金額, 姓名, 電話);
      交易.附加(ds::會員客戶檔, 記錄);
      會員鍵 = 日期 + 姓名;
      out.會員卡號 = 卡號;
      out.會員姓名 = 姓名;
    } else {
      // The sale's amount goes onto the member file as it reads now, the
      // member found again there (members another program added or
      // removed kept as they are); the commit stores it only over that
      // read, and a file written in between is read again.
      const int n = ds::找回會員(檔.記錄, m.記錄序號, m.列出卡號, m.列出姓名, m.列出電話);
      if (n < 0) {
        MsgBox(QStringLiteral("會員資料已經變更，找不到選擇的會員，請重新選擇會員"),
               platform::vbExclamation, QStringLiteral("錯誤提示"));
        out.結果 = 儲存結果::會員已變更;
        return 嘗試::停止;
      }
      const ds::會員記錄& r = 檔.記錄[static_cast<size_t>(n)];
      交易.改寫(ds::會員消費改寫(檔, n, 輸入.累積金額));
      // The key names the member as the member file does.
      會員鍵 = r.登記日期 + r.會員姓名;
      out.會員卡號 = r.會員卡號;
      out.會員姓名 = r.會員姓名;
    }
  }

  // 2. The next transaction number, kept in settings entry 6.
  const QString 序號 = 下一交易序號(ds::設定值[ds::設定項::上次交易序號], 今天.month);
  const QString 原序號 = ds::設定值[ds::設定項::上次交易序號];
  ds::設定值[ds::設定項::上次交易序號] = 序號;
  交易.改寫(ds::設定資料改寫());
  ds::設定值[ds::設定項::上次交易序號] = 原序號;

  // 3. One sales line per row.
  const QString 結帳狀況 = 輸入.月結 && 輸入.記帳 ? QStringLiteral("未結帳") : QString();
  std::vector<ds::出售記錄> 記錄;
  記錄.reserve(輸入.列.size());
  for (const 出售列& r : 輸入.列) {
    ds::出售記錄 line;
    line.條碼編號 = r.條碼編號;
    line.物品類別 = r.物品類別;
    line.商品名稱 = r.商品名稱;
    line.規格名稱 = r.規格名稱;
    line.進貨價 = r.出售成本.text();
    line.出售金額 = r.成交價.text();
    line.數量 = platform::numberText(r.購買量);
    line.圖檔名稱 = r.圖檔名稱;
    line.出售日期 = r.出售日期;
    line.月結客戶名稱 = 輸入.月結客戶;
    line.結帳狀況 = 結帳狀況;
    line.會員鍵 = 會員鍵;
    line.交易序號 = 序號;
    記錄.push_back(std::move(line));
  }
  const int 年 = 今天.year, 月 = 今天.month;
  交易.附加(ds::出售記錄檔名(年, 月), ds::出售記錄位元組(記錄));

  // 4. Sold counts and stock, kept aside: the shared tables take them once
  // the sale is stored. Every row's goods slot is found before any of them
  // changes (a sold-out item is emptied).
  std::vector<int> 槽(輸入.列.size());
  for (size_t i = 0; i < 輸入.列.size(); ++i) 槽[i] = 商品槽(輸入.列[i]);
  const 批索引 索引(槽);
  ds::表格變更 變更;
  std::vector<警告> 警告們;
  for (size_t i = 0; i < 輸入.列.size(); ++i) {
    const 出售列& r = 輸入.列[i];
    if (槽[i] < 0) {
      警告們.push_back({QStringLiteral("出售商品中找不到 (") + r.物品類別 + r.商品名稱 + r.規格名稱 +
                            QStringLiteral(") 商品，無法進行數量扣除"),
                        扣除標題});
      continue;
    }
    扣除庫存(槽[i], r.購買量, 索引, 變更, 警告們);
  }

  // 5. The stock and goods files from the tables with the sale's changes.
  const std::optional<ds::檔案改寫> 庫存 = ds::庫存資料改寫(變更, ds::售完設定旗標);
  const std::optional<ds::檔案改寫> 商品 = 庫存 ? ds::出售設定改寫(變更) : std::nullopt;
  if (!庫存 || !商品) return 嘗試::停止;
  交易.改寫(*庫存);
  交易.改寫(*商品);

  // 6. All the files or none. Not stored, the tables stay the files they
  // were read from (a refusal may have read one again meanwhile), and the
  // number is still free: no file carries it, and the next sale stored
  // takes it.
  platform::Result 拒絕;
  if (!交易.提交(QStringLiteral("檔案寫入失敗，交易資料沒有儲存，原檔案保持不變："), &拒絕)) {
    if (拒絕.refusal == platform::Result::Refusal::Changed && 可重來) return 嘗試::重來;
    if (拒絕.refusal != platform::Result::Refusal::None) ds::告知拒絕(拒絕, 未存說明);
    return 嘗試::停止;
  }
  變更.套用();
  ds::設定值[ds::設定項::上次交易序號] = 序號;
  for (const 警告& w : 警告們) MsgBox(w.文字, platform::vbExclamation, w.標題);
  out.結果 = 儲存結果::完成;
  out.交易序號 = 序號;
  return 嘗試::完成;
}

}  // namespace

}  // namespace sales_screen
