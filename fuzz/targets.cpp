#include "targets.h"

#include <QDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "data_store/address_book.h"
#include "data_store/goods_file.h"
#include "data_store/goods_stock.h"
#include "data_store/members.h"
#include "data_store/monthly_customers.h"
#include "data_store/options.h"
#include "data_store/print_store.h"
#include "data_store/purchase_changes.h"
#include "data_store/purchase_files.h"
#include "data_store/purchase_sums.h"
#include "data_store/repair.h"
#include "data_store/repair_orders.h"
#include "data_store/sales_files.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/services.h"
#include "platform/core/shared_text.h"
#include "platform/core/text_files.h"
#include "support/slices_check.h"
#include "support/store_tables.h"

namespace fuzz {
namespace {

using namespace data_store;

constexpr int 年 = 2024, 月 = 1;

// One program folder for the whole run; message boxes are answered OK and
// counted; the end of the program unwinds (platform::ProgramEnd).
int 訊息數 = 0;

void 準備() {
  // In memory where the system offers it: the fuzzer writes a file for
  // every input.
  static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                               ? QStringLiteral("/dev/shm/shop-fuzz-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/shop-fuzz-XXXXXX"));
  platform::setProgramFolder(dir.path());
  for (const char* sub : {"\\出售資料", "\\月結資料", "\\會員資料", "\\進貨資料", "\\維修資料"})
    platform::makeFolder(QString::fromUtf8(sub));
  platform::setSyncEnabled(false);
  platform::setMessageBoxHandler([](const QString& m, int, const QString&) {
    if (std::getenv("FUZZ_SHOW_MESSAGES")) std::fprintf(stderr, "message: %s\n", qPrintable(m));
    ++訊息數;
    return int(platform::vbOK);
  });
  platform::setEndHandler(nullptr);
  重設共用資料();
  訊息數 = 0;
}

void 寫入(const QString& 檔名, const QByteArray& 內容) {
  QFile f(platform::path(檔名));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(內容);
}

// Runs a reader; true when it ended the program (after a repair).
bool 結束於(const std::function<void()>& 讀) {
  try {
    讀();
  } catch (const platform::ProgramEnd&) {
    return true;
  }
  return false;
}

// A field's text as a rewrite stores it: without its quotes. A kept byte
// (one that decodes to nothing) is written back as itself with a space
// after it where the next byte would join it: such a space is not counted.
QString 無引號(QString s) {
  s.remove(u'"');
  for (qsizetype i = s.size() - 1; i > 0; --i)
    if (s[i] == u' ' && platform::cp950::isKeptByte(s[i - 1].unicode())) s.remove(i, 1);
  return s;
}

// Whether the readers take the file for another program's UTF-8 save (read
// as its text and told, or, cut off inside its last character, refused as
// such), by the readers' own decision. A rewrite of a code page 950 file
// that drops a field can leave such a file (a byte that read as nothing,
// gone with its field, was all that made it code page 950): what it then
// reads as is told, not checked here.
bool 讀成UTF8(const QString& 檔名) {
  bool cut = false;
  return platform::charsetOf(platform::readAll(檔名), &cut) == platform::Charset::Utf8 || cut;
}

// The texts a row is compared by after a rewrite (the writers drop double
// quotes from text fields, as the format cannot carry them).
QStringList 出售欄(const 出售商品& r) {
  QStringList f{r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.出售成本, r.定價, r.會員價, r.優惠價,
                r.稅金, r.多件數, r.多件價, r.賣出數量, r.出售期限, r.備註, r.圖檔名稱};
  for (const QString& k : r.材料鍵) f << k;
  for (QString& s : f) s = 無引號(s);
  return f;
}
QStringList 庫存欄(const 庫存批& r) {
  QStringList f{r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.進貨日期, r.進貨價, r.庫存數量,
                r.不足提示量, r.生產日期, r.保質期, r.過期提醒, r.進貨廠商, r.備註};
  for (QString& s : f) s = 無引號(s);
  return f;
}

// A reader instance with a repair: after a repair the file reads clean (no
// repair at the next start); when it read clean, what it wrote back reads
// as the same table, and a reload over a table gives what a load gives.
template <class Row>
QString 讀表(const QString& 檔名, const QByteArray& 內容, bool (*讀取)(),
             std::optional<檔案改寫> (*改寫)(), const int& 筆數, const 槽表<Row>& 表,
             QStringList (*欄)(const Row&)) {
  寫入(檔名, 內容);
  bool ok = false;
  if (結束於([&] { ok = 讀取(); })) {
    重設共用資料();
    訊息數 = 0;
    bool again = false;
    if (結束於([&] { again = 讀取(); })) return QStringLiteral("the repaired file was repaired again");
    if (!again || 訊息數 != 0) {
      if (讀成UTF8(檔名)) return QString();
      return QStringLiteral("the repaired file does not read clean");
    }
    return QString();
  }
  if (!ok || 訊息數 != 0) return QString();  // damage told, nothing rewritten
  std::vector<QStringList> before;
  for (int i = 0; i < 筆數; ++i) before.push_back(欄(表[i]));
  std::optional<檔案改寫> w = 改寫();
  if (!w) return QStringLiteral("a clean read cannot be written back");
  寫入(檔名, w->內容);
  if (讀成UTF8(檔名)) return QString();
  重設共用資料();
  bool reread = false;
  if (結束於([&] { reread = 讀取(); }) || !reread || 訊息數 != 0)
    return QStringLiteral("what was written back does not read clean");
  if (筆數 != static_cast<int>(before.size()))
    return QStringLiteral("%1 rows read, %2 after writing them back").arg(before.size()).arg(筆數);
  for (int i = 0; i < 筆數; ++i)
    if (欄(表[i]) != before[static_cast<size_t>(i)])
      return QStringLiteral("row %1 changed when written back: %2 / %3")
          .arg(i)
          .arg(before[static_cast<size_t>(i)].join(u'|'), 欄(表[i]).join(u'|'));
  // A reload over the table just read (the file checked against what the
  // table holds, else loaded) leaves what a load into empty tables leaves,
  // with the sold-out option off and on: of the bytes as they came, of the
  // file as written back, and of that file again over its own load.
  for (const bool 售完 : {false, true}) {
    for (const QByteArray& 檔 : {內容, w->內容, w->內容}) {
      寫入(檔名, 檔);
      售完設定旗標 = 售完;
      if (結束於([&] { 讀取(); }) || 訊息數 != 0) return QStringLiteral("a reload does not read clean");
      const QStringList 重載 = shoptest::商品與庫存表格();
      重設共用資料();
      售完設定旗標 = 售完;
      if (結束於([&] { 讀取(); }) || 訊息數 != 0) return QStringLiteral("a load does not read clean");
      if (shoptest::商品與庫存表格() != 重載) return QStringLiteral("a reload leaves other tables than a load");
    }
  }
  return QString();
}

// Text after a field's closing quote (a quote inside the field, as a hand
// edit leaves it) is never dropped without a word: the record read from
// `raw` is told as damage and that field's text ends with that text (its
// quotes and trailing blanks dropped). Found from the raw bytes alone.
QString 引號後文字(const QByteArray& raw, const QStringList& f, platform::RecordReader::Status st) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  const char* p = raw.constData();
  const qsizetype n = raw.size();
  qsizetype i = 0;
  for (qsizetype k = 0;; ++k) {
    while (i < n && blank(p[i])) ++i;
    if (i < n && p[i] == '"') {
      qsizetype close = i + 1;
      while (close < n && p[close] != '"') ++close;
      if (close >= n) return QString();  // the record ended inside the quotes
      qsizetype e = close + 1;
      bool text = false;
      for (; e < n && p[e] != ','; ++e) text = text || !blank(p[e]);
      if (text) {
        if (st == platform::RecordReader::Status::Ok)
          return QStringLiteral("text after a closing quote was dropped without a word");
        QString tail;
        for (qsizetype j = close + 1; j < e;) {
          qsizetype q = j;
          while (q < e && p[q] != '"') ++q;
          tail += platform::cp950::decode(p + j, q - j);
          j = q + 1;
        }
        // Blank characters, not characters whose code merely ends in a
        // blank's byte (三 is U+4E09).
        while (tail.endsWith(u' ') || tail.endsWith(u'\t')) tail.chop(1);
        // (A tail of quotes and blanks only leaves nothing to look for; the
        // field may then be a null text, which ends with no empty one.)
        if (!tail.isEmpty() && (k >= f.size() || !f[k].endsWith(tail)))
          return QStringLiteral("text after a closing quote was left out of field %1").arg(k);
      }
      i = e;
    } else {
      while (i < n && p[i] != ',') ++i;
    }
    if (i >= n) return QString();
    ++i;
  }
}

