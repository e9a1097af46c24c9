#include "data_store/files.h"

#include "platform/core/files.h"
#include "data_store/internal.h"
#include "data_store/save_merge.h"
#include "platform/core/services.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <new>

#include "platform/core/text_files.h"

namespace data_store {

namespace {

// Whether a call of 告知UTF8檔案 is waiting for the event loop.
std::atomic_bool 待告知{false};

}  // namespace

namespace {

// The files read as UTF-8 are told once the event loop runs.
void 排定告知() {
  if (待告知.exchange(true)) return;
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, [] { 告知UTF8檔案(); }, Qt::QueuedConnection);
  else
    待告知 = false;
}
void 排定告知(const QString& 檔名, const platform::ReadStatus& r) {
  if (r.read() && platform::readAsUtf8(檔名, r.stamp)) 排定告知();
}

// What the file is now, read no further than needed (see lookAtCharset).
platform::CharsetLook 看字元集(const QString& 檔名) {
  platform::CharsetLook 現 = platform::lookAtCharset(檔名);
  排定告知(檔名, 現.read);
  return 現;
}

}  // namespace

platform::FileRead 讀取資料檔(const QString& 檔名, qsizetype (*room)(qsizetype size)) {
  platform::FileRead r = platform::readText(檔名, room);
  排定告知(檔名, r);
  return r;
}

namespace {
std::function<bool(const QStringList&)>& UTF8告知處() {
  static std::function<bool(const QStringList&)> 處;
  return 處;
}
}  // namespace

void 設UTF8告知處(std::function<bool(const QStringList& 檔案)> 處) { UTF8告知處() = std::move(處); }

QString UTF8告知文字(const QStringList& 檔案, const QString& 分隔) {
  return QStringLiteral("下列檔案是以 UTF-8 編碼存檔的（試算表另存時選了其他字元集），已經照它的文字讀取；"
                        "程式下次寫入時，會改存為本程式使用的 Big5 編碼：") +
         分隔 + 檔案.join(分隔);
}

void 告知UTF8檔案() {
  待告知 = false;
  const QStringList 檔案 = platform::takeUtf8Notices();
  if (檔案.isEmpty()) return;
  if (const auto& 處 = UTF8告知處(); 處 && 處(檔案)) return;
  platform::MsgBox(UTF8告知文字(檔案, QStringLiteral("\r\n")), platform::vbInformation, QStringLiteral("讀取提示"));
}

void 報告寫入失敗(const QString& 檔名, const QString& 原因) {
  QString text = QStringLiteral("檔案寫入失敗，資料沒有儲存，原檔案保持不變：") + 檔名;
  if (!原因.isEmpty()) text += QStringLiteral("\r\n") + 原因;
  platform::MsgBox(text, platform::vbCritical, QStringLiteral("錯誤提示"));
}

void 報告寫入失敗(const QString& 檔名, const platform::Result& 結果) {
  if (結果.refusal != platform::Result::Refusal::None)
    告知拒絕(結果);
  else
    報告寫入失敗(檔名, 結果.error);
}

const QString 無法讀取後續 = QStringLiteral("修復之後再操作一次即可，不必重新啟動程式");

platform::ReadStatus 未讀(const QString& 檔名, const QString& 原因, int 錯誤) {
  platform::ReadStatus r;
  r.outcome = platform::ReadOutcome::Unreadable;
  r.file = 檔名;
  r.error = 錯誤;
  r.reason = 原因;
  return r;
}

namespace {

// What to mend, by what stopped the reads: the bytes of the file (a
// character set this program does not read, damage) are mended in the
// file itself; damage that waits for its repair is mended by the program
// (its reason says when); any other reason lies with the rights or the disk.
QString 修復方法(const std::vector<platform::ReadStatus>& 檔案) {
  bool 內容 = false, 待修 = false, 系統 = false;
  for (const platform::ReadStatus& f : 檔案) {
    if (損壞待修行(f) > 0)
      待修 = true;
    else
      (f.error == EILSEQ ? 內容 : 系統) = true;
  }
  QStringList 方法;
  if (系統) 方法 << QStringLiteral("請檢查檔案的權限或磁碟");
  if (內容)
    方法 << QStringLiteral("請照上面的說明修正檔案的內容（用試算表另存為 Big5 編碼，或修好損壞的那一行），"
                          "原檔案不會被程式改動");
  if (待修) 方法 << QStringLiteral("損壞的那一行由程式照上面所說修復，也可以先自己修好");
  return 方法.join(QStringLiteral("；"));
}

}  // namespace

