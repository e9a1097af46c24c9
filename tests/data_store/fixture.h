#pragma once
// A temporary program folder with the data folders, scripted message boxes
// with a log, and a recorded end of the program.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "data_store/goods_stock.h"
#include "data_store/store.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "support/data_files.h"
#include "support/records.h"

namespace data_store::testing {

// The windows' common saves of the shared tables, as the tests make them.
inline bool 儲存出售設定() { return 存入共用表({.出售槽序 = 出售存檔槽序()}) == 存檔結果::已儲存; }
inline bool 儲存庫存資料() { return 存入共用表({.庫存槽序 = 庫存存檔槽序(-1, 售完設定旗標)}) == 存檔結果::已儲存; }
inline bool 刪除庫存資料() { return 存入共用表({.庫存槽序 = 庫存存檔槽序(選定序號, false)}) == 存檔結果::已儲存; }

struct 訊息 {
  QString 文字;
  int 旗標;
  QString 標題;
};

class 資料夾測試 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    platform::setProgramFolder(dir_.path());
    platform::makeFolder(QStringLiteral("\\出售資料"));
    platform::makeFolder(QStringLiteral("\\月結資料"));
    platform::setSyncEnabled(false);
    platform::setMessageBoxHandler([this](const QString& text, int flags, const QString& title) {
      訊息記錄.push_back({text, flags, title});
      if (答案.empty()) return int(platform::vbOK);
      int a = 答案.front();
      答案.pop_front();
      return a;
    });
    platform::setEndHandler([this] { ++結束次數; });
    重設共用資料();
  }
  void TearDown() override {
    // What a case made another program do at a write or a step goes with it.
    platform::setWriteFaultHook(nullptr);
    platform::setStepHook(nullptr);
    platform::setMessageBoxHandler(nullptr);
    platform::setEndHandler(nullptr);
    platform::setRandomSource(nullptr);
    重設共用資料();
  }

  // Writes the text to the file in code page 950, as it stands.
  static void 寫入(const QString& 檔名, const QString& 內容) { shoptest::寫入(檔名, 內容); }
  // The file's bytes must be exactly the text in code page 950.
  static void 檔案應為(const QString& 檔名, const QString& 內容) { shoptest::檔案應為(檔名, 內容); }
  void 寫入位元組(const QString& 檔名, const QByteArray& bytes) {
    QFile f(platform::path(檔名));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QByteArray 位元組(const QString& 檔名) { return platform::readAll(檔名); }
  void 設為唯讀(const QString& 檔名) {
    QFile::setPermissions(platform::path(檔名), QFileDevice::ReadOwner | QFileDevice::ReadUser);
  }
  // Titles of the message boxes shown so far, in order.
  QStringList 標題() const {
    QStringList t;
    for (const 訊息& m : 訊息記錄) t << m.標題;
    return t;
  }

  QTemporaryDir dir_;
  std::vector<訊息> 訊息記錄;
  std::deque<int> 答案;
  int 結束次數 = 0;
};

}  // namespace data_store::testing
