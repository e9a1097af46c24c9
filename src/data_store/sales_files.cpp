#include "data_store/sales_files.h"

#include "data_store/internal.h"
#include "data_store/refusal.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/services.h"

namespace data_store {

using platform::RecordReader;
using platform::RecordSlices;
using platform::RecordWriter;

namespace {

constexpr int 出售記錄欄數 = 15;
constexpr qsizetype 出售記錄估計 = 140;

// The fields of one line, swapped in (see detail::取欄).
void 取記錄(出售記錄& r, QStringList& f) {
  QString* cells[15] = {&r.條碼編號, &r.物品類別, &r.商品名稱, &r.規格名稱, &r.進貨價,
                        &r.出售金額, &r.數量, &r.圖檔名稱, &r.備用, &r.出售日期,
                        &r.月結客戶名稱, &r.結帳狀況, &r.會員鍵, &r.交易序號, &r.格式碼};
  for (int i = 0; i < 15; ++i) detail::取欄(*cells[i], f[i]);
}

// A number field as a rewrite writes it: the number its text begins with;
// a text that is already that number's text is kept as it is.
void 寫入數值(RecordWriter& w, const QString& s) {
  if (platform::isNumberText(s))
    w.bare(s);
  else
    w.number(detail::數值(s));
}

// A line as a rewrite writes it: numbers bare, then #8 and #9 empty and the
// mark 50, or, in the member window's form, #8 and #9 as read and the mark 42.
void 寫入改寫列(RecordWriter& w, 出售改寫格式 格式, const QStringList& f, const QString* amount = nullptr,
                const QString* quantity = nullptr) {
  w.text(f[0]).text(f[1]).text(f[2]).text(f[3]);
  寫入數值(w, f[4]);
  寫入數值(w, amount ? *amount : f[5]);
  寫入數值(w, quantity ? *quantity : f[6]);
  const bool 會員 = 格式 == 出售改寫格式::會員視窗;
  w.text(會員 ? f[7] : QString()).text(會員 ? f[8] : QString());
  for (int i = 9; i < 14; ++i) w.text(f[i]);
  w.bare(會員 ? QStringLiteral("42") : QStringLiteral("50")).endRecord();
}

bool 相同(const QStringList& f, const 出售記錄& r) {
  QStringList copy = f;
  出售記錄 read;
  取記錄(read, copy);
  return 同一出售記錄(read, r);
}

// A kept line as 寫入改寫列 writes it, copied from the file's bytes when
// the fields it keeps already lie there as it writes them (the texts
// quoted, the numbers as their number texts): a month of checkout lines is
// rewritten without reading and writing each of its fields again. False
// when a field does not lie so: the line is then read and written field by
// field.
bool 照寫改寫列(QByteArray& out, 出售改寫格式 格式, const RecordSlices& f) {
  const bool 會員 = 格式 == 出售改寫格式::會員視窗;
  for (const int k : {0, 1, 2, 3, 9, 10, 11, 12, 13})
    if (!f.placedAsText(k)) return false;
  if (會員 && !(f.placedAsText(7) && f.placedAsText(8))) return false;
  for (int k = 4; k < 7; ++k) {
    // A number's bytes are plain characters: any other fails the test.
    const QByteArrayView b = f.fieldBytes(k, k);
    char16_t t[24];
    if (!f.placedBare(k) || b.size() > 24) return false;
    for (qsizetype i = 0; i < b.size(); ++i) t[i] = static_cast<unsigned char>(b[i]);
    if (!platform::isNumberText(QStringView(t, b.size()))) return false;
  }
  if (!f.readsBack()) return false;
  if (會員) {
    out += f.fieldBytes(0, 13);
    out += ",42\r\n";
  } else {
    out += f.fieldBytes(0, 6);
    out += ",\"\",\"\",";
    out += f.fieldBytes(9, 13);
    out += ",50\r\n";
  }
  return true;
}

// One pass over the month file for a change or a removal of record n.
// `change` is empty for a removal.
struct 變更 {
  QString 旗標;
  QString 條碼編號, 物品類別, 商品名稱, 規格名稱;
  platform::Currency 金額;
  double 數量 = 0;
  platform::Currency 分割金額;
  double 分割數量 = 0;
  std::optional<platform::Currency> 進貨價;  // the changed line's new unit cost
};

改寫結果 改寫月檔(int 年, int 月, int n, const 出售記錄* 原記錄, const 變更* change, 出售改寫格式 格式,
                  檔案改寫& 改寫, platform::ReadStatus* 讀取) {
  const QString name = 出售記錄檔名(年, 月);
  platform::FileRead read = 讀取資料檔(name);
  if (讀取) *讀取 = read;
  if (read.unreadable()) return 改寫結果::檔案無法讀取;
  const platform::FileStamp 戳記 = read.stamp;
  if (!read.read()) return 改寫結果::找不到記錄;
  QByteArray bytes = std::move(read.bytes);
  QByteArray out;
  out.reserve(bytes.size() + 出售記錄估計);
  // A line that is not copied is written afresh after those that are.
  RecordWriter w;
  auto 寫出 = [&](auto&& 寫) { detail::附加寫成(out, w, 寫); };
  RecordReader reader(std::move(bytes));
  RecordSlices slices;
  bool found = false;
  for (int i = 0;; ++i) {
    RecordReader::Status st = reader.nextSlices(slices, 出售記錄欄數);
    if (st == RecordReader::Status::End) break;
    if (st != RecordReader::Status::Ok) return 改寫結果::檔案損壞;
    if (i != n) {
      if (!照寫改寫列(out, 格式, slices))
        寫出([&](RecordWriter& one) { 寫入改寫列(one, 格式, detail::欄文字(slices)); });
      continue;
    }
    found = true;
    QStringList f = detail::欄文字(slices);
    if (原記錄 && !相同(f, *原記錄)) return 改寫結果::記錄不符;
    if (!change) continue;  // removed
    寫出([&](RecordWriter& one) {
      if (change->旗標 == QStringLiteral("YES")) {
        const QString a = change->分割金額.text(), q = platform::numberText(change->分割數量);
        寫入改寫列(one, 格式, f, &a, &q);
      }
      f[0] = change->條碼編號;
      f[1] = change->物品類別;
      f[2] = change->商品名稱;
      f[3] = change->規格名稱;
      if (change->進貨價) f[4] = change->進貨價->text();
      const QString a = change->金額.text(), q = platform::numberText(change->數量);
      寫入改寫列(one, 格式, f, &a, &q);
    });
  }
  if (!found) return 改寫結果::找不到記錄;
  改寫 = {name, std::move(out), QStringLiteral("ABC.txt"), 戳記};
  return 改寫結果::完成;
}

}  // namespace

QString 出售記錄檔名(int 年, int 月) {
  return QStringLiteral("\\出售資料\\") + QString::number(年) + u'年' + QString::number(月) +
         QStringLiteral("月出售記錄.bat");
}

QString 未讀月份附註(const std::vector<int>& 月份) {
  if (月份.empty()) return QString();
  QString s = QStringLiteral("合計不含無法讀取的月份：");
  for (size_t i = 0; i < 月份.size(); ++i) s += (i ? QStringLiteral("、") : QString()) + QString::number(月份[i]) + u'月';
  return s;
}

出售記錄檔 讀取出售記錄檔(int 年, int 月) {
  出售記錄檔 out;
  讀取出售記錄檔(年, 月, out);
  return out;
}

namespace {

// Only the records whose field 欄 reads as 值.
struct 篩選欄 {
  int 欄;
  const QString& 值;
};

// Calls `take(fields, n)` for every sound record of the month file, read
// into `Fields` by `read(reader, fields, &matched)` (a record not matched is
// passed over); sets 讀取 and 損壞 of `結果`. `prepare` first gets
// the reader. Returns the number of records read.
template <class Fields, class Read, class Take, class Prepare>
size_t 逐行(int 年, int 月, 出售記錄檔& 結果, Read&& read, Take&& take, Prepare&& prepare) {
  結果.損壞 = false;
  platform::FileRead 讀 = 讀取資料檔(出售記錄檔名(年, 月));
  結果.讀取 = 讀;
  if (!讀.read()) return 0;
  RecordReader reader(std::move(讀.bytes));
  prepare(reader);
  Fields f;
  size_t n = 0;
  bool matched = true;
  for (;; ++n) {
    const RecordReader::Status st = read(reader, f, &matched);
    if (st == RecordReader::Status::End) break;
    if (st != RecordReader::Status::Ok) {
      結果.損壞 = true;
      break;
    }
    if (matched) take(f, n);
  }
  return n;
}

// Every record read whole (with a 篩選欄, only those it names).
auto 讀欄(const 篩選欄* 篩選 = nullptr) {
  return [篩選](RecordReader& reader, QStringList& f, bool* matched) {
    return 篩選 ? reader.nextWhere(f, 出售記錄欄數, 篩選->欄, 篩選->值, matched) : reader.next(f, 出售記錄欄數);
  };
}

}  // namespace

void 讀取出售記錄檔(int 年, int 月, 出售記錄檔& 結果) {
  std::vector<出售記錄>& rows = 結果.記錄;
  const size_t n = 逐行<QStringList>(
      年, 月, 結果, 讀欄(),
      [&rows](QStringList& f, size_t i) {
        if (i == rows.size()) rows.emplace_back();
        取記錄(rows[i], f);
      },
      [&rows](const RecordReader& r) { rows.reserve(static_cast<size_t>(r.lineCount())); });
  rows.resize(n);
}

namespace {

出售記錄檔 逐筆讀取(int 年, int 月, const 篩選欄* 篩選,
                   const std::function<void(const 出售記錄&, int 記錄序號)>& 每行) {
  出售記錄檔 out;
  出售記錄 line;
  逐行<QStringList>(
      年, 月, out, 讀欄(篩選),
      [&](QStringList& f, size_t i) {
        取記錄(line, f);
        每行(line, static_cast<int>(i));
        取記錄(line, f);
      },
      [](const RecordReader&) {});
  return out;
}

}  // namespace

出售記錄檔 逐筆讀取出售記錄檔(int 年, int 月,
                            const std::function<void(const 出售記錄&, int 記錄序號)>& 每行) {
  return 逐筆讀取(年, 月, nullptr, 每行);
}

出售記錄檔 逐筆讀取出售記錄檔(int 年, int 月, int 欄, const QString& 值,
                            const std::function<void(const 出售記錄&, int 記錄序號)>& 每行) {
  const 篩選欄 篩選{欄, 值};
  return 逐筆讀取(年, 月, &篩選, 每行);
}

出售記錄檔 切片讀取出售記錄檔(int 年, int 月, const std::function<void(const RecordReader&)>& 開始,
                            const std::function<void(const platform::RecordSlices& 欄, int 記錄序號)>& 每行) {
  出售記錄檔 out;
  逐行<platform::RecordSlices>(
      年, 月, out,
      [](RecordReader& reader, platform::RecordSlices& f, bool*) { return reader.nextSlices(f, 出售記錄欄數); },
      [&](const platform::RecordSlices& f, size_t i) { 每行(f, static_cast<int>(i)); },
      [&](const RecordReader& r) {
        if (開始) 開始(r);
      });
  return out;
}

bool 新增出售記錄(int 年, int 月, const std::vector<出售記錄>& 記錄) {
  return 附加檔案(出售記錄檔名(年, 月), 出售記錄位元組(記錄));
}

QByteArray 出售記錄位元組(const std::vector<出售記錄>& 記錄) {
  RecordWriter w;
  w.reserve(static_cast<qsizetype>(記錄.size()) * 出售記錄估計);
  for (const 出售記錄& r : 記錄) {
    w.text(r.條碼編號).text(r.物品類別).text(r.商品名稱).text(r.規格名稱);
    w.number(detail::數值(r.進貨價)).number(detail::數值(r.出售金額)).number(detail::數值(r.數量));
    w.text(r.圖檔名稱).text(QString()).text(r.出售日期).text(r.月結客戶名稱).text(r.結帳狀況);
    w.text(r.會員鍵).text(r.交易序號).bare(QStringLiteral("43")).endRecord();
  }
  return w.take();
}

bool 同一出售記錄(const 出售記錄& a, const 出售記錄& b) {
  return a.條碼編號 == b.條碼編號 && a.物品類別 == b.物品類別 && a.商品名稱 == b.商品名稱 &&
         a.規格名稱 == b.規格名稱 && platform::Val(a.出售金額) == platform::Val(b.出售金額) &&
         platform::Val(a.數量) == platform::Val(b.數量) && a.出售日期 == b.出售日期 &&
         a.交易序號 == b.交易序號;
}

改寫結果 準備修改出售記錄(const QString& 分割旗標, int 年, int 月, int 記錄序號,
                       const QString& 條碼編號, const QString& 物品類別, const QString& 商品名稱,
                       const QString& 規格名稱, platform::Currency 金額, double 數量,
                       platform::Currency 分割金額, double 分割數量, const 出售記錄* 原記錄,
                       檔案改寫& 改寫, std::optional<platform::Currency> 進貨價,
                       platform::ReadStatus* 讀取) {
  const 變更 change{分割旗標, 條碼編號, 物品類別, 商品名稱, 規格名稱, 金額, 數量, 分割金額, 分割數量,
                   進貨價};
  return 改寫月檔(年, 月, 記錄序號, 原記錄, &change, 出售改寫格式::一般, 改寫, 讀取);
}

改寫結果 準備刪除出售記錄(int 年, int 月, int 記錄序號, const 出售記錄* 原記錄, 檔案改寫& 改寫,
                       出售改寫格式 格式, platform::ReadStatus* 讀取) {
  return 改寫月檔(年, 月, 記錄序號, 原記錄, nullptr, 格式, 改寫, 讀取);
}

void 報告記錄變更(改寫結果 結果) {
  if (結果 == 改寫結果::找不到記錄)
    platform::MsgBox(QStringLiteral("找不到這筆交易記錄，交易檔案已經變更，請重新查詢"),
                     platform::vbExclamation, QStringLiteral("錯誤提示"));
  else if (結果 == 改寫結果::記錄不符)
    platform::MsgBox(QStringLiteral("這筆交易記錄與檔案中的記錄不符，交易檔案已經變更，請重新查詢"),
                     platform::vbExclamation, QStringLiteral("錯誤提示"));
}

void 報告記錄變更(改寫結果 結果, const platform::ReadStatus& 讀取) {
  if (結果 == 改寫結果::檔案損壞)
    告知損壞不寫入(讀取.file);
  else if (結果 == 改寫結果::檔案無法讀取)
    報告無法讀取({讀取});
  else
    報告記錄變更(結果);
}

namespace {

// Tells the user what stopped the change (a damaged or unreadable file too,
// as every refused rewrite of the store does), or writes it.
改寫結果 寫入結果(改寫結果 r, const 檔案改寫& 改寫, const platform::ReadStatus& 讀取) {
  if (r != 改寫結果::完成) {
    報告記錄變更(r, 讀取);
    return r;
  }
  return 寫入檔案(改寫) ? 改寫結果::完成 : 改寫結果::寫入失敗;
}

}  // namespace

改寫結果 修改出售記錄(QString& 分割旗標, int 年, int 月, int 記錄序號, const QString& 條碼編號,
                   const QString& 物品類別, const QString& 商品名稱, const QString& 規格名稱,
                   platform::Currency 金額, double 數量, platform::Currency 分割金額,
                   double 分割數量, const 出售記錄* 原記錄) {
  檔案改寫 w;
  platform::ReadStatus 讀;
  改寫結果 r = 寫入結果(準備修改出售記錄(分割旗標, 年, 月, 記錄序號, 條碼編號, 物品類別, 商品名稱,
                                         規格名稱, 金額, 數量, 分割金額, 分割數量, 原記錄, w,
                                         std::nullopt, &讀),
                        w, 讀);
  // The split copy was written: the caller's flag says so.
  if (r == 改寫結果::完成 && 分割旗標 == QStringLiteral("YES")) 分割旗標.clear();
  return r;
}

改寫結果 刪除出售記錄(int 年, int 月, int 記錄序號, const 出售記錄* 原記錄) {
  檔案改寫 w;
  platform::ReadStatus 讀;
  return 寫入結果(準備刪除出售記錄(年, 月, 記錄序號, 原記錄, w, 出售改寫格式::一般, &讀), w, 讀);
}

}  // namespace data_store
