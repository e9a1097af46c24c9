#pragma once
// The data files of the shared store and the one way they are written:
// a whole new content replaces a file atomically, an append adds all its
// records or nothing, and a failure is told to the user.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/files.h"

namespace data_store {

// Reads a data file as its text (platform::readText): a file saved as
// UTF-8 (a spreadsheet's save in the wrong character set) is read as the
// text it holds, handed on as code page 950, and its next write stores code
// page 950; one with a character code page 950 cannot hold cannot be read.
// The user is told of each such file once (告知UTF8檔案), as soon as the
// program waits for input again: a read may run on another thread, or in
// the middle of an action.
platform::FileRead 讀取資料檔(const QString& 檔名, qsizetype (*room)(qsizetype size) = nullptr);
// Tells the files read as UTF-8 text that were not told yet: each by its
// name, read as its text, and stored in the program's code page at its next
// write. Nothing is shown when there are none. Where a window has taken the
// notice (設UTF8告知處) it goes there; otherwise it is one message (title
// "讀取提示", information icon: nothing went wrong).
void 告知UTF8檔案();
// The place the notice goes while a window the user types into without
// looking (the till with its scanner) faces the user: it answers true when
// it showed the files itself, false for the message. Empty: the message.
void 設UTF8告知處(std::function<bool(const QStringList& 檔案)> 處);
// The notice's own text, for a window that shows it in a line of its own.
QString UTF8告知文字(const QStringList& 檔案, const QString& 分隔);

// Paths relative to the program folder.
inline const QString 出售設定檔 = QStringLiteral("\\出售資料\\出售設定.bat");
inline const QString 庫存商品檔 = QStringLiteral("\\出售資料\\庫存商品.bat");
inline const QString 設定資料檔 = QStringLiteral("\\出售資料\\設定資料.bat");
inline const QString 選項檔 = QStringLiteral("\\出售資料\\toop.zip");
inline const QString 列印記錄檔 = QStringLiteral("\\月結資料\\列印記錄.zip");
inline const QString 出售暫存檔 = QStringLiteral("\\出售資料\\ABC.txt");
inline const QString 舊設定檔 = QStringLiteral("\\設定.dll");

// A prepared replacement of one file: the new content, the temporary name
// (in the same folder) to write it through, when the file has one, and the
// file as read when the content was made from a read of it: the content
// then goes only over that file (see platform::readFile).
struct 檔案改寫 {
  QString 檔名;
  QByteArray 內容;
  QString 暫存名;
  std::optional<platform::FileStamp> 讀取戳記 = std::nullopt;
};

// Replaces the file. On failure the old file stays as it was, a message box
// (title "錯誤提示", stop icon) says so and the result is false. A file that
// cannot be read is told as such (報告無法讀取); one that is no longer the
// file the content was made from is read again, and the user told that it
// changed and that nothing was stored (a table of the shared files is read
// again with it).
bool 寫入檔案(const 檔案改寫& 改寫);

// Replaces several files in the given order, stopping at the first failure
// (which is reported as above). Callers build and check every content first,
// so that a failure before the first write changes nothing.
bool 依序寫入(const std::vector<檔案改寫>& 改寫);

// The same, for changes that belong together: all of them or none, also
// when the program is killed or the machine stops on the way (檔案交易).
bool 依序寫入並還原(const std::vector<檔案改寫>& 改寫);

// The commit record of an action that changes several files (see 檔案交易):
// there only while such an action is being stored, or after the program was
// stopped in the middle of one, until the next start completes it.
inline const QString 存檔提交檔 = QStringLiteral("\\出售資料\\存檔提交.jnl");

// One action of the user that changes several files (a sale, a return, an
// exchange, a purchase, ...): its files are all changed or none is, also
// when the program is killed or the machine stops at any moment. The new
// contents and the appended records are collected, then 提交 stores them:
// each new content goes to a temporary file beside its file and is synced,
// the commit record naming them is synced (the commit point), the files are
// put in place and the record removed. The next start completes an action
// whose record is there (完成未竟存檔) and drops one whose record is not.
class 檔案交易 {
 public:
  檔案交易();
  // The file gets this whole content. (A temporary name of its own is not
  // used here: every file of the action is written through
  // "<name>.<mark>.tmp~".)
  void 改寫(const 檔案改寫& 改寫);
  void 改寫(const QString& 檔名, QByteArray 內容);
  // Whole records (CR LF ended) added to the file, made when missing; a last
  // line without its line end gets one first, and an end-of-file mark at the
  // end gives way to the records.
  void 附加(const QString& 檔名, QByteArray 記錄);
  // The file 檔名 gets what 來源 holds before the action (a backup); left
  // alone when 來源 is missing or cannot be read.
  void 保留副本(const QString& 檔名, const QString& 來源);
  bool 空() const { return 交易_.isEmpty() && !未讀_; }
  // Stores the action. False when nothing changed: the failure and its
  // reason are told (title "錯誤提示", stop icon), starting with 失敗說明.
  // True when the action stands; if a step after the commit point failed,
  // the user is told that the next start completes it.
  bool 提交(const QString& 失敗說明 = QString());
  // The same, and the refusal itself when the action was refused because a
  // file could not be read or changed since it was read: then nothing is
  // told, and the caller reads again (an action applied again to what was
  // read) or tells it (告知拒絕).
  bool 提交(const QString& 失敗說明, platform::Result* 拒絕);