// Texts a reader's caller keeps across records, the ways the store's
// readers keep them: a field copied, a field moved out of the list (as a
// table's cell takes it), the whole list copied, a share counted with
// others (as a pick table takes its texts), or a copy let go again. Each
// kept text must stay as it was read, whatever is read after it. Made after
// the reader and gone before it (the shares are counted on its buffer).
class 留存 {
 public:
  explicit 留存(qsizetype 份數) : 份(份數) {}
  // Keeps a text of record i (its fields in f) or not, by i and `種子`.
  void 留(QStringList& f, qsizetype i, uchar 種子) {
    if (f.isEmpty()) return;
    QString& t = f[i % f.size()];
    switch ((i + 種子) % 6) {
      case 0:
        break;
      case 1:
        加(t);
        break;
      case 2: {
        QString out;
        out.swap(t);
        加(out);
        break;
      }
      case 3:
        for (const QString& x : QStringList(f)) 加(x);
        break;
      case 4:
        加(份.share(t));
        break;
      case 5: {
        QString copy = t;
        copy = QString();
        break;
      }
    }
  }
  QString 查() const {
    for (const auto& [kept, own] : 留下)
      if (kept != own) return QStringLiteral("a text kept across records changed: %1 read as %2").arg(kept, own);
    return QString();
  }