QString 無法讀取說明(const std::vector<platform::ReadStatus>& 檔案, const QString& 後續) {
  QString text = QStringLiteral("下列檔案存在，但無法讀取，在能夠正常讀取之前，程式不會寫入這些檔案：");
  QStringList 資料夾;
  for (const platform::ReadStatus& f : 檔案) {
    if (!f.folder.isEmpty() && !f.fileKnown) {
      // Whether the file is there is not known: the folder is told.
      if (資料夾.contains(f.folder)) continue;
      資料夾 << f.folder;
      text += QStringLiteral("\r\n") + QStringLiteral("資料夾 ") + f.folder + QStringLiteral("（") + f.reason +
              QStringLiteral("，無法知道其中的檔案）");
      continue;
    }
    text += QStringLiteral("\r\n") + f.file + QStringLiteral("（") + f.reason + QStringLiteral("）");
  }
  if (!檔案.empty() && !後續.isEmpty()) text += QStringLiteral("\r\n") + 修復方法(檔案) + QStringLiteral("\r\n") + 後續;
  return text;
}

void 報告無法讀取(const std::vector<platform::ReadStatus>& 檔案, const QString& 後續) {
  if (檔案.empty()) return;
  platform::MsgBox(無法讀取說明(檔案, 後續), platform::vbCritical, QStringLiteral("錯誤提示"));
}

void 告知拒絕(const platform::Result& r, const QString& 後續, const QString& 失敗說明) {
  using Refusal = platform::Result::Refusal;
  if (r.refusal == Refusal::Unreadable) {
    detail::記下無法讀取(r.file, r.reason);
    報告無法讀取({未讀(r.file, r.reason, r.readError)}, 後續);
    return;
  }
  if (r.refusal == Refusal::Changed) {
    // A shared table is read again at once, so that nothing of the table
    // read before is written over what the other program wrote.
    if (共用檔狀態(r.file)) {
      std::vector<platform::ReadStatus> 失敗;
      讀取最新共用檔({r.file}, 失敗);
      if (!失敗.empty()) {
        報告無法讀取(失敗, 後續);
        return;
      }
    }
    platform::MsgBox(QStringLiteral("檔案在讀取之後已經被其他程式變更，這次的變更沒有儲存，"
                                    "檔案已經重新讀取，請再操作一次：") +
                         r.file,
                     platform::vbExclamation, QStringLiteral("錯誤提示"));
    return;
  }
  if (失敗說明.isEmpty()) {
    報告寫入失敗(r.file, r.error);
    return;
  }
  platform::MsgBox(失敗說明 + QStringLiteral("\r\n") + r.error, platform::vbCritical, QStringLiteral("錯誤提示"));
}

namespace {

// An action whose completion failed after its commit point (its record is
// still there) is completed before any other write, so that no write comes
// between it and its files.
// (Such a record is this run's own: the start ends while one stands. The
// files it puts in place are not those the tables were read from, if they
// were read before: a content made from such a table is refused as changed
// by its write, whose stamp no longer matches, and the table read again.)
bool 先完成未竟存檔() {
  if (!platform::fileExists(存檔提交檔)) return true;
  const platform::RecoveryResult r = platform::recoverFileTransaction(存檔提交檔, {});
  if (r.result) return true;
  報告寫入失敗(存檔提交檔, r.result);
  return false;
}

}  // namespace

namespace {
constexpr int 再準備次數 = 3;
}  // namespace

bool 可再準備(const platform::Result& 拒絕, int 次) {
  return 拒絕.refusal == platform::Result::Refusal::Changed && 次 < 再準備次數;
}

交易結果 寫入或再準備(const std::vector<檔案改寫>& 改寫, int 次, const QString& 副本檔, const QString& 副本來源) {
  if (改寫.size() != 1 || !副本檔.isEmpty()) {
    檔案交易 交易;
    if (!副本檔.isEmpty()) 交易.保留副本(副本檔, 副本來源);
    for (const 檔案改寫& w : 改寫) 交易.改寫(w);
    return 提交或再準備(交易, 次);
  }
  const 檔案改寫& w = 改寫.front();
  if (!先完成未竟存檔()) return 交易結果::未存;
  const platform::Result r = platform::replaceFile(w.檔名, w.內容, w.暫存名, w.讀取戳記 ? &*w.讀取戳記 : nullptr);
  if (r) {
    detail::記下寫入(w.檔名);
    return 交易結果::已存;
  }
  if (可再準備(r, 次)) return 交易結果::再準備;
  報告寫入失敗(w.檔名, r);
  return 交易結果::未存;
}

