#pragma once
// Data files in a test: a text written as a file in code page 950, and the
// check that a file holds exactly the bytes of a text.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/core/cp950.h"
#include "platform/core/files.h"

namespace shoptest {

// The file (a program path) holds the text in code page 950 and nothing else;
// its folder is made first.
inline void 寫入(const QString& 檔名, const QString& 內容) {
  const qsizetype cut = 檔名.lastIndexOf(u'\\');
  if (cut > 0) platform::makeFolder(檔名.left(cut));
  QFile f(platform::path(檔名));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << 檔名.toStdString();
  ASSERT_EQ(f.write(platform::cp950::encode(內容)), platform::cp950::encode(內容).size());
}

// The file's bytes must be exactly the text in code page 950; a difference
// shows both as bytes and as text.
inline void 檔案應為(const QString& 檔名, const QString& 內容) {
  const QByteArray 位元組 = platform::readAll(檔名);
  EXPECT_EQ(位元組.toHex(' ').toStdString(), platform::cp950::encode(內容).toHex(' ').toStdString())
      << "file " << 檔名.toStdString() << " holds:\n"
      << platform::cp950::decode(位元組).toStdString() << "\nexpected:\n"
      << 內容.toStdString();
}

}  // namespace shoptest