 private:
  // The text, and a copy of its characters in a buffer of its own.
  void 加(const QString& t) { 留下.emplace_back(t, QString(t.constData(), t.size())); }
  platform::TextShares 份;
  std::vector<std::pair<QString, QString>> 留下;
};

// The bare records: every call makes progress; the lines the repair splits
// a file into are the records the reader reads; a read of a few fields
// finds every record as the full read does, the asked fields the same; no
// text after a closing quote is dropped without a word; the texts kept
// across records stay as read.
QString 讀記錄(const QByteArray& 內容) {
  const uchar 種子 = 內容.isEmpty() ? 0 : static_cast<uchar>(內容[0]);
  for (bool multiLine : {false, true}) {
    platform::RecordReader r(內容), 部分(內容);
    constexpr quint64 要 = 1 | quint64(1) << 9;
    QStringList f, g;
    QList<QByteArray> raws;
    qsizetype last = -1;
    留存 留(內容.size() + 1);
    for (;;) {
      const platform::RecordReader::Status st = r.next(f, 21, multiLine);
      if (部分.nextFields(g, 要, 21, multiLine) != st || 部分.position() != r.position() ||
          部分.lineNumber() != r.lineNumber() || 部分.lastRaw() != r.lastRaw() || g.size() != f.size())
        return QStringLiteral("a read of a few fields ended another record than the full read");
      for (qsizetype k = 0; k < f.size(); ++k)
        if (g[k] != ((要 >> std::min<qsizetype>(k, 63)) & 1 ? f[k] : QString()))
          return QStringLiteral("field %1 of a read of a few fields differs").arg(k);
      if (st == platform::RecordReader::Status::End) break;
      if (r.position() <= last) return QStringLiteral("the reader made no progress");
      last = r.position();
      raws << r.lastRaw();
      if (st != platform::RecordReader::Status::Unterminated)
        if (const QString e = 引號後文字(r.lastRaw(), f, st); !e.isEmpty()) return e;
      留.留(f, raws.size(), 種子);
    }
    if (const QString e = 留.查(); !e.isEmpty()) return e;
    if (multiLine) continue;
    QList<QByteArray> lines;
    for (QByteArrayView l : platform::RecordReader::lines(內容)) {
      QByteArray t = l.toByteArray();
      while (!t.isEmpty() && (t.front() == ' ' || t.front() == '\t')) t.remove(0, 1);
      if (!t.isEmpty()) lines << t;
    }
    if (lines != raws)
      return QStringLiteral("%1 records but %2 lines for the repair").arg(raws.size()).arg(lines.size());
  }
  // Text read from a file is written back as the same text.
  const QString text = platform::cp950::decode(內容);
  if (platform::cp950::decode(platform::cp950::encode(text)) != text)
    return QStringLiteral("decoded text does not encode back to itself");
  return QString();
}

