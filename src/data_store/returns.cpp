#include "data_store/returns.h"

#include <array>

#include "data_store/goods_stock.h"
#include "data_store/internal.h"
#include "data_store/refusal.h"
#include "data_store/table_changes.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/services.h"

namespace data_store {

using platform::Currency;
using platform::numberText;
using platform::Val;

namespace {

constexpr int 售出欄 = 11;  // #12 賣出數量
constexpr int 鏈結欄 = 15;  // #16 to #30 材料鍵

// A quantity after adding or taking, as its text will read back: decimal
// fractions keep their value (5 - 4.9 is 0.1, not the binary remainder).
double 整理(double v) { return Val(numberText(v)); }

struct 提示 {
  QString 文字, 標題;
};

// The stock products a goods record links to ("" and "0" are no link).
QStringList 鏈結(const QStringList& f) {
  QStringList keys;
  for (int k = 0; k < 15; ++k) {
    const QString& key = f[鏈結欄 + k];
    if (!key.isEmpty() && key != QStringLiteral("0")) keys << key;
  }
  return keys;
}

bool 同品(const platform::RecordSlices& f, const QString& 條碼編號, const QString& 物品類別,
          const QString& 商品名稱, const QString& 規格名稱) {
  return f.equals(0, 條碼編號) && f.equals(1, 物品類別) && f.equals(2, 商品名稱) && f.equals(3, 規格名稱);
}

// A goods record whose sold count changed: its four texts, its new count,
// and whether a load takes it into the table (it has a stock link).
struct 售出變更 {
  QString 條碼編號, 物品類別, 商品名稱, 規格名稱, 賣出數量;
  bool 載入 = false;
};

// One pass over the goods file: the returned goods sell q less, the exchange
// goods x more (the first record of each; one record may get both).
struct 商品改寫 {
  bool 損壞 = false;
  platform::ReadStatus 讀取;  // what the read of the goods file came to
  std::optional<QStringList> 退回鏈結, 換出鏈結;  // set when the record was found
  std::optional<檔案改寫> 改寫;                    // set when a sold count changed
  std::vector<售出變更> 售出;                      // the records changed
};

商品改寫 改寫商品檔(const 出售記錄& 行, double q, const 換出商品* 換) {
  商品改寫 out;
  // The bytes the goods table's saves keep, when the file is just them (as
  // it is after a load or a save): no second copy of the file read.
  platform::FileRead read = detail::讀檔(出售設定檔, detail::出售位元組());
  out.讀取 = read;
  if (!read.read()) return out;  // no goods file: nothing sells less
  QByteArray bytes = std::move(read.bytes);
  QByteArray 內容;
  內容.reserve(bytes.size() + 64);
  // A record that is not copied is written afresh after those that are.
  platform::RecordWriter w;
  platform::RecordReader reader(std::move(bytes));
  platform::RecordSlices s;
  QStringList f;
  bool changed = false;
  auto 加 = [&](double d) {
    if (d == 0) return;
    f[售出欄] = numberText(整理(Val(f[售出欄]) + d));
    changed = true;
  };
  for (;;) {
    const platform::RecordReader::Status st = reader.nextSlices(s, detail::出售記錄欄);
    if (st == platform::RecordReader::Status::End) break;
    if (st != platform::RecordReader::Status::Ok) {
      out.損壞 = true;
      return out;
    }
    const bool 退回 = !out.退回鏈結 && 同品(s, 行.條碼編號, 行.物品類別, 行.商品名稱, 行.規格名稱);
    const bool 換出 = 換 && !out.換出鏈結 && 同品(s, 換->條碼編號, 換->物品類別, 換->商品名稱, 換->規格名稱);
    // A record that does not change and lies as the writer writes it (every
    // field quoted: the stock links without a double quote are written so
    // too) is copied as it stands.
    if (!退回 && !換出 && detail::全為寫入文字(s)) {
      內容 += s.record();
      內容 += "\r\n";
      continue;
    }
    f = detail::欄文字(s);
    QStringList 鍵們;
    if (退回) {
      out.退回鏈結 = 鍵們 = 鏈結(f);
      加(-q);
    }
    if (換出) {
      out.換出鏈結 = 鍵們 = 鏈結(f);
      加(換->數量);
    }
    if ((退回 && q != 0) || (換出 && 換->數量 != 0)) {
      const bool 刪除 = f[0].isEmpty() && f[1].isEmpty() && f[2].isEmpty() && f[3].isEmpty();
      out.售出.push_back({f[0], f[1], f[2], f[3], f[售出欄], !鍵們.isEmpty() && !刪除});
    }
    detail::附加寫成(內容, w, [&](platform::RecordWriter& one) {
      for (qsizetype k = 0; k < f.size(); ++k) {
        if (k < 15) one.text(f[k]);
        else detail::寫入材料鍵(one, f[k]);  // #16 to #30: the stock links
      }
      one.endRecord();
    });
  }
  if (changed) out.改寫 = 檔案改寫{出售設定檔, std::move(內容), QStringLiteral("ABC.txt"), read.stamp};
  return out;
}

// q goes to the first lot of each key; the keys without a lot are returned.
QStringList 退回庫存(const QStringList& keys, double q, 表格變更& 表) {
  QStringList none;
  for (const QString& key : keys) {
    const int j = 找庫存批(key, 0);
    if (j < 0) {
      none << key;
      continue;
    }
    QString& 量 = 表.改批(j).庫存數量;
    量 = numberText(整理(Val(量) + q));
  }
  return none;
}

// x is taken from the lots of each key in file order, as a sale takes it: a
// lot that runs short gives what it has and the next gives the rest; a lot
// at 0 or below gives nothing. Every key that could not give x in full is
// told about.
void 扣除庫存(const QStringList& keys, double x, 表格變更& 表, QStringList& 未扣除,
              std::vector<提示>& 提示們) {
  const QString 標題 = QStringLiteral("無法扣除 庫存數量提示");
  for (const QString& key : keys) {
    double 餘 = x;
    bool 找到 = false;
    for (int j = 找庫存批(key, 0); j >= 0 && 餘 > 0; j = 找庫存批(key, j + 1)) {
      找到 = true;
      const double 量 = Val(表.批(j).庫存數量);
      if (餘 <= 量) {
        表.改批(j).庫存數量 = numberText(整理(量 - 餘));
        餘 = 0;
      } else if (量 > 0) {
        餘 = 整理(餘 - 量);
        表.改批(j).庫存數量 = QStringLiteral("0");
      }
    }
    if (餘 <= 0) continue;
    未扣除 << key;
    if (找到)
      提示們.push_back({u'(' + key + QStringLiteral(") 已無庫存數量，無法進行數量扣除，請至庫存功能中進行補貨"),
                        標題});
    else
      提示們.push_back({QStringLiteral("庫存中找不到 (") + key +
                            QStringLiteral(") 商品，無法進行數量扣除\r\n請至出售功能中 [出售設定] 進行檢測"),
                        標題});
  }
}

enum class 嘗試 { 完成, 重來, 停止 };

// Whether a file changed since this attempt read it is read again by the
// next attempt: the month file, the goods file and the stock table are; the
// files the caller made (附帶改寫) are not.
bool 重讀可解(const QString& 檔名, const 列出出售記錄& 列) {
  const QString full = platform::path(檔名);
  for (const QString& f : {出售記錄檔名(列.年, 列.月), 出售設定檔, 庫存商品檔})
    if (platform::path(f) == full) return true;
  return false;
}

// The goods table takes the sold counts the return changed in the goods
// file, when it holds just the file the return read (the same file, read
// whole within the capacity): a load of the new file then gives just that.
// Otherwise it is left as it is, and read again when it is next needed.
bool 商品表取得售出(const 商品改寫& 商品, 表格變更& 變更) {
  const platform::ReadStatus& 表讀 = 出售設定狀態.上次讀取;
  if (!表讀.read() || !(表讀.stamp == 商品.讀取.stamp) || 出售設定狀態.損壞 || !出售設定狀態.尾段.isEmpty())
    return false;
  for (const 售出變更& c : 商品.售出) {
    // A record without stock links is not in the table.
    if (!c.載入) continue;
    // The table holds the file's loaded records in its order: the first
    // slot with the four texts is the first such record of the file.
    const int s = 找出售商品(c.條碼編號, c.物品類別, c.商品名稱, c.規格名稱);
    if (s < 0) return false;
    變更.改商品(s).賣出數量 = c.賣出數量;
  }
  return true;
}

嘗試 退回一次(const 退貨內容& 內容, 退貨結果& out, bool 可重來) {
  out = 退貨結果{};
  const 列出出售記錄& 列 = 內容.行;
  const 出售記錄& 行 = 列.記錄;
  const double Q = Val(行.數量), q = 內容.退貨數量;
  const Currency A = Currency::fromText(行.出售金額), r = 內容.退款金額;
  const 換出商品* 換 = 內容.換貨 ? &*內容.換貨 : nullptr;

  // 0. The stock table as its file is now, when the stock changes: one that
  // another program wrote since it was read, or whose last read failed, is
  // read again and the return applied to it.
  if (q != 0 || (換 && 換->數量 != 0)) {
    std::vector<platform::ReadStatus> 失敗;
    if (!讀取最新共用檔({庫存商品檔}, 失敗)) {
      報告無法讀取(失敗);
      out.狀態 = 退貨狀態::檔案無法讀取;
      return 嘗試::停止;
    }
  }

  // 1. The month file. What is not given back stays on the line; a line
  // given back whole is removed (or, in an exchange, becomes the new goods).
  const bool 全部 = q == Q && r == A;
  out.刪除記錄 = 全部 && !換;
  const Currency 保留金額 = A - r;
  const double 保留數量 = 整理(Q - q);
  檔案改寫 月檔;
  platform::ReadStatus 月檔讀取;
  改寫結果 rr;
  if (!換 && 全部)
    rr = 準備刪除出售記錄(列.年, 列.月, 列.記錄序號, &行, 月檔, 內容.刪除格式, &月檔讀取);
  else if (!換)
    rr = 準備修改出售記錄(QStringLiteral("NO"), 列.年, 列.月, 列.記錄序號, 行.條碼編號, 行.物品類別,
                          行.商品名稱, 行.規格名稱, 保留金額, 保留數量, Currency(), 0, &行, 月檔,
                          std::nullopt, &月檔讀取);
  else
    rr = 準備修改出售記錄(全部 ? QStringLiteral("NO") : QStringLiteral("YES"), 列.年, 列.月,
                          列.記錄序號, 換->條碼編號, 換->物品類別, 換->商品名稱, 換->規格名稱, 換->金額,
                          換->數量, 保留金額, 保留數量, &行, 月檔, 換->進貨價, &月檔讀取);
  if (rr != 改寫結果::完成) {
    報告記錄變更(rr, 月檔讀取);
    out.狀態 = rr == 改寫結果::檔案損壞       ? 退貨狀態::檔案損壞
               : rr == 改寫結果::檔案無法讀取 ? 退貨狀態::檔案無法讀取
                                             : 退貨狀態::記錄已變更;
    return 嘗試::停止;
  }

  // 2. The goods file. One that is there but cannot be read is no missing
  // goods file: the return waits until it reads again.
  商品改寫 商品 = 改寫商品檔(行, q, 換);
  if (商品.讀取.unreadable()) {
    報告無法讀取({商品.讀取});
    out.狀態 = 退貨狀態::檔案無法讀取;
    return 嘗試::停止;
  }
  if (商品.損壞) {
    告知損壞不寫入(出售設定檔);
    out.狀態 = 退貨狀態::檔案損壞;
    return 嘗試::停止;
  }
  out.找到商品 = 商品.退回鏈結.has_value();

  // 3. The stock, kept aside from the shared table until the files are
  // stored: the returned pieces back through the goods record's links (or
  // the line's own key), the exchange pieces out.
  表格變更 變更;
  std::vector<提示> 提示們;
  if (q != 0) {
    const QString 本身 = 行.物品類別 + 行.商品名稱 + 行.規格名稱;
    const QStringList keys =
        商品.退回鏈結 && !商品.退回鏈結->isEmpty() ? *商品.退回鏈結 : QStringList{本身};
    out.未退回 = 退回庫存(keys, q, 變更);
    if (!out.未退回.isEmpty()) {
      QString text = QStringLiteral("庫存中找不到下列商品，退貨數量 ") + numberText(q) +
                     QStringLiteral(" 沒有退回庫存，請至庫存功能中確認庫存數量：");
      for (const QString& key : out.未退回) text += QStringLiteral("\r\n(") + key + u')';
      提示們.insert(提示們.begin(), {text, QStringLiteral("無法退回 庫存數量提示")});
    }
  }
  if (換 && 換->數量 != 0) {
    const QString 本身 = 換->物品類別 + 換->商品名稱 + 換->規格名稱;
    const QStringList keys =
        商品.換出鏈結 && !商品.換出鏈結->isEmpty() ? *商品.換出鏈結 : QStringList{本身};
    扣除庫存(keys, 換->數量, 變更, out.未扣除, 提示們);
  }

  檔案交易 交易;
  交易.改寫(月檔);
  if (商品.改寫) 交易.改寫(*商品.改寫);
  if (變更.改了庫存()) {
    const std::optional<檔案改寫> 庫存 = 庫存資料改寫(變更, 售完設定旗標);
    if (!庫存) {  // refused and told by the writer
      out.狀態 = 退貨狀態::檔案損壞;
      return 嘗試::停止;
    }
    交易.改寫(*庫存);
  }
  for (const 檔案改寫& w : 內容.附帶改寫) 交易.改寫(w);
  const bool 商品表同檔 = 商品.改寫 && 商品表取得售出(商品, 變更);
  const platform::ReadStatus 商品表讀取 = 出售設定狀態.上次讀取;

  // 4. Every content is ready: the files change, all or none. Not stored,
  // the tables stay the files they were read from.
  platform::Result 拒絕;
  if (!交易.提交(QString(), &拒絕)) {
    using Refusal = platform::Result::Refusal;
    if (拒絕.refusal == Refusal::Changed && 可重來 && 重讀可解(拒絕.file, 列)) return 嘗試::重來;
    if (拒絕.refusal != Refusal::None) 告知拒絕(拒絕);
    out.狀態 = 拒絕.refusal == Refusal::Unreadable ? 退貨狀態::檔案無法讀取 : 退貨狀態::寫入失敗;
    return 嘗試::停止;
  }
  // Stored: the tables take the changes. A goods table that is not the file
  // the return read does not count as the file written; one that is holds
  // the file written, which is the base of its next save's merge too.
  if (商品.改寫 && !商品表同檔) 出售設定狀態.上次讀取 = 商品表讀取;
  if (商品表同檔)
    detail::基準已讀(detail::出售基準, 商品.改寫->內容, detail::出售位元組(), 出售設定狀態.尾段.isEmpty());
  變更.套用();
  for (const 提示& m : 提示們) platform::MsgBox(m.文字, platform::vbExclamation, m.標題);
  out.狀態 = 退貨狀態::完成;
  return 嘗試::完成;
}

}  // namespace

退貨結果 退回出售記錄(const 退貨內容& 內容) {
  退貨結果 out;
  const 出售記錄& 行 = 內容.行.記錄;
  const double Q = Val(行.數量), q = 內容.退貨數量;
  const Currency A = Currency::fromText(行.出售金額), r = 內容.退款金額;
  const 換出商品* 換 = 內容.換貨 ? &*內容.換貨 : nullptr;
  if (q < 0 || q > Q || (換 && 換->數量 < 0)) {
    out.狀態 = 退貨狀態::數量不符;
    return out;
  }
  if (r < Currency() || r > A || (換 && 換->金額 < Currency())) {
    out.狀態 = 退貨狀態::金額不符;
    return out;
  }
  // A file another program wrote between this attempt's reads and its
  // commit: read again and the return applied again to what was read (a
  // few times at most; a file that keeps changing stops it, told).
  for (int 次 = 0;; ++次)
    if (退回一次(內容, out, 次 < 2) != 嘗試::重來) return out;
}

退貨結果 退回整筆出售記錄(const 列出出售記錄& 行) {
  退貨內容 內容;
  內容.行 = 行;
  內容.退貨數量 = platform::Val(行.記錄.數量);
  內容.退款金額 = platform::Currency::fromText(行.記錄.出售金額);
  const 退貨結果 r = 退回出售記錄(內容);
  if (r.狀態 == 退貨狀態::數量不符 || r.狀態 == 退貨狀態::金額不符)
    platform::MsgBox(QStringLiteral("此筆交易記錄的數量或金額不是正數，無法進行退貨"), platform::vbExclamation,
                     QStringLiteral("問題提示"));
  else if (r.狀態 == 退貨狀態::完成 && !r.找到商品)
    platform::MsgBox(QStringLiteral("查無相對印的 出售資料 無法完成 [出售數量] 退回動作"), platform::vbCritical,
                     QStringLiteral("錯誤提示"));
  return r;
}

void 讀取不同的商品與庫存() {
  std::vector<platform::ReadStatus> 失敗;
  if (!讀取最新共用檔({出售設定檔, 庫存商品檔}, 失敗)) 報告無法讀取(失敗);
}

}  // namespace data_store
