#pragma once
// An action of the store run in a child process that is killed with SIGKILL
// at one of its file steps, step 1, 2, ... in turn, the next start's
// recovery run after each: the files the action changes must then be all as
// they were before it or all as after it, no temporary file of ours may be
// left, and once no step is killed any more the action gets through.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <functional>
#include <map>

#include "data_store/files.h"
#include "platform/core/files.h"
#include "support/kill_fixture.h"

namespace shoptest {

// The bytes of each file (a program path); a missing file reads as empty.
using 檔案快照 = std::map<QString, QByteArray>;

inline 檔案快照 快照(const QStringList& 檔案) {
  檔案快照 m;
  for (const QString& f : 檔案) m[f] = platform::readAll(f);
  return m;
}

// Temporary files and commit records left in the folders of the files (and
// in the data folder that holds the commit record).
inline QStringList 殘留暫存檔(const QStringList& 檔案) {
  QStringList 夾{QStringLiteral("\\出售資料")};
  for (const QString& f : 檔案) {
    const QString d = f.left(f.lastIndexOf(u'\\'));
    if (!夾.contains(d)) 夾 << d;
  }
  QStringList 留下;
  for (const QString& d : 夾)
    for (const QString& f : QDir(platform::path(d)).entryList({QStringLiteral("*~"), QStringLiteral("*.jnl")}, QDir::Files))
      留下 << d + u'\\' + f;
  return 留下;
}

// What an action killed at every step came to: the files after it, and
// its number of file steps (the children killed before one got through).
struct 中斷結果 {
  檔案快照 後;
  int 步數 = 0;
};

// 產生 writes the files as they are before the action. The action run
// whole gives the files after it; then it runs again from 產生 killed at
// step 1, 2, ... until a child gets through.
inline 中斷結果 每步中斷(const QStringList& 檔案, const std::function<void()>& 產生, const std::function<bool()>& 動作,
                        int 最多步 = 60) {
  產生();
  const 檔案快照 前 = 快照(檔案);
  EXPECT_TRUE(中斷執行(動作, 0)) << "the action fails when nothing stops it";
  中斷結果 r{快照(檔案)};
  EXPECT_NE(前, r.後) << "the action changes no file";
  bool 完成 = false;
  for (int step = 1; step <= 最多步 && !完成; ++step) {
    SCOPED_TRACE(testing::Message() << "killed at step " << step);
    產生();
    完成 = 中斷執行(動作, step);
    const 檔案快照 現 = 快照(檔案);
    EXPECT_TRUE(現 == 前 || 現 == r.後);
    if (完成) {
      EXPECT_EQ(現, r.後);
      r.步數 = step - 1;
    }
    const QStringList 留下 = 殘留暫存檔(檔案);
    EXPECT_TRUE(留下.isEmpty()) << 留下.join(u' ').toStdString();
  }
  EXPECT_TRUE(完成) << "the action ends within " << 最多步 << " steps";
  return r;
}

}  // namespace shoptest