// The records read by their slices as the full read reads them (see
// shoptest::切片讀法之差): records of any field count, and of the first
// record's.
QString 讀切片(const QByteArray& 內容) {
  platform::RecordReader 首(內容);
  QStringList f;
  const int 首筆欄數 = 首.next(f) == platform::RecordReader::Status::End ? 0 : static_cast<int>(f.size());
  for (int expected : {0, 首筆欄數}) {
    if (const QString e = shoptest::切片讀法之差(內容, expected); !e.isEmpty()) return e;
    if (首筆欄數 == 0) break;
  }
  return QString();
}

QString 讀月檔(const QByteArray& 內容) {
  寫入(出售記錄檔名(年, 月), 內容);
  出售記錄檔 f = 讀取出售記錄檔(年, 月);
  int lines = 0;
  出售記錄檔 g = 逐筆讀取出售記錄檔(年, 月, [&](const 出售記錄&, int) { ++lines; });
  if (g.損壞 != f.損壞 || lines != static_cast<int>(f.記錄.size()))
    return QStringLiteral("the two month readers disagree");
  if (!f.損壞) return QString();
  if (!結束於([] { 修復出售記錄(年, 月); })) return QString();  // nothing kept
  if (讀成UTF8(出售記錄檔名(年, 月))) return QString();
  if (讀取出售記錄檔(年, 月).損壞) return QStringLiteral("the repaired month file does not read clean");
  return QString();
}

// A reader that rewrites the file itself when it cannot read it: the next
// read must be clean.
QString 讀後無修復(const QString& 檔名, const QByteArray& 內容, const std::function<void()>& 讀) {
  寫入(檔名, 內容);
  if (!結束於(讀)) return QString();
  重設共用資料();
  訊息數 = 0;
  if (結束於(讀) || 訊息數 != 0) {
    if (讀成UTF8(檔名)) return QString();
    return QStringLiteral("the repaired file does not read clean");
  }
  return QString();
}

// The option store: saving an option rewrites the file from the table (or
// appends to it), and the file then reads as the table with that option.
QString 讀選項(const QByteArray& 內容) {
  寫入(選項檔, 內容);
  讀取選項設定();
  依選項設定旗標();
  std::vector<std::pair<QString, QString>> pairs;
  const QString name = 選項筆數 ? 選項表[0].選項名稱 : QStringLiteral("售完列印");
  bool matched = false;
  for (int i = 0; i < 選項筆數; ++i) {
    const bool same = 選項表[i].選項名稱 == name;
    matched = matched || same;
    pairs.emplace_back(無引號(選項表[i].選項名稱), same ? QStringLiteral("1") : 無引號(選項表[i].選項值));
  }
  if (!matched) pairs.emplace_back(name, QStringLiteral("1"));
  if (!儲存選項設定(name, QStringLiteral("1"))) return QString();  // refused, and told
  重設共用資料();
  訊息數 = 0;
  讀取選項設定();
  // (Pairs beyond the capacity stay in the file, and are told of again.)
  if (讀成UTF8(選項檔)) return QString();
  if (訊息數 != 0 && 選項筆數 < 選項容量)
    return QStringLiteral("the option file does not read clean after a save");
  std::vector<std::pair<QString, QString>> after;
  for (int i = 0; i < 選項筆數; ++i)
    after.emplace_back(無引號(選項表[i].選項名稱), 無引號(選項表[i].選項值));
  if (after != pairs) return QStringLiteral("the options read after a save are not those saved");
  return QString();
}

// The customer file: a clean read rewritten keeps every customer and the
// unread tail; a damaged one mended reads clean.
QString 讀客戶(const QByteArray& 內容) {
  寫入(月結客戶檔, 內容);
  const 月結客戶檔內容 f = 讀取月結客戶檔();
  auto 六欄 = [](const std::vector<月結客戶記錄>& v) {
    std::vector<QStringList> out;
    for (const 月結客戶記錄& r : v)
      out.push_back({無引號(r.客戶名稱), 無引號(r.電話一), 無引號(r.電話二), 無引號(r.傳真), 無引號(r.地址), 無引號(r.備註)});
    return out;
  };
  if (f.損壞) {
    if (!修補月結客戶檔(f)) return QString();
    if (讀成UTF8(月結客戶檔)) return QString();
    const 月結客戶檔內容 g = 讀取月結客戶檔();
    if (g.損壞) return QStringLiteral("the mended customer file does not read clean");
    if (六欄(g.記錄) != 六欄(f.記錄)) return QStringLiteral("the mend lost customers");
    return QString();
  }
  if (!platform::replaceFile(月結客戶檔, 月結客戶檔內容位元組(f.記錄, f, 月結客戶寫法::修改), QString(), &f.讀取.stamp))
    return QString();
  if (讀成UTF8(月結客戶檔)) return QString();
  const 月結客戶檔內容 g = 讀取月結客戶檔();
  if (g.損壞 && !f.已滿) return QStringLiteral("the rewritten customer file does not read clean");
  if (六欄(g.記錄) != 六欄(f.記錄) || g.其餘位元組 != f.其餘位元組)
    return QStringLiteral("the rewritten customer file does not read as the table");
  return QString();
}