bool 寫入檔案(const 檔案改寫& 改寫) { return 寫入或再準備({改寫}, 再準備次數) == 交易結果::已存; }

bool 依序寫入(const std::vector<檔案改寫>& 改寫) {
  for (const 檔案改寫& w : 改寫)
    if (!寫入檔案(w)) return false;
  return true;
}

檔案交易::檔案交易() : 交易_(存檔提交檔) {}

void 檔案交易::改寫(const 檔案改寫& 改寫) {
  交易_.replace(改寫.檔名, 改寫.內容, 改寫.讀取戳記);
  改寫檔_.push_back(改寫.檔名);
}
void 檔案交易::改寫(const QString& 檔名, QByteArray 內容) {
  交易_.replace(檔名, std::move(內容));
  改寫檔_.push_back(檔名);
}
void 檔案交易::附加(const QString& 檔名, QByteArray 記錄) {
  const QString 路徑 = platform::path(檔名);
  const auto 同檔 = [&](const QString& f) { return platform::path(f) == 路徑; };
  // Records after a new content of the file go after that content.
  if (std::any_of(改寫檔_.begin(), 改寫檔_.end(), 同檔)) {
    交易_.appendRecords(檔名, std::move(記錄));
    return;
  }
  auto 已轉 = std::find_if(轉寫_.begin(), 轉寫_.end(), [&](const 轉寫& t) { return 同檔(t.檔名); });
  if (已轉 == 轉寫_.end()) {
    // What the file is decides how its records go in: after its code page
    // 950 text, only while it is still that file (checked at the commit
    // point); into a UTF-8 file by writing it anew.
    platform::CharsetLook 現 = 看字元集(檔名);
    if (現.read.read() && 現.charset == platform::Charset::Utf8 && 現.read.bytes.isEmpty())
      現.read = 讀取資料檔(檔名);
    const platform::FileRead& 讀 = 現.read;
    if (讀.unreadable()) {
      if (!未讀_) 未讀_ = 讀;
      return;
    }
    if (!讀.read() || !platform::readAsUtf8(檔名, 讀.stamp)) {
      交易_.appendRecords(檔名, std::move(記錄), 讀.stamp);
      return;
    }
    已轉 = 轉寫_.insert(轉寫_.end(), {檔名, platform::textBeforeRecords(讀.bytes), 讀.stamp});
  }
  已轉->內容 += 記錄;
  交易_.replace(檔名, 已轉->內容, 已轉->戳記);
}
void 檔案交易::保留副本(const QString& 檔名, const QString& 來源) { 交易_.keepCopy(檔名, 來源); }

bool 檔案交易::提交(const QString& 失敗說明) { return 提交(失敗說明, nullptr); }

bool 檔案交易::提交(const QString& 失敗說明, platform::Result* 拒絕) {
  if (未讀_) {
    const platform::Result r = platform::refusedUnreadable(*未讀_);
    if (拒絕)
      *拒絕 = r;
    else
      告知拒絕(r);
    return false;
  }
  bool committed = false;
  const platform::Result r = 交易_.commit(&committed);
  if (r || committed)
    for (const QString& f : 改寫檔_) detail::記下寫入(f);
  if (r) return true;
  if (!committed && r.refusal != platform::Result::Refusal::None) {
    if (拒絕) {
      *拒絕 = r;
      return false;
    }
    告知拒絕(r);
    return false;
  }
  if (committed) {
    platform::MsgBox(QStringLiteral("資料已經記錄，但下列檔案還沒有更新完成，程式下次啟動時會自動完成：\r\n") +
                         r.error,
                     platform::vbCritical, QStringLiteral("錯誤提示"));
    return true;
  }
  QString text = 失敗說明.isEmpty() ? QStringLiteral("檔案寫入失敗，資料沒有儲存，原檔案保持不變：") : 失敗說明;
  platform::MsgBox(text + QStringLiteral("\r\n") + r.error, platform::vbCritical, QStringLiteral("錯誤提示"));
  return false;
}

