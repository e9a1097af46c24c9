#include "data_store/print_store.h"

#include "data_store/internal.h"
#include "data_store/repair.h"
#include "data_store/save_merge.h"
#include "data_store/settings.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/services.h"

namespace data_store {

using platform::RecordReader;
using platform::RecordWriter;

namespace {

constexpr int 列印欄數 = 17;

// Font size (#3) and text size (#17) are stored as whole numbers 0 to 255.
bool 位元組值(const QString& text, long long& v) {
  if (!platform::isNumeric(text)) return false;
  v = platform::roundEven(platform::Val(text));
  return v >= 0 && v <= 255;
}

// One record with the field types of the file: #1, #6 and #9 to #15 bare
// numbers, #3 and #17 whole numbers, the others text. New values (`新值`)
// whose #3 or #17 does not convert are refused with a message and nothing is
// written. A record already stored that holds such a size is written with
// the usual size 10, as the repair does, so that one odd record never keeps
// the designers from saving.
bool 寫入列印記錄(RecordWriter& w, const std::array<QString, 17>& f, bool 新值) {
  long long size = 0, textSize = 0;
  const bool sizeOk = 位元組值(f[2], size), textSizeOk = 位元組值(f[16], textSize);
  if (新值 && (!sizeOk || !textSizeOk)) {
    platform::MsgBox(QStringLiteral("列印記錄的字體大小或文字大小不是 0 到 255 的整數，資料沒有儲存"),
                     platform::vbCritical, QStringLiteral("錯誤提示"));
    return false;
  }
  if (!sizeOk) size = 10;
  if (!textSizeOk) textSize = 10;
  for (int i = 0; i < 列印欄數; ++i) {
    const int field = i + 1;
    if (field == 1 || field == 6 || (field >= 9 && field <= 15))
      w.number(platform::Val(f[i]));
    else if (field == 3)
      w.bare(QString::number(size));
    else if (field == 17)
      w.bare(QString::number(textSize));
    else
      w.text(f[i]);
  }
  w.endRecord();
  return true;
}

// A record as the table holds it: the older layout (text size 40) with
// bold, italic and underline in three fields and no paper converted, and a
// text size kept within 9 to 18.
void 轉換舊式(std::array<QString, 17>& row) {
  const double textSize = platform::Val(row[16]);
  if (textSize == 40) {
    row[3] = row[3] + row[4] + row[5];
    row[4] = QStringLiteral("A4");
    row[5] = QStringLiteral("0");
  }
  if (!(textSize >= 9 && textSize <= 18)) row[16] = QStringLiteral("10");
}

}  // namespace

bool 讀取列印記錄() {
  platform::FileRead r = 讀取資料檔(列印記錄檔);
  // One that could not be read keeps the table as it was (told once).
  if (!detail::記下讀取(r, 列印記錄檔, 列印記錄狀態)) return false;
  // In the middle of an action a damaged file waits for the next load's
  // repair (at the checkout it is repaired first), the table as it was.
  if (r.read()) {
    switch (detail::載前查損壞(r.bytes, 列印欄數, 列印記錄檔, 列印記錄狀態, 修復實例::列印記錄)) {
      case detail::載前損壞::無: break;
      case detail::載前損壞::待修: return false;
      case detail::載前損壞::已修復: return 讀取列印記錄();
    }
  }
  const int 前筆數 = 列印記錄筆數;
  try {
    RecordReader reader(std::move(r.bytes));
    列印記錄表.清空();
    列印記錄筆數 = 0;
    列印記錄狀態.尾段.clear();
    列印記錄狀態.損壞 = false;
    if (!r.read()) return false;
    QStringList f;
    for (;;) {
      RecordReader::Status st =
          detail::下一筆(reader, f, 列印欄數, 列印記錄筆數, 列印記錄容量, 列印記錄狀態,
                         QStringLiteral("列印記錄超過 451 筆，只載入前 451 筆，"
                                        "其餘的資料保留在檔案中"));
      if (st == RecordReader::Status::End) break;
      if (st != RecordReader::Status::Ok) {
        自動修復(修復實例::列印記錄, 列印記錄檔);
        列印記錄狀態.損壞 = true;
        return false;
      }
      std::array<QString, 17>& row = 列印記錄表[列印記錄筆數];
      for (int k = 0; k < 列印欄數; ++k) detail::取欄(row[k], f[k]);
      轉換舊式(row);
      ++列印記錄筆數;
    }
  } catch (const std::exception& e) {
    列印記錄筆數 = std::min(前筆數, 列印記錄表.槽數());
    detail::解析失敗(列印記錄檔, 列印記錄狀態, e);
    return false;
  }
  return true;
}

bool 增加列印記錄(const std::array<QString, 17>& 欄位) {
  // The file, not the table, counts here: a designer removes an arrangement
  // and appends its labels before it reloads the table.
  int records = 0;
  {
    platform::FileRead r = 讀取資料檔(列印記錄檔);
    if (r.unreadable()) {
      報告無法讀取({r});
      return false;
    }
    RecordReader reader(std::move(r.bytes));
    QStringList f;
    while (reader.next(f) != RecordReader::Status::End) ++records;
  }
  if (records >= 列印記錄容量) {
    detail::拒絕容量(QStringLiteral("列印記錄已達 451 筆上限，無法再增加，資料沒有儲存"));
    return false;
  }
  RecordWriter w;
  if (!寫入列印記錄(w, 欄位, true)) return false;
  return 附加檔案(列印記錄檔, w.take());
}

namespace {

using 列印列 = std::array<QString, 17>;

// What the merge of a save of arrangement n goes by: every other record by
// itself (named by its arrangement, matched in file order), and the
// records of n as one unit, last: an arrangement is saved whole, so
// another program's change of it conflicts with the user's, and its
// records go after all others, as they always did.
struct 列印單位 {
  std::vector<列印列> 記錄;
  bool 整組 = false;
};

QString 排列號(const 列印列& r) { return QString::number(platform::Val(r[列印項::排列編號])); }

QString 組文字(const std::vector<列印列>& 記錄) {
  QStringList rows;
  for (const 列印列& r : 記錄) rows << QStringList(r.begin(), r.end()).join(QChar(0x1f));
  return rows.join(QChar(0x1e));
}

記錄規則<列印單位> 列印規則() {
  記錄規則<列印單位> r;
  r.鍵 = [](const 列印單位& u) {
    return u.整組 ? QStringLiteral("組") : QStringLiteral("列") + 排列號(u.記錄.front());
  };
  r.欄 = [](const 列印單位& u) {
    if (u.整組) return QStringList{組文字(u.記錄)};
    return QStringList(u.記錄.front().begin(), u.記錄.front().end());
  };
  r.組 = [](const QStringList& f) {
    列印單位 u;
    if (f.size() == 列印欄數) {
      列印列 row;
      for (int k = 0; k < 列印欄數; ++k) row[static_cast<size_t>(k)] = f[k];
      u.記錄.push_back(row);
      return u;
    }
    u.整組 = true;
    for (const QString& t : f.value(0).split(QChar(0x1e), Qt::SkipEmptyParts)) {
      const QStringList g = t.split(QChar(0x1f));
      列印列 row;
      for (int k = 0; k < 列印欄數; ++k) row[static_cast<size_t>(k)] = g.value(k);
      u.記錄.push_back(row);
    }
    return u;
  };
  return r;
}

// The records as merge units for arrangement n (its records, when any, as
// the last unit).
std::vector<列印單位> 分單位(const std::vector<列印列>& 記錄, int 排列編號) {
  std::vector<列印單位> out;
  列印單位 組;
  組.整組 = true;
  for (const 列印列& r : 記錄) {
    if (platform::Val(r[列印項::排列編號]) == 排列編號) 組.記錄.push_back(r);
    else out.push_back({{r}, false});
  }
  if (!組.記錄.empty()) out.push_back(std::move(組));
  return out;
}

// The file's records as the table holds them, up to the capacity (the rest
// is the tail, kept as it is); 損壞: a record that is not whole.
std::vector<列印列> 解讀列印(const QByteArray& bytes, QByteArray* 尾段, int* 尾段筆數, bool* 損壞) {
  std::vector<列印列> out;
  RecordReader reader(bytes);
  QStringList f;
  *損壞 = false;
  尾段->clear();
  for (;;) {
    if (detail::讀滿(reader, static_cast<int>(out.size()), 列印記錄容量)) {
      *尾段 = reader.rest(reader.position());
      break;
    }
    const RecordReader::Status st = reader.next(f, 列印欄數);
    if (st == RecordReader::Status::End) break;
    if (st != RecordReader::Status::Ok) {
      *損壞 = true;
      break;
    }
    列印列& row = out.emplace_back();
    for (int k = 0; k < 列印欄數; ++k) row[static_cast<size_t>(k)] = f[k];
    轉換舊式(row);
  }
  *尾段筆數 = 0;
  RecordReader rest(*尾段);
  while (rest.next(f) != RecordReader::Status::End) ++*尾段筆數;
  return out;
}

// Arrangement n's save prepared: its records become `記錄` (none: it is
// removed) over the file as it is now. False, told, when it cannot be
// stored; 衝突 says the file changed the arrangement too (the table is
// then read again).
bool 準備列印排列(int 排列編號, const std::vector<列印列>* 記錄, 檔案改寫& 改寫, bool* 衝突) {
  *衝突 = false;
  // The new labels first: a value that cannot be stored stops the save
  // before anything is read or written.
  if (記錄) {
    RecordWriter labels;
    for (const 列印列& r : *記錄)
      if (!寫入列印記錄(labels, r, true)) return false;
  }
  所讀<列印單位> 基準;
  基準.讀取 = 列印記錄狀態.上次讀取;
  基準.讀取.file = 列印記錄檔;
  基準.損壞 = 列印記錄狀態.損壞;
  std::vector<列印列> 表;
  for (int i = 0; i < 列印記錄筆數; ++i) 表.push_back(std::as_const(列印記錄表)[i]);
  基準.記錄 = 分單位(表, 排列編號);
  std::vector<列印單位> 畫面 = 基準.記錄;
  if (!畫面.empty() && 畫面.back().整組) 畫面.pop_back();
  if (記錄 && !記錄->empty()) 畫面.push_back({*記錄, true});
  if (記錄 && !基準.讀取.read() && (基準.記錄.empty() || !基準.記錄.back().整組)) {
    // The file was never read whole: the arrangement the designer showed
    // came from its design, not from the file. What is saved is the user's;
    // the file's arrangement of that number, when it holds one, takes it.
    基準.記錄.push_back({{}, true});
    基準.佔位鍵.insert(列印規則().鍵(基準.記錄.back()));
  }

  QByteArray 尾段 = 列印記錄狀態.尾段;
  int 尾段筆數 = 0;
  {
    QStringList f;
    RecordReader rest(尾段);
    while (rest.next(f) != RecordReader::Status::End) ++尾段筆數;
  }
  int 現筆數 = 列印記錄筆數;
  const std::vector<列印單位> 基準記錄 = 基準.記錄;
  存檔方式<列印單位> 方式;
  方式.檔名 = 列印記錄檔;
  方式.規則 = 列印規則();
  方式.讀 = [&] {
    所讀<列印單位> o;
    platform::FileRead r = 讀取資料檔(列印記錄檔);
    if (r.read()) {
      const std::vector<列印列> 現 = 解讀列印(r.bytes, &尾段, &尾段筆數, &o.損壞);
      現筆數 = static_cast<int>(現.size());
      o.記錄 = 分單位(現, 排列編號);
    } else if (r.absent()) {
      // Removed meanwhile: written from the arrangements the program holds.
      o.記錄 = 基準記錄;
    }
    o.讀取 = std::move(r);
    return o;
  };
  方式.寫成 = [&](const std::vector<列印單位>& 單位) {
    RecordWriter w;
    for (const 列印單位& u : 單位)
      for (const 列印列& r : u.記錄) 寫入列印記錄(w, r, false);
    w.rawBytes(尾段);
    return w.take();
  };
  待存變更<列印單位> 變更;
  const 存檔結果 r = 準備變更(方式, 基準, 畫面, 變更);
  const std::vector<列印單位>& 合併 = 變更.記錄;
  if (r == 存檔結果::衝突) {
    *衝突 = true;
    讀取列印記錄();
    return false;
  }
  if (r != 存檔結果::已儲存) return false;
  // The arrangement's labels stay within the records the table loads; a
  // save may not add records past the capacity.
  int 合併筆數 = 0;
  for (const 列印單位& u : 合併) 合併筆數 += static_cast<int>(u.記錄.size());
  const int before = 現筆數 + 尾段筆數, after = 合併筆數 + 尾段筆數;
  if (after > 列印記錄容量 && after > before) {
    detail::拒絕容量(QStringLiteral("列印記錄已達 451 筆上限，無法再增加，資料沒有儲存"));
    return false;
  }
  改寫 = std::move(變更.改寫);
  return true;
}

}  // namespace

namespace {
bool 存入列印排列(int 排列編號, const std::vector<std::array<QString, 17>>* 記錄) {
  return 再準備至有結果([&](int 次) -> std::optional<bool> {
    檔案改寫 改寫;
    bool 衝突 = false;
    if (!準備列印排列(排列編號, 記錄, 改寫, &衝突)) return false;
    if (const std::optional<bool> t = 寫入結果(寫入或再準備({改寫}, 次)); !t || !*t) return t;
    // The table is the file written.
    讀取列印記錄();
    return true;
  });
}

}  // namespace

bool 儲存列印排列(int 排列編號, const std::vector<std::array<QString, 17>>& 記錄) {
  return 存入列印排列(排列編號, &記錄);
}

bool 刪除列印記錄(int 排列編號) { return 存入列印排列(排列編號, nullptr); }

bool 儲存列印記憶() { return 變更設定項(設定項::列印記憶字串, 列印記憶字串()); }

存檔結果 存入列印排列及記憶(int 排列編號, const std::vector<std::array<QString, 17>>& 記錄, int 記憶槽) {
  if (記憶槽 < 0 || 記憶槽 >= static_cast<int>(列印記憶.size())) return 存檔結果::失敗;
  const std::array<QString, 6> 舊記憶 = 列印記憶;
  const QString 舊設定 = 設定值[設定項::列印記憶字串];
  // Both files as they read at the commit: one written by another program
  // between the merge and the commit is merged again.
  for (int 次 = 0;; ++次) {
    檔案改寫 排列;
    bool 衝突 = false;
    if (!準備列印排列(排列編號, &記錄, 排列, &衝突)) return 衝突 ? 存檔結果::衝突 : 存檔結果::失敗;
    列印記憶[static_cast<size_t>(記憶槽)] = QString::number(排列編號);
    設定值[設定項::列印記憶字串] = 列印記憶字串();
    const 設定準備 設定 = 準備設定資料();
    if (設定.結果 != 存檔結果::已儲存) {
      列印記憶 = 舊記憶;
      // After a conflict the entries are the file's.
      if (設定.結果 != 存檔結果::衝突) 設定值[設定項::列印記憶字串] = 舊設定;
      return 設定.結果;
    }
    檔案交易 交易;
    交易.改寫(排列);
    交易.改寫(設定.改寫);
    const 交易結果 t = 提交或再準備(交易, 次, QStringLiteral("列印排列沒有儲存。"));
    if (t == 交易結果::已存) {
      設定已儲存(設定);
      讀取列印記錄();
      return 存檔結果::已儲存;
    }
    列印記憶 = 舊記憶;
    設定值[設定項::列印記憶字串] = 舊設定;
    if (t == 交易結果::未存) return 存檔結果::失敗;
  }
}

bool 儲存列印排列及記憶(int 排列編號, const std::vector<std::array<QString, 17>>& 記錄, int 記憶槽) {
  return 存入列印排列及記憶(排列編號, 記錄, 記憶槽) == 存檔結果::已儲存;
}

}  // namespace data_store