// A settlement file: a clean read written back reads as the same months
// and, written again, gives the same bytes; a damaged one mended reads
// clean.
QString 讀結算(const QByteArray& 內容) {
  const QString 名 = QStringLiteral("甲");
  寫入(客戶結算檔(名), 內容);
  const 結算檔內容 f = 讀取結算檔(名);
  std::vector<結算記錄> 記錄 = f.記錄;
  if (f.損壞) {
    if (!修補結算檔(名, f.記錄, f.讀取)) return QString();
    if (讀成UTF8(客戶結算檔(名))) return QString();
    if (讀取結算檔(名).損壞) return QStringLiteral("the mended settlement file does not read clean");
    return QString();
  }
  if (!寫入結算檔(名, 記錄, f.讀取)) return QString();
  if (讀成UTF8(客戶結算檔(名))) return QString();
  const QByteArray 一 = platform::readAll(客戶結算檔(名));
  const 結算檔內容 g = 讀取結算檔(名);
  if (g.損壞 || g.記錄.size() != 記錄.size()) return QStringLiteral("the written settlement file does not read clean");
  for (size_t i = 0; i < 記錄.size(); ++i) {
    const 結算記錄 &a = 記錄[i], &b = g.記錄[i];
    if (無引號(a.結算年) != 無引號(b.結算年) || 無引號(a.結算月) != 無引號(b.結算月) || 無引號(a.已收) != 無引號(b.已收) ||
        無引號(a.已收金額) != 無引號(b.已收金額))
      return QStringLiteral("the written settlement file does not read as the months");
  }
  if (!寫入結算檔(名, g.記錄, g.讀取) || platform::readAll(客戶結算檔(名)) != 一)
    return QStringLiteral("a clean settlement file written back is not byte-identical");
  return QString();
}

// A purchase month file: what was read (all of it, or the records before
// the damage) written as the append writes it reads clean as the same
// records, and that file written again is byte-identical.
QString 讀進貨檔(const QByteArray& 內容) {
  寫入(進貨記錄檔名(年, 月), 內容);
  const 進貨記錄檔 檔 = 讀取進貨記錄檔(年, 月);
  const QByteArray 寫 = 進貨記錄位元組(檔.記錄);
  const 進貨記錄檔 再 = 解讀進貨記錄(寫);
  if (再.損壞) return QStringLiteral("the purchase records written back do not read clean");
  if (再.記錄.size() != 檔.記錄.size()) return QStringLiteral("the purchase records written back are not as many");
  auto 九欄 = [](const 進貨記錄& r) {
    return QStringList{r.進貨廠商, r.進貨日期, r.種類, r.名稱, r.規格, r.進貨價, r.進貨量, r.金額, r.結算方式};
  };
  for (size_t i = 0; i < 檔.記錄.size(); ++i) {
    QStringList a = 九欄(檔.記錄[i]);
    QStringList b = 九欄(再.記錄[i]);
    for (QString& t : a) t = 無引號(t);  // the one character the format cannot carry
    for (QString& t : b) t = 無引號(t);
    if (a != b) return QStringLiteral("a purchase record written back reads otherwise");
  }
  if (進貨記錄位元組(再.記錄) != 寫) return QStringLiteral("a clean purchase file written back is not byte-identical");
  // The tables' summary of the file: the same records, damage at the same
  // line, each with its supplier, numbers and way of settling as read.
  const 進貨摘要 摘要 = 讀取進貨摘要(年, 月);
  if (摘要.損壞 != 檔.損壞 || 摘要.損壞行 != 檔.損壞行 || 摘要.記錄.size() != 檔.記錄.size())
    return QStringLiteral("the purchase summary reads other records than the record reader");
  const 進貨摘要 應 = 進貨摘要之(檔.記錄);
  if (摘要.廠商們 != 應.廠商們) return QStringLiteral("the purchase summary names other suppliers");
  for (size_t i = 0; i < 應.記錄.size(); ++i) {
    const 進貨摘要::筆 &a = 摘要.記錄[i], &b = 應.記錄[i];
    if (a.廠商 != b.廠商 || a.進貨量 != b.進貨量 || a.金額 != b.金額 || a.方式 != b.方式)
      return QStringLiteral("a purchase summary record reads otherwise");
  }
  return QString();
}