交易結果 提交或再準備(檔案交易& 交易, int 次, const QString& 失敗說明) {
  platform::Result 拒絕;
  if (交易.提交(失敗說明, &拒絕)) return 交易結果::已存;
  if (可再準備(拒絕, 次)) return 交易結果::再準備;
  if (拒絕.refusal != platform::Result::Refusal::None) 告知拒絕(拒絕);
  return 交易結果::未存;
}

bool 依序寫入並還原(const std::vector<檔案改寫>& 改寫) {
  檔案交易 交易;
  for (const 檔案改寫& w : 改寫) 交易.改寫(w);
  return 提交或再準備(交易, 再準備次數) == 交易結果::已存;
}

platform::Recovery 完成未竟存檔(std::vector<platform::ReadStatus>* 未讀, QString* 無法完成) {
  // The data folders and the temporary files the program writes there
  // ("*.tmp~" everywhere, and the temporary names of the in-place
  // changes of the shared files).
  const std::vector<std::pair<QString, QStringList>> 暫存檔{
      {QStringLiteral("\\"), {}},
      {QStringLiteral("\\出售資料"), {QStringLiteral("ABC.txt")}},
      {QStringLiteral("\\會員資料"), {QStringLiteral("會員客戶_bat"), QStringLiteral("通訊簿_bat")}},
      {QStringLiteral("\\月結資料"), {}},
      {QStringLiteral("\\進貨資料"), {QStringLiteral("*_修改後")}},
      {QStringLiteral("\\維修資料"), {}},
  };
  const platform::RecoveryResult r = platform::recoverFileTransaction(存檔提交檔, 暫存檔);
  // A file of the action a spreadsheet saved as UTF-8 meanwhile was written
  // anew in code page 950 with the action's records: told as any such file.
  if (r.what == platform::Recovery::Completed) 排定告知();
  if (r.result.refusal == platform::Result::Refusal::Unreadable) {
    platform::ReadStatus 記錄 = r.record;
    記錄.file = 存檔提交檔;
    if (未讀)
      未讀->push_back(記錄);
    else
      報告無法讀取({記錄});
  } else if (!r.result) {
    if (無法完成)
      *無法完成 = r.result.error;
    else
      platform::MsgBox(QStringLiteral("上次的存檔沒有完成，下列檔案無法更新，請檢查磁碟後重新執行程式：\r\n") +
                           r.result.error,
                       platform::vbCritical, QStringLiteral("錯誤提示"));
  }
  return r.what;
}

bool 附加檔案(const QString& 檔名, const QByteArray& 記錄) {
  if (!先完成未竟存檔()) return false;
  platform::Result r = detail::附加記錄(檔名, 記錄);
  if (!r) {
    if (r.refusal == platform::Result::Refusal::None)
      報告寫入失敗(檔名, r.error);
    else
      告知拒絕(r);
    return false;
  }
  return true;
}

QString 備份檔名(const QString& 檔名) {
  int slash = std::max(檔名.lastIndexOf(u'\\'), 檔名.lastIndexOf(u'/'));
  int dot = 檔名.lastIndexOf(u'.');
  if (dot <= slash) return 檔名 + QStringLiteral("_修復前備份");
  return 檔名.left(dot) + QStringLiteral("_修復前備份") + 檔名.mid(dot);
}

QString 讀完損壞說明(const QString& 檔案, int 行, size_t 筆數, const QString& 檔名) {
  return 檔案 + QStringLiteral("第 %1 行損壞，已讀取全部 %2 筆資料：").arg(行).arg(筆數) + 檔名;
}

}  // namespace data_store