 private:
  platform::FileTransaction 交易_;
  std::vector<QString> 改寫檔_;
  // Files read as UTF-8 text that records are added to: each one's new
  // whole content so far (its text in code page 950, the records after it)
  // and the file as read.
  struct 轉寫 {
    QString 檔名;
    QByteArray 內容;
    platform::FileStamp 戳記;
  };
  std::vector<轉寫> 轉寫_;
  // A file records were to be added to that could not be read: the action
  // stores nothing.
  std::optional<platform::ReadStatus> 未讀_;
};

// An action prepared over files as they read (try 次, from 0) and stored:
// refused because a file changed since it was read, the first few times,
// it is to be prepared again over the files as they are then (nothing
// told); any other refusal or failure is told (a failure starting with
// 失敗說明) and nothing is stored.
enum class 交易結果 { 已存, 再準備, 未存 };
交易結果 提交或再準備(檔案交易& 交易, int 次, const QString& 失敗說明 = QString());
// The one rule of it: a write refused because its file changed since the
// content was made from a read of it (another program wrote it between:
// the same bytes again, or a change of other records) is made again over
// the file as it is then, the first few times (try 次, from 0).
bool 可再準備(const platform::Result& 拒絕, int 次);
// The same for contents made from reads of their files: one file replaced
// through its temporary name; several, or one with a copy of 副本來源 kept
// as 副本檔 (see 檔案交易::保留副本), as one action. 寫入檔案 and
// 依序寫入並還原 are this with no try left.
交易結果 寫入或再準備(const std::vector<檔案改寫>& 改寫, int 次, const QString& 副本檔 = QString(),
                      const QString& 副本來源 = QString());
// A save made and written by 一次(次) (an optional outcome: none when it is
// to be made again, see 寫入或再準備), tried until it has an outcome.
template <class F>
auto 再準備至有結果(F&& 一次) {
  for (int 次 = 0;; ++次)
    if (auto 結果 = 一次(次)) return *結果;
}
// A write's outcome as such a try gives it: stored, not stored, or none.
inline std::optional<bool> 寫入結果(交易結果 t) {
  if (t == 交易結果::再準備) return std::nullopt;
  return t == 交易結果::已存;
}

// At start-up, before any data file is read: completes an action whose
// commit record is there, drops one whose record is not, and removes every
// temporary file of ours from the data folders. Silent unless the record
// stands: one that is there but cannot be read is told (報告無法讀取), or,
// when 未讀 is given, added to it for the caller to tell; an action that
// cannot be completed (a file or folder it cannot write) is told, or, when
// 無法完成 is given, its failure put there for the caller to tell. While
// the record stands no table may be read (its files are part old) and no
// write can be stored. Says what it found.
platform::Recovery 完成未竟存檔(std::vector<platform::ReadStatus>* 未讀 = nullptr, QString* 無法完成 = nullptr);

// Appends whole records (CR LF ended) to a file, creating it when missing.
// A file whose last line lacks its line end gets one first, so that the new
// records never run into the last one. All or nothing; a failure is
// reported as above.
bool 附加檔案(const QString& 檔名, const QByteArray& 記錄);

// The message box of a failed write.
void 報告寫入失敗(const QString& 檔名, const QString& 原因);
// The same for a write of 檔名 as the file layer returned it: a write
// refused because a file could not be read, or changed since it was read,
// is told as such (告知拒絕), never as a failed write.
void 報告寫入失敗(const QString& 檔名, const platform::Result& 結果);

// A data file that is there but could not be read (no permission, an I/O
// error, a read cut short, no memory for it) is named by its read's outcome
// (platform::ReadStatus: the file and the system's reason). Such a file is
// neither missing nor empty nor damaged: nothing writes it until it reads
// again, and what depends on it is not stored.
// A file that could not be read, as a read's outcome names it: for a
// message naming a file whose read failed outside a reader (a refusal).
// (`錯誤`: the system's error number, EILSEQ for a file whose bytes hold no
// text this program reads or that is damaged.)
platform::ReadStatus 未讀(const QString& 檔名, const QString& 原因, int 錯誤 = 0);
// What the user can do, as the message ends by default: mend the file and
// do the same again, with no restart.
extern const QString 無法讀取後續;
// The one message of files that could not be read (title "錯誤提示", stop
// icon): each file with its reason, that none of them is written until it
// reads again, what to mend by the kind of reason (the rights or the disk
// for a failed read; the file itself, saved again as Big5 or mended, for
// one whose bytes it cannot take), and 後續: what became of the action (a
// sale not stored) and what the user can do then. A file in a folder that cannot be entered, which
// is not known to be there, is told by that folder, once, never by its
// own name. Nothing is shown for an empty list.
void 報告無法讀取(const std::vector<platform::ReadStatus>& 檔案, const QString& 後續 = 無法讀取後續);
QString 無法讀取說明(const std::vector<platform::ReadStatus>& 檔案, const QString& 後續 = 無法讀取後續);
// The message of a write refused (see platform::Result::refusal): the file
// that cannot be read, or the file that changed since it was read (then
// read again when it is a shared file), told with 後續; any other failure
// is told as a failed write, starting with 失敗說明 when given.
void 告知拒絕(const platform::Result& r, const QString& 後續 = 無法讀取後續, const QString& 失敗說明 = QString());
// While set, the readers of the shared files (goods, stock, settings,
// options, print arrangements) keep an unreadable file's reason in its
// state without telling it: the start tells them in one message of its own,
// an action that reads them again tells them with its own outcome.
inline bool 暫不提示無法讀取 = false;
// While set (an action that reads a shared file again in its middle: a
// sale's scan, pick or checkout, a return, a window's save; a reload with
// a sale rung up), a damaged goods, stock, settings or print arrangements
// file is not repaired: the repair may end the program. The file counts as
// one that could not be read, its table stays as it was, and the next load
// between sales (the reload, the start) repairs it.
inline bool 暫不修復損壞 = false;
// "\出售資料\出售設定.bat" -> "\出售資料\出售設定_修復前備份.bat": the copy of a
// damaged file kept beside it before a repair rewrites it.
QString 備份檔名(const QString& 檔名);

// The message of a damaged file that was read to its end all the same (the
// damage a quote inside a field, each record read whole): the line told,
// and that every record, 筆數 of them, was read. 檔案 names the file's kind
// as the reading window's own message does ("會員資料檔案"):
// "會員資料檔案第 3 行損壞，已讀取全部 5 筆資料：\會員資料\會員客戶.bat".
QString 讀完損壞說明(const QString& 檔案, int 行, size_t 筆數, const QString& 檔名);

}  // namespace data_store