// A year's supplier payments: a damaged file mended from the records before
// the damage reads clean as those records; a clean read written as the
// rewrite writes it reads as the same records, and writing that again gives
// the same bytes.
QString 讀結款(const QByteArray& 內容) {
  寫入(結款狀況檔名(年), 內容);
  結款狀況檔 檔 = 讀取結款狀況檔(年);
  if (檔.損壞) {
    if (!重寫損壞結款狀況檔(年)) return QString();  // told
    if (讀成UTF8(結款狀況檔名(年))) return QString();
    const 結款狀況檔 修 = 讀取結款狀況檔(年);
    if (修.損壞) return QStringLiteral("a mended payment file does not read clean");
    if (修.記錄.size() != 檔.記錄.size()) return QStringLiteral("a mended payment file lost records");
    檔 = 修;
  }
  const QByteArray 寫 = 結款狀況位元組(檔.記錄);
  const 結款狀況檔 再 = 解讀結款狀況(寫);
  if (再.損壞) return QStringLiteral("the payment records written back do not read clean");
  if (再.記錄.size() != 檔.記錄.size()) return QStringLiteral("the payment records written back are not as many");
  for (size_t i = 0; i < 檔.記錄.size(); ++i) {
    const 結款記錄 &a = 檔.記錄[i], &b = 再.記錄[i];
    if (無引號(a.結款月) != 無引號(b.結款月) || 無引號(a.結款廠商) != 無引號(b.結款廠商) || 無引號(a.結款) != 無引號(b.結款))
      return QStringLiteral("a payment record written back reads otherwise");
  }
  if (結款狀況位元組(再.記錄) != 寫) return QStringLiteral("a clean payment file written back is not byte-identical");
  return QString();
}

// The repair orders: a damaged file mended reads clean; a clean read
// written back reads as the same orders (and the kept tail), and writing
// that again gives the same bytes.
QStringList 維修欄(const 維修記錄& r) {
  QStringList f{r.維修狀態, r.送修人, r.電話, r.購買日期, r.送修商品, r.商品金額, r.故障現象,
                r.備註,     r.登記日期, r.修好日期, r.維修費, r.手續費, r.修理位置};
  for (QString& x : f) x = 無引號(x);
  return f;
}
QString 讀維修(const QByteArray& 內容) {
  寫入(維修記錄檔, 內容);
  const 維修檔 檔 = 讀取維修記錄檔();
  if (檔.讀取.unreadable()) return QString();  // told, nothing written
  if (檔.損壞) {
    if (!修復維修記錄檔(檔)) return QString();  // told
    if (讀成UTF8(維修記錄檔)) return QString();
    if (讀取維修記錄檔().損壞) return QStringLiteral("the mended repair file does not read clean");
    return QString();
  }
  維修檔 表 = 檔;
  if (儲存維修記錄(表, 檔.記錄) != 存檔結果::已儲存) return QStringLiteral("a clean repair file cannot be written back");
  if (讀成UTF8(維修記錄檔)) return QString();
  const QByteArray 一次 = platform::readAll(維修記錄檔);
  const 維修檔 再 = 讀取維修記錄檔();
  if (再.損壞 || 再.記錄.size() != 檔.記錄.size() || 再.尾段 != 檔.尾段)
    return QStringLiteral("what was written back does not read as it was");
  for (size_t i = 0; i < 檔.記錄.size(); ++i)
    if (維修欄(再.記錄[i]) != 維修欄(檔.記錄[i])) return QStringLiteral("order %1 changed when written back").arg(i);
  維修檔 再表 = 再;
  if (儲存維修記錄(再表, 再.記錄) != 存檔結果::已儲存 || platform::readAll(維修記錄檔) != 一次)
    return QStringLiteral("a second rewrite gives other bytes");
  return QString();
}
// The receipt headings: the last whole record, saved, reads back as saved.
QString 讀簽收單(const QByteArray& 內容) {
  寫入(簽收單格式檔, 內容);
  const 簽收單格式讀取 r = 讀取簽收單格式檔();
  if (!r.格式) return QString();
  簽收單格式 f = *r.格式;
  for (QString& t : f.標題) t = 無引號(t);
  f.規定說明 = 無引號(f.規定說明);
  所讀<簽收單格式> 基準 = 簽收單所讀(r, *r.格式);
  if (儲存簽收單格式(基準, *r.格式) != 存檔結果::已儲存) return QStringLiteral("the headings cannot be saved");
  const 簽收單格式讀取 再 = 讀取簽收單格式檔();
  if (讀成UTF8(簽收單格式檔)) return QString();
  if (再.損壞 || !再.格式) return QStringLiteral("the saved headings do not read back");
  簽收單格式 g = *再.格式;
  for (QString& t : g.標題) t = 無引號(t);
  g.規定說明 = 無引號(g.規定說明);
  if (!(g == f)) return QStringLiteral("the saved headings do not read back");
  return QString();
}