namespace data_store::detail {

platform::Result 附加記錄(const QString& 檔名, const QByteArray& 記錄, const platform::FileStamp& 所據) {
  platform::Charset 字元集 = platform::charsetAt(檔名, 所據);
  if (字元集 == platform::Charset::Unknown && 所據.size > 0) {
    // Not decided at that stamp yet: the file as it is now, which must
    // still be the one the records were made for.
    const platform::CharsetLook 現 = 看字元集(檔名);
    if (現.read.unreadable()) return platform::refusedUnreadable(現.read);
    // (Another file than the one read is refused by the append as changed.)
    if (現.read.stamp == 所據) 字元集 = 現.charset;
  }
  if (字元集 != platform::Charset::Utf8) return platform::appendRecords(檔名, 記錄, 所據);
  // Its text as read is its text now only while it is the file read (the
  // rewrite refuses any other one).
  const platform::Result r = platform::appendByRewrite(檔名, 記錄, 所據);
  排定告知();  // (the file read as UTF-8 is told)
  return r;
}

platform::Result 附加記錄(const QString& 檔名, const QByteArray& 記錄) {
  // A code page 950 file as the program last read or wrote it takes the
  // records with no look first (the append itself refuses any other file:
  // a sale's append costs the same on the month's last day as on its first).
  platform::Result r;
  int 已試 = 0;
  if (const platform::FileStamp 所知 = platform::stampDecidedAs(檔名, platform::Charset::Cp950); 所知.known) {
    r = platform::appendRecords(檔名, 記錄, 所知);
    if (r || r.refusal != platform::Result::Refusal::Changed) return r;
    已試 = 1;
  }
  // Worked out over the file as it is at each try: a file another program
  // wrote between the look and the append is looked at again.
  for (int 次 = 已試; 次 < 已試 + 3; ++次) {
    const platform::CharsetLook 現 = 看字元集(檔名);
    if (現.read.unreadable()) return platform::refusedUnreadable(現.read);
    // A file removed meanwhile is not made again from one record.
    if (次 > 0 && 現.read.absent()) return r;
    r = 附加記錄(檔名, 記錄, 現.read.stamp);
    if (r || r.refusal != platform::Result::Refusal::Changed) return r;
  }
  return r;
}

platform::RecordReader::Status 下一筆(platform::RecordReader& reader, QStringList& f, platform::FieldCount 欄數,
                                     int 筆數, int 容量, 檔案狀態& 狀態, const QString& 容量訊息) {
  if (!讀滿(reader, 筆數, 容量)) return reader.next(f, 欄數);
  狀態.尾段 = reader.rest(reader.position());
  if (!狀態.已提示容量) {
    狀態.已提示容量 = true;
    platform::MsgBox(容量訊息, platform::vbExclamation, QStringLiteral("提示"));
  }
  return platform::RecordReader::Status::End;
}

bool 記下讀取(const platform::FileRead& r, const QString& 檔名, 檔案狀態& 狀態) {
  if (!r.unreadable()) {
    狀態.上次讀取 = r;
    狀態.上次讀取.file = 檔名;
    return true;
  }
  const bool 已提示 = 狀態.上次讀取.unreadable() && 狀態.上次讀取.reason == r.reason;
  狀態.上次讀取 = r;
  狀態.上次讀取.file = 檔名;
  if (!已提示 && !暫不提示無法讀取) 報告無法讀取({狀態.上次讀取});
  return false;
}

void 記下無法讀取(const QString& 檔名, const QString& 原因) {
  platform::rememberUnreadable(檔名, 原因);
  if (檔案狀態* 狀態 = 共用檔狀態(檔名)) {
    狀態->上次讀取.outcome = platform::ReadOutcome::Unreadable;
    狀態->上次讀取.file = 檔名;
    狀態->上次讀取.reason = 原因;
    // No stamp: a write from the table waits for a whole read of the file.
    狀態->上次讀取.stamp = platform::FileStamp{};
  }
}

void 解析失敗(const QString& 檔名, 檔案狀態& 狀態, const std::exception& e) {
  platform::FileRead r;
  r.outcome = platform::ReadOutcome::Unreadable;
  r.error = ENOMEM;
  r.reason = dynamic_cast<const std::bad_alloc*>(&e) ? QStringLiteral("記憶體不足，無法讀入這個檔案")
                                                       : QStringLiteral("讀取時發生錯誤：") + QString::fromLocal8Bit(e.what());
  platform::rememberUnreadable(檔名, r.reason);
  記下讀取(r, 檔名, 狀態);
}

void 記下寫入(const QString& 檔名) {
  檔案狀態* 狀態 = 共用檔狀態(檔名);
  if (!狀態) return;
  platform::ReadStatus& r = 狀態->上次讀取;
  r = platform::ReadStatus{};
  r.file = 檔名;
  if (platform::fileStamp(檔名, &r.stamp)) r.outcome = platform::ReadOutcome::Read;
  if (檔名 == 設定資料檔) 設定已寫入();
}

void 拒絕容量(const QString& 訊息) {
  platform::MsgBox(訊息, platform::vbCritical, QStringLiteral("錯誤提示"));
}

}  // namespace data_store::detail
