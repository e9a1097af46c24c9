#pragma once
// The data files of the shared store and the one way they are written:
// a whole new content replaces a file atomically, an append adds all its
// records or nothing, and a failure is told to the user.
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace data_store {

// Paths relative to the program folder.
inline const QString 出售設定檔 = QStringLiteral("\\出售資料\\出售設定.bat");
inline const QString 庫存商品檔 = QStringLiteral("\\出售資料\\庫存商品.bat");
inline const QString 設定資料檔 = QStringLiteral("\\出售資料\\設定資料.bat");
inline const QString 選項檔 = QStringLiteral("\\出售資料\\toop.zip");
inline const QString 列印記錄檔 = QStringLiteral("\\月結資料\\列印記錄.zip");
inline const QString 出售暫存檔 = QStringLiteral("\\出售資料\\ABC.txt");
inline const QString 舊設定檔 = QStringLiteral("\\設定.dll");

// A prepared replacement of one file: the new content, and the temporary
// name (in the same folder) to write it through, when the file has one.
struct 檔案改寫 {
  QString 檔名;
  QByteArray 內容;
  QString 暫存名;
};

// Replaces the file. On failure the old file stays as it was, a message box
// (title "錯誤提示", stop icon) says so and the result is false.
bool 寫入檔案(const 檔案改寫& 改寫);

// Replaces several files in the given order, stopping at the first failure
// (which is reported as above). Callers build and check every content first,
// so that a failure before the first write changes nothing.
bool 依序寫入(const std::vector<檔案改寫>& 改寫);

// The same, for changes that belong together: when one file cannot be
// written (reported as above), the files written before it get their old
// content back, so that the action changes all of them or none. A file
// that cannot be put back is named in a message.
bool 依序寫入並還原(const std::vector<檔案改寫>& 改寫);

// One change of a file that belongs to a larger action (a replace, an
// append, ...); 執行 reports its own failure.
struct 檔案步驟 {
  QString 檔名;
  std::function<bool()> 執行;
};

// Runs the steps in order; at the first failure the files changed before it
// get their old content back (a file that did not exist is removed again)
// and the result is false. A file that cannot be put back is named in a
// message that starts with 還原失敗說明.
bool 依序執行並還原(const std::vector<檔案步驟>& 步驟們,
                    const QString& 還原失敗說明 =
                        QStringLiteral("資料沒有記錄完成，下列檔案無法還原為原來的內容，請檢查："));

// Appends whole records (CR LF ended) to a file, creating it when missing.
// A file whose last line lacks its line end gets one first, so that the new
// records never run into the last one. All or nothing; a failure is
// reported as above.
bool 附加檔案(const QString& 檔名, const QByteArray& 記錄);

// The message box of a failed write.
void 報告寫入失敗(const QString& 檔名, const QString& 原因);

// "\出售資料\出售設定.bat" -> "\出售資料\出售設定_修復前備份.bat": the copy of a
// damaged file kept beside it before a repair rewrites it.
QString 備份檔名(const QString& 檔名);

}  // namespace data_store