// The address book: the pickers' reading and the window's agree on what
// they read; a mended book reads clean and holds what was read; a book read
// clean and written back reads as the same entries, and that file written
// back again is the same bytes.
QString 讀通訊簿(const QByteArray& 內容) {
  寫入(通訊簿檔, 內容);
  const 通訊簿內容 全 = 讀取通訊簿();
  const 通訊簿內容 書 = 讀取通訊簿清單();
  if (全.損壞 != 書.損壞 || 全.損壞行 != 書.損壞行 ||
      std::min<size_t>(全.記錄.size(), 通訊簿容量) != 書.記錄.size())
    return QStringLiteral("the pickers' and the window's readings disagree");
  // The fields a rewrite keeps: quotes dropped, fields 14 to 16 emptied.
  auto 所存 = [](const std::vector<通訊記錄>& 記錄) {
    std::vector<QStringList> out;
    for (const 通訊記錄& r : 記錄) {
      QStringList f;
      for (size_t k = 0; k < r.欄.size(); ++k) f << (k >= 13 && k <= 15 ? QString() : 無引號(r.欄[k]));
      out.push_back(f);
    }
    return out;
  };
  if (書.損壞) {
    if (!重寫通訊簿(書)) return QStringLiteral("the mend could not write");
    if (讀成UTF8(通訊簿檔)) return QString();
    const 通訊簿內容 後 = 讀取通訊簿清單();
    if (後.損壞) return QStringLiteral("the mended book does not read clean");
    if (所存(後.記錄) != 所存(書.記錄)) return QStringLiteral("the mended book lost entries");
    return QString();
  }
  const QByteArray 一 = 通訊簿改寫(書, -1).內容;
  寫入(通訊簿檔, 一);
  if (讀成UTF8(通訊簿檔)) return QString();
  const 通訊簿內容 再 = 讀取通訊簿清單();
  if (再.損壞) return QStringLiteral("the book written back does not read clean");
  if (所存(再.記錄) != 所存(書.記錄) || 再.尾段 != 書.尾段)
    return QStringLiteral("the book written back reads as other entries");
  if (通訊簿改寫(再, -1).內容 != 一) return QStringLiteral("the book written back twice is not the same bytes");
  return QString();
}

struct 目標 {
  QString 檔名;
  std::function<QString(const QByteArray&)> 讀;
};

