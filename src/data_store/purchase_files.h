#pragma once
// Purchase month files: "\進貨資料\<year>年<month>月進貨記錄.bat", one 進貨記錄
// of 12 fields per purchased line (#1 to #11 quoted, the layout mark 35
// bare). A purchase appends its lines to the files of their months and adds
// a new stock lot for each line, as one action.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "data_store/files.h"
#include "data_store/store.h"

namespace platform {
class RecordWriter;
}

namespace data_store {

inline const QString 進貨資料夾 = QStringLiteral("\\進貨資料");

struct 進貨記錄 {
  QString 進貨廠商, 進貨日期, 種類, 名稱, 規格, 進貨價, 進貨量, 金額, 結算方式;
  // #10 and #11 (spares) and #12 (the layout mark) as read.
  QString 備用1, 備用2, 格式碼;
};

QString 進貨記錄檔名(int 年, int 月);

// What a reader of a purchases file found.
template <class 記錄型>
struct 讀取內容 {
  // The read's outcome. Unreadable: the file is there but could not be read
  // (no permission, an I/O error, a read cut short, no memory): no record
  // was read, the file is neither empty nor damaged, and nothing writes it
  // until it reads again. Its stamp is the file as read: a rewrite made
  // from these records goes only over that file.
  platform::ReadStatus 讀取;
  bool 損壞 = false;  // reading stopped at a record of another field count,
                      // or a record had a quote inside a field (read on)
  int 損壞行 = 0;     // 1-based line where that record starts
  std::vector<記錄型> 記錄;  // the records before any damage, in file order
  bool 讀完 = false;  // the reading reached the file's end: every record
                      // was read (damage, if any, a quote inside a field)

  讀取內容() = default;
  讀取內容(const 讀取內容&) = default;
  讀取內容(讀取內容&&) = default;
  讀取內容& operator=(const 讀取內容&) = default;
  讀取內容& operator=(讀取內容&&) = default;
  // The texts read share the file's decoded text: they are let go with a
  // count per buffer, not one per text (each record type's own fields).
  ~讀取內容();
};
template <>
讀取內容<進貨記錄>::~讀取內容();
// A month file: records of 12 fields.
using 進貨記錄檔 = 讀取內容<進貨記錄>;
// Reads the whole month file strictly: a record of another field count is
// damage (the records before it are kept).
進貨記錄檔 讀取進貨記錄檔(int 年, int 月);

// The month file read as 讀取進貨記錄檔 reads it, each record's twelve
// fields handed to 取 as they are read, in file order, instead of being
// kept (取 may take the texts: swap them out). What the reader found comes
// back, with the count of records handed.
struct 進貨記錄讀取概要 {
  platform::ReadStatus 讀取;  // as in 讀取內容
  bool 損壞 = false;
  int 損壞行 = 0;
  size_t 筆數 = 0;
  bool 讀完 = false;
};
進貨記錄讀取概要 逐筆讀取進貨記錄檔(int 年, int 月, const std::function<void(QStringList& 欄)>& 取);

// While one lives, a month file read more than once is read and decoded
// once: the refreshes after a change of a purchase line (year table, list,
// month table) each read the same files. A later read gets a copy of what
// was read as long as the file is still the one read (its file number, size
// and modification time); a write of a month file by the store drops what
// was kept. The year and month tables' summaries (讀取進貨摘要) of a file
// are worked out of the same read, once. One at a time (a second one inside the first adds nothing).
class 進貨記錄共讀 {
 public:
  進貨記錄共讀();
  ~進貨記錄共讀();
  進貨記錄共讀(const 進貨記錄共讀&) = delete;
  進貨記錄共讀& operator=(const 進貨記錄共讀&) = delete;
  // The month file this program wrote (`戳記`: the file as the write left
  // it): kept as these records and bytes (what a read of it gives) while
  // the file is still the one written, instead of being read again. The
  // records must be those the bytes hold (each field the text a read of its
  // bytes gives).
  void 已寫(int 年, int 月, std::vector<進貨記錄> 記錄, const QByteArray& 位元組, const platform::FileStamp& 戳記);

 private:
  bool 開啟_ = false;
};
// What 進貨記錄共讀 keeps is dropped (a month file is being written).
void 進貨記錄已變更();
// The same from the file's bytes.
// With 界: where each record starts in the bytes, and where the reading ended.
進貨記錄檔 解讀進貨記錄(const QByteArray& bytes, std::vector<qsizetype>* 界 = nullptr);
// The lines as an append writes them: #1 to #11 quoted (#10 and #11 empty),
// 35 bare, CR LF.
QByteArray 進貨記錄位元組(const std::vector<進貨記錄>& 記錄);
// One line of them.
void 寫入進貨記錄(platform::RecordWriter& w, const 進貨記錄& r);
// The message telling which line of a month file is damaged, and how many
// records were read: those before it, or every one when the reading went on
// to the end.
QString 進貨記錄損壞說明(const QString& 檔名, const 進貨記錄檔& 內容);
QString 進貨記錄損壞說明(const QString& 檔名, const 進貨記錄讀取概要& 概要);

// (year, month) -> the lines of that month's file.
using 各月進貨 = std::map<std::pair<int, int>, std::vector<進貨記錄>>;

// Stores a purchase: each month's lines appended to its file and the new
// lots added after the stock lots (the stock file written whole), all as
// one action. Refused before anything is written, with a message, when a
// month file does not read cleanly (damaged, or there but not readable:
// nothing is known of what the lines would follow: each is read again
// first, so one mended since goes on), when the stock file
// may not be rewritten, or when the lots would pass the capacity. The stock
// table is the stock file as it is now first (read again when another
// program wrote it since, also between this read and the commit, a few times
// at most) and takes the new lots only once they are stored. False when
// nothing was stored; 庫存商品表 and 庫存商品筆數 then hold the stock file as
// it was last read.
bool 新增進貨(const 各月進貨& 各月, const std::vector<庫存批>& 新批);

}  // namespace data_store
