#include "data_store/files.h"

#include "platform/core/files.h"
#include "data_store/internal.h"
#include "platform/core/services.h"

namespace data_store {

void 報告寫入失敗(const QString& 檔名, const QString& 原因) {
  QString text = QStringLiteral("檔案寫入失敗，資料沒有儲存，原檔案保持不變：") + 檔名;
  if (!原因.isEmpty()) text += QStringLiteral("\r\n") + 原因;
  platform::MsgBox(text, platform::vbCritical, QStringLiteral("錯誤提示"));
}

bool 寫入檔案(const 檔案改寫& 改寫) {
  platform::Result r = platform::replaceFile(改寫.檔名, 改寫.內容, 改寫.暫存名);
  if (!r) {
    報告寫入失敗(改寫.檔名, r.error);
    return false;
  }
  return true;
}

bool 依序寫入(const std::vector<檔案改寫>& 改寫) {
  for (const 檔案改寫& w : 改寫)
    if (!寫入檔案(w)) return false;
  return true;
}

namespace {

struct 原檔 {
  QString 檔名;
  bool 存在 = false;
  QByteArray 內容;
};

// Puts back the files already changed, newest first.
void 還原檔案(const std::vector<原檔>& 已改, const QString& 說明) {
  QStringList 失敗;
  for (auto it = 已改.rbegin(); it != 已改.rend(); ++it) {
    const platform::Result r =
        it->存在 ? platform::replaceFile(it->檔名, it->內容) : platform::deleteFile(it->檔名);
    if (!r) 失敗 << it->檔名;
  }
  if (!失敗.isEmpty())
    platform::MsgBox(說明 + QStringLiteral("\r\n") + 失敗.join(QStringLiteral("\r\n")),
                     platform::vbCritical, QStringLiteral("錯誤提示"));
}

}  // namespace

bool 依序執行並還原(const std::vector<檔案步驟>& 步驟們, const QString& 還原失敗說明) {
  std::vector<原檔> 已改;
  for (const 檔案步驟& 步 : 步驟們) {
    原檔 原{步.檔名, platform::fileExists(步.檔名), {}};
    bool 讀到 = true;
    if (原.存在) 原.內容 = platform::readAll(步.檔名, &讀到);
    if (!讀到) 報告寫入失敗(步.檔名, QStringLiteral("無法讀取檔案"));
    if (!讀到 || !步.執行()) {
      還原檔案(已改, 還原失敗說明);
      return false;
    }
    已改.push_back(std::move(原));
  }
  return true;
}

bool 依序寫入並還原(const std::vector<檔案改寫>& 改寫) {
  std::vector<檔案步驟> 步驟們;
  for (const 檔案改寫& w : 改寫) 步驟們.push_back({w.檔名, [&w] { return 寫入檔案(w); }});
  return 依序執行並還原(步驟們);
}

bool 附加檔案(const QString& 檔名, const QByteArray& 記錄) {
  platform::Result r = detail::附加記錄(檔名, 記錄);
  if (!r) {
    報告寫入失敗(檔名, r.error);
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

}  // namespace data_store

namespace data_store::detail {

platform::Result 附加記錄(const QString& 檔名, const QByteArray& 記錄) {
  return platform::appendRecords(檔名, 記錄);
}

platform::RecordReader::Status 下一筆(platform::RecordReader& reader, QStringList& f, int 欄數,
                                     int 筆數, int 容量, 檔案狀態& 狀態, const QString& 容量訊息) {
  if (筆數 < 容量 || reader.atEnd()) return reader.next(f, 欄數);
  狀態.尾段 = reader.rest(reader.position());
  if (!狀態.已提示容量) {
    狀態.已提示容量 = true;
    platform::MsgBox(容量訊息, platform::vbExclamation, QStringLiteral("提示"));
  }
  return platform::RecordReader::Status::End;
}

void 拒絕損壞檔(const QString& 檔名) {
  platform::MsgBox(QStringLiteral("檔案讀取時發現損壞，尚未修復，為避免資料遺失，暫不寫入：") + 檔名,
                   platform::vbCritical, QStringLiteral("錯誤提示"));
}

void 拒絕容量(const QString& 訊息) {
  platform::MsgBox(訊息, platform::vbCritical, QStringLiteral("錯誤提示"));
}

}  // namespace data_store::detail
