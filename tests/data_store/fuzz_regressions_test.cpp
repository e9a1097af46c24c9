// Every input a fuzz target once failed on (a crash, a hang, a broken rule)
// is kept in fuzz/regressions/<target>; each is read again here by the same
// reader, with the same rules (see fuzz/targets.h).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "data_store/store.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "targets.h"

namespace {

TEST(FuzzRegressions, EveryKeptInputReadsByTheRules) {
  int inputs = 0;
  for (const QString& name : fuzz::目標名稱()) {
    const QDir dir(QStringLiteral(FUZZ_REGRESSIONS_DIR) + u'/' + name);
    for (const QString& file : dir.entryList(QDir::Files)) {
      QFile f(dir.filePath(file));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(fuzz::試讀(name, f.readAll()), QString()) << name.toStdString() << "/" << file.toStdString();
      ++inputs;
    }
  }
  platform::setMessageBoxHandler(nullptr);
  data_store::重設共用資料();
  RecordProperty("inputs", inputs);
}

}  // namespace
