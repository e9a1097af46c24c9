/*
 * Words the hint-line notices about data files from read results and lists of paths. Read failures
 * are first paired with a wording, then merged so that equal wordings share one entry. Capacity
 * notices take two steps: 容量另告 wraps the reads and returns the paths that overflowed, and 容量提示
 * words such a list. The wrapper works through the 已提示容量 flags in the shared file states, so it
 * changes state that outlives the call.
 */
#include "sales_screen/till_notices.h"

#include <QRegularExpression>
#include <cerrno>
#include <iterator>
#include <utility>

#include "data_store/files.h"
#include "data_store/store.h"

namespace sales_screen {

namespace ds = data_store;

QString 檔案名稱(const QString& 檔名) {
  // lastIndexOf gives -1 when a separator is absent, so a bare name starts at 0 and comes back
  // whole.
  const qsizetype 斜線 = std::max(檔名.lastIndexOf(u'\\'), 檔名.lastIndexOf(u'/'));
  return 檔名.mid(斜線 + 1);
}

namespace {

// What happened and what to do, by the reason the read gave.
QString 未讀說法(const platform::ReadStatus& f) {
  if (const int 行 = ds::損壞待修行(f)) return QStringLiteral("第 %1 行損壞：結帳時自動修復並保留備份").arg(行);
  if (f.error != EILSEQ) {
    QString 做法 = QStringLiteral("請檢查檔案與磁碟");
    if (f.error == EACCES || f.error == EPERM) 做法 = QStringLiteral("請檢查檔案的權限");
    else if (f.error == EIO) 做法 = QStringLiteral("請檢查磁碟");
    else if (f.error == ENOMEM) 做法 = QStringLiteral("請關閉其他程式");
    return QStringLiteral("無法讀取（%1）：%2").arg(f.reason, 做法);
  }
  // From here the cases are told apart only by the text of the reason; a wording changed there
  // falls through to the general notice below.
  if (f.reason.contains(QStringLiteral("UTF-16"))) return QStringLiteral("是 UTF-16 編碼：請另存為 Big5 編碼");
  static const QRegularExpression 存不下(QStringLiteral("第 (\\d+) 行的「(.+)」無法以 Big5"));
  if (const QRegularExpressionMatch m = 存不下.match(f.reason); m.hasMatch())
    return QStringLiteral("第 %1 行的「%2」Big5 無法存放：請改掉它").arg(m.captured(1), m.captured(2));
  if (f.reason.contains(QStringLiteral("UTF-8"))) return QStringLiteral("結尾不完整：請另存為 Big5 編碼");
  return QStringLiteral("無法讀取：請修正檔案的內容");
}

// "a、b 說法；c 說法": files told alike share their notice.
QString 合併(const std::vector<std::pair<QString, QString>>& 各檔) {
  // Both lists share one index: a、X, b、Y, c、X gives "a、c X；b Y", in order of first appearance.
  QStringList 說法們;
  std::vector<QStringList> 檔們;
  for (const auto& [檔, 說法] : 各檔) {
    const qsizetype i = 說法們.indexOf(說法);
    if (i >= 0) {
      if (!檔們[static_cast<size_t>(i)].contains(檔)) 檔們[static_cast<size_t>(i)] << 檔;
      continue;
    }
    說法們 << 說法;
    檔們.push_back({檔});
  }
  QStringList 段;
  for (qsizetype i = 0; i < 說法們.size(); ++i)
    段 << 檔們[static_cast<size_t>(i)].join(u'、') + u' ' + 說法們[i];
  return 段.join(QStringLiteral("；"));
}

}  // namespace

QString 未讀提示(const std::vector<platform::ReadStatus>& 檔案) {
  std::vector<std::pair<QString, QString>> 各檔;
  for (const platform::ReadStatus& f : 檔案) {
    // A folder that cannot be entered is told by the folder.
    if (!f.folder.isEmpty() && !f.fileKnown)
      各檔.emplace_back(QStringLiteral("資料夾 ") + 檔案名稱(f.folder), QStringLiteral("無法進入：請檢查權限"));
    else
      各檔.emplace_back(檔案名稱(f.file), 未讀說法(f));
  }
  return 合併(各檔);
}

QString UTF8提示(const QStringList& 檔案) {
  QStringList 名;
  for (const QString& f : 檔案) 名 << 檔案名稱(f);
  return 名.join(u'、') + QStringLiteral(" 是 UTF-8 編碼：已照文字讀取，下次寫入時改存 Big5");
}

QString 容量提示(const QStringList& 檔案) {
  QStringList 名;
  for (const QString& f : 檔案) 名 << 檔案名稱(f);
  // One arg call fills both %1 places.
  return 名.join(u'、') + QStringLiteral(" 超過 %1 筆：只讀取前 %1 筆，其餘留在檔案中").arg(ds::商品容量);
}

QStringList 容量另告(const std::function<void()>& 讀) {
  const std::pair<const QString*, ds::檔案狀態*> 檔們[] = {{&ds::出售設定檔, &ds::出售設定狀態},
                                                           {&ds::庫存商品檔, &ds::庫存資料狀態}};
  bool 原[std::size(檔們)];
  // Setting the flag holds back the box; the old value tells whether the file was told before.
  for (size_t i = 0; i < std::size(檔們); ++i) 原[i] = std::exchange(檔們[i].second->已提示容量, true);
  QStringList 超過;
  const auto 收 = [&] {
    for (size_t i = 0; i < std::size(檔們); ++i) {
      if (原[i]) continue;
      // An overflowing file keeps its flag set and is not told again; otherwise the flag is
      // cleared so a later overflow still can be.
      if (!檔們[i].second->尾段.isEmpty()) 超過 << *檔們[i].first;
      else 檔們[i].second->已提示容量 = false;
    }
  };
  try {
    讀();
  } catch (...) {
    // The flags must be settled on a throw too, or a file that never overflowed would stay marked
    // as told.
    收();
    throw;
  }
  收();
  return 超過;
}

}  // namespace sales_screen
