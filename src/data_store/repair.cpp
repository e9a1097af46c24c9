#include "data_store/repair.h"

#include <QStringList>
#include <vector>

#include "data_store/files.h"
#include "data_store/internal.h"
#include "data_store/sales_files.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/records.h"

namespace data_store {

namespace {

struct 實例資料 {
  platform::FieldCount 欄數;  // a line of another number of parts is dropped
  const char16_t* 警告;  // nullptr: the caller warns
  const char16_t* 完成;
};

const 實例資料& 資料(修復實例 實例) {
  static const 實例資料 goods{detail::出售記錄欄, u"讀取 出售記錄檔案時 發現錯誤，程式將自動修復錯誤",
                              u"完成 : 出售記錄 檔案修復，程式將自動關閉，請重新執行"};
  static const 實例資料 stock{16, u"讀取 庫存記錄檔案時 發現錯誤，程式將自動修復錯誤",
                              u"完成 : 庫存記錄 檔案修復，程式將自動關閉，請重新執行"};
  static const 實例資料 print{17, u"讀取 列印記錄檔案時 發現錯誤，程式將自動修復錯誤",
                              u"完成 : 列印記錄 檔案修復，程式將自動關閉，請重新執行"};
  static const 實例資料 month{15, nullptr,
                              u"完成 : 交易記錄 檔案修復，程式將自動關閉，請重新執行"};
  switch (實例) {
    case 修復實例::出售設定: return goods;
    case 修復實例::庫存資料: return stock;
    case 修復實例::列印記錄: return print;
    case 修復實例::出售記錄: break;
  }
  return month;
}

const QChar 星號(0x2605);  // ★ stands for a blank while a line is split

// The parts of one line as the repair sees them: blanks kept inside parts,
// double quotes gone, every comma a separator. Empty parts count.
QStringList 切分(QString line) {
  line.replace(u' ', 星號);
  line.remove(u'"');
  line.replace(u',', u' ');
  QStringList parts = line.split(u' ');
  for (QString& p : parts) p.replace(星號, u' ');
  return parts;
}

// A font size that does not convert to a whole number 0 to 255 is written
// as the usual text size.
QString 字體大小(const QString& part) {
  if (platform::isNumeric(part)) {
    long long v = platform::roundEven(platform::Val(part));
    if (v >= 0 && v <= 255) return QString::number(v);
  }
  return QStringLiteral("10");
}

void 寫入列(platform::RecordWriter& w, 修復實例 實例, const QStringList& p) {
  switch (實例) {
    case 修復實例::出售設定:
      // A line that ends early (see 出售記錄欄) gets its links back, empty.
      for (int i = 0; i < detail::出售記錄欄.fields; ++i) w.text(p.value(i));
      break;
    case 修復實例::庫存資料: {
      for (int i = 0; i < 15; ++i) w.text(p[i]);
      // A lot of the older layout keeps its mark as it stood, so that the
      // data upgrade still finds it after the repair.
      const QString& mark = p[15];
      if (platform::isNumeric(mark) && platform::Val(mark) < 34)
        w.bare(mark.trimmed());
      else
        w.bare(QStringLiteral("42"));
      break;
    }
    case 修復實例::列印記錄:
      for (int i = 0; i < 17; ++i) {
        const int field = i + 1;
        if (field == 1 || field == 6 || (field >= 9 && field <= 15)) {
          w.number(platform::Val(p[i]));
        } else if (field == 3) {
          w.bare(字體大小(p[i]));
        } else if (field == 17) {
          double v = platform::Val(p[i]);
          w.text(v >= 9 && v <= 18 ? p[i] : QStringLiteral("10"));
        } else {
          w.text(p[i]);
        }
      }
      break;
    case 修復實例::出售記錄:
      for (int i = 0; i < 14; ++i) w.text(p[i]);
      w.bare(QStringLiteral("42"));
      break;
  }
  w.endRecord();
}

// What a repair did to a file, when it did not keep every line: the file by
// its own name, the lines kept and dropped. Nothing kept: the file stays as
// it is, and what it holds cannot be used until it is mended by hand.
void 告知保留筆數(const QString& 檔名, int 保留, int 刪除) {
  if (保留 == 0) {
    platform::MsgBox(QStringLiteral("無法修復檔案：%1\r\n檔案中的 %2 筆記錄都無法讀取，沒有一筆可以保留，"
                                    "檔案沒有修改。\r\n在這個檔案修好之前，其中的資料都無法使用")
                         .arg(檔名)
                         .arg(刪除),
                     platform::vbCritical, QStringLiteral("自動修復提示"));
    return;
  }
  platform::MsgBox(QStringLiteral("修復檔案：%1\r\n保留 %2 筆記錄，刪除 %3 筆無法讀取的記錄；"
                                  "修復前的檔案保留為 %4")
                       .arg(檔名)
                       .arg(保留)
                       .arg(刪除)
                       .arg(備份檔名(檔名)),
                   platform::vbExclamation, QStringLiteral("完成修復提示"));
}

}  // namespace

void 自動關閉(const QString& 訊息, const QString& 標題, int 圖示) {
  platform::MsgBox(訊息, 圖示, 標題);
  platform::endProgram();
}

修復結果 自動修復(修復實例 實例, const QString& 檔名) {
  const 實例資料& d = 資料(實例);
  if (d.警告)
    platform::MsgBox(QString::fromUtf16(d.警告), platform::vbExclamation,
                     QStringLiteral("自動修復提示"));
  platform::FileRead r = 讀取資料檔(檔名);
  if (r.absent()) return 修復結果::無檔案;
  // Damage is mended only from a file read whole: one that cannot be read
  // now is told and left as it is.
  if (r.unreadable()) {
    報告無法讀取({r});
    return 修復結果::寫入失敗;
  }
  const QByteArray bytes = std::move(r.bytes);

  // Lines end where the reader ends its records (a lone CR too, and no line
  // runs on past an end-of-file mark), so the rewritten file reads clean.
  platform::RecordWriter w;
  int kept = 0, dropped = 0;
  const char* const 檔尾 = bytes.constData() + bytes.size();
  for (QByteArrayView line : platform::RecordReader::lines(bytes)) {
    if (line.isEmpty()) continue;
    QStringList parts = 切分(platform::cp950::decode(line.data(), line.size()));
    // A line that ends early is kept only where a line end closes it: the
    // last one, cut off, lost what it held after the cut.
    const char* after = line.data() + line.size();
    const bool closed = after < 檔尾 && (*after == '\r' || *after == '\n');
    // So is one ending in a bare field with nothing after it (a layout
    // mark 42 cut to 4): only a closing quote shows where it ended.
    const QByteArrayView 尾 = line.trimmed();
    const bool 裸尾 = 尾.isEmpty() || 尾.back() != '"';
    if (!d.欄數.takes(parts.size(), closed) || (after >= 檔尾 && 裸尾)) {
      ++dropped;
      continue;
    }
    寫入列(w, 實例, parts);
    ++kept;
  }
  if (kept == 0) {
    // A file with lines, none of them a record: never an empty table in
    // silence.
    if (dropped > 0) 告知保留筆數(檔名, 0, dropped);
    return 修復結果::無可保留;
  }

  // The damaged file is kept beside the repaired one.
  const QString backup = 備份檔名(檔名);
  platform::Result copied = platform::copyFile(檔名, backup);
  if (!copied) {
    報告寫入失敗(backup, copied);
    return 修復結果::寫入失敗;
  }
  // Over the file as it was read, and only over that one.
  if (!寫入檔案({檔名, w.take(), QString(), r.stamp})) return 修復結果::寫入失敗;
  if (dropped > 0) 告知保留筆數(檔名, kept, dropped);
  if (修復後繼續) {
    // Every line kept: the repair is told all the same, with the copy.
    if (dropped == 0) 告知保留筆數(檔名, kept, 0);
    return 修復結果::已修復;
  }
  自動關閉(QString::fromUtf16(d.完成), QStringLiteral("完成修復提示"));
}

修復結果 修復出售記錄(int 年, int 月) {
  const QString name = 出售記錄檔名(年, 月);
  if (!platform::fileExists(name)) return 修復結果::無檔案;
  return 自動修復(修復實例::出售記錄, name);
}

}  // namespace data_store