const std::map<QString, 目標>& 目標表() {
  static const std::map<QString, 目標> t = {
      {u"records"_qs, {QString(), 讀記錄}},
      {u"slices"_qs, {QString(), 讀切片}},
      {u"goods"_qs,
       {出售設定檔,
        [](const QByteArray& b) {
          return 讀表<出售商品>(出售設定檔, b, 讀取出售設定, [] { return 出售設定改寫(); }, 出售商品筆數,
                                出售商品表, 出售欄);
        }}},
      {u"stock"_qs,
       {庫存商品檔,
        [](const QByteArray& b) {
          return 讀表<庫存批>(庫存商品檔, b, 讀取庫存資料, [] { return 庫存資料改寫(-1, false); },
                              庫存商品筆數, 庫存商品表, 庫存欄);
        }}},
      {u"settings"_qs,
       {設定資料檔, [](const QByteArray& b) { return 讀後無修復(設定資料檔, b, [] { 讀取設定資料(); }); }}},
      {u"month"_qs, {出售記錄檔名(年, 月), 讀月檔}},
      {u"members"_qs,
       {會員客戶檔,
        [](const QByteArray& b) {
          寫入(會員客戶檔, b);
          寫入(積分優惠檔, b);
          讀取會員客戶檔();
          讀取點數折扣檔();
          // The member window's read (with a capacity) written back as the
          // whole table reads as the same members, the rest kept verbatim.
          const 會員檔 檔 = 讀取會員客戶檔(3);
          if (檔.損壞) return QString();
          寫入(會員客戶檔, 會員表改寫(檔.記錄, 檔.餘下).內容);
          if (讀成UTF8(會員客戶檔)) return QString();
          const 會員檔 again = 讀取會員客戶檔(3);
          if (again.損壞 || again.記錄.size() != 檔.記錄.size() || again.餘下 != 檔.餘下)
            return QStringLiteral("the members written back do not read as they were");
          for (size_t i = 0; i < 檔.記錄.size(); ++i) {
            const 會員記錄 &a = 檔.記錄[i], &z = again.記錄[i];
            const QStringList x{a.會員卡號, a.登記日期, a.消費金額, a.會員姓名, a.電話, a.生日, a.地址, a.已兌點數, a.備註};
            const QStringList y{z.會員卡號, z.登記日期, z.消費金額, z.會員姓名, z.電話, z.生日, z.地址, z.已兌點數, z.備註};
            for (int k = 0; k < x.size(); ++k)
              if (無引號(x[k]) != 無引號(y[k])) return QStringLiteral("member %1 field %2 changed when written back").arg(i).arg(k);
          }
          return QString();
        }}},
      {u"offers"_qs,
       {積分優惠檔,
        [](const QByteArray& b) {
          寫入(積分優惠檔, b);
          const 積分優惠內容 c = 讀取積分優惠檔();
          if (c.列.size() != 積分優惠列數) return QStringLiteral("not 17 rows");
          // Whatever was read writes back as 17 clean lines, and from the
          // first rewrite on a read written back is byte-identical.
          QByteArray 前;
          積分優惠內容 讀 = c;
          for (int round = 0; round < 3; ++round) {
            const 檔案改寫 w = 積分優惠改寫(讀.列, 讀.兌點金額);
            if (round == 2 && w.內容 != 前) return QStringLiteral("a clean read does not write back byte-identical");
            前 = w.內容;
            寫入(積分優惠檔, w.內容);
            讀 = 讀取積分優惠檔();
            if (!讀.損壞行.empty() || 讀.多餘行數 != 0) return QStringLiteral("what was written back is not clean");
          }
          return QString();
        }}},
      {u"customers"_qs, {月結客戶檔, 讀客戶}},
      {u"settlement"_qs, {客戶結算檔(u"甲"_qs), 讀結算}},
      {u"print"_qs,
       {列印記錄檔, [](const QByteArray& b) { return 讀後無修復(列印記錄檔, b, [] { 讀取列印記錄(); }); }}},
      {u"options"_qs, {選項檔, 讀選項}},
      {u"purchases"_qs, {進貨記錄檔名(年, 月), 讀進貨檔}},
      {u"payments"_qs, {結款狀況檔名(年), 讀結款}},
      {u"repairs"_qs, {維修記錄檔, 讀維修}},
      {u"receipt_headings"_qs, {簽收單格式檔, 讀簽收單}},
      {u"address_book"_qs, {通訊簿檔, 讀通訊簿}},
  };
  return t;
}

}  // namespace

QStringList 目標名稱() {
  QStringList names;
  for (const auto& [name, t] : 目標表()) names << name;
  return names;
}

QString 目標檔案(const QString& 名稱) {
  auto it = 目標表().find(名稱);
  return it == 目標表().end() ? QString() : it->second.檔名;
}

QString 試讀(const QString& 名稱, const QByteArray& 內容) {
  auto it = 目標表().find(名稱);
  if (it == 目標表().end()) return QStringLiteral("no such target");
  準備();
  return it->second.讀(內容);
}

}  // namespace fuzz
