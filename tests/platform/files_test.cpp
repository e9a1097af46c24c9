#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/core/files.h"

#include <sys/resource.h>

#include <csignal>

using namespace platform;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override { setProgramFolder(dir.path()); }
  QTemporaryDir dir;
};

TEST_F(FilesTest, ProgramPathsMapOntoTheFolder) {
  EXPECT_EQ(path(u"\\出售資料\\出售設定.bat"_qs), dir.path() + u"/出售資料/出售設定.bat"_qs);
  EXPECT_EQ(path(u"出售資料\\a.bat"_qs), dir.path() + u"/出售資料/a.bat"_qs);
  EXPECT_EQ(path(u"/abs/x"_qs), u"/abs/x"_qs);
}

TEST_F(FilesTest, FolderOperations) {
  EXPECT_FALSE(folderExists(u"\\出售資料"_qs));
  ASSERT_TRUE(makeFolder(u"\\出售資料\\"_qs));
  EXPECT_TRUE(makeFolder(u"\\出售資料\\"_qs));  // already there
  EXPECT_TRUE(folderExists(u"\\出售資料"_qs));
  ASSERT_TRUE(replaceFile(u"\\出售資料\\b.bat"_qs, "b"));
  ASSERT_TRUE(replaceFile(u"\\出售資料\\a.bat"_qs, "a"));
  ASSERT_TRUE(replaceFile(u"\\出售資料\\c.zip"_qs, "c"));
  EXPECT_EQ(listFolder(u"\\出售資料"_qs), (QStringList{u"a.bat"_qs, u"b.bat"_qs, u"c.zip"_qs}));
  EXPECT_EQ(listFolder(u"\\出售資料"_qs, u"*.bat"_qs), (QStringList{u"a.bat"_qs, u"b.bat"_qs}));
  ASSERT_TRUE(renameFile(u"\\出售資料\\a.bat"_qs, u"\\出售資料\\b.bat"_qs));
  EXPECT_EQ(readAll(u"\\出售資料\\b.bat"_qs), QByteArray("a"));
  EXPECT_FALSE(fileExists(u"\\出售資料\\a.bat"_qs));
  EXPECT_FALSE(renameFile(u"\\出售資料\\a.bat"_qs, u"\\出售資料\\z.bat"_qs));
  EXPECT_TRUE(deleteFile(u"\\出售資料\\b.bat"_qs));
  EXPECT_TRUE(deleteFile(u"\\出售資料\\b.bat"_qs));  // nothing to delete is fine
  EXPECT_EQ(fileSize(u"\\出售資料\\c.zip"_qs), 1);
  EXPECT_EQ(fileSize(u"\\出售資料\\none"_qs), -1);
}

TEST_F(FilesTest, ReplaceIsAtomicAndLeavesNoTemporary) {
  ASSERT_TRUE(replaceFile(u"x.bat"_qs, "old"));
  ASSERT_TRUE(replaceFile(u"x.bat"_qs, "new content", u"ABC.txt"_qs));
  EXPECT_EQ(readAll(u"x.bat"_qs), QByteArray("new content"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"x.bat"_qs});
}

TEST_F(FilesTest, FailuresKeepTheOldFile) {
  ASSERT_TRUE(replaceFile(u"x.bat"_qs, "old"));
  QFile::setPermissions(path(u"x.bat"_qs), QFileDevice::ReadOwner);
  Result r = replaceFile(u"x.bat"_qs, "new");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_FALSE(appendFile(u"x.bat"_qs, "more"));
  EXPECT_EQ(readAll(u"x.bat"_qs), QByteArray("old"));
  EXPECT_FALSE(replaceFile(u"\\nofolder\\y.bat"_qs, "y"));
  bool ok = true;
  readAll(u"missing.bat"_qs, &ok);
  EXPECT_FALSE(ok);
}

TEST_F(FilesTest, AppendAddsToTheEnd) {
  ASSERT_TRUE(appendFile(u"s.bat"_qs, "a\r\n"));
  ASSERT_TRUE(appendFile(u"s.bat"_qs, "b\r\n"));
  EXPECT_EQ(readAll(u"s.bat"_qs), QByteArray("a\r\nb\r\n"));
}

// A disk that fills up in the middle of a write: the process may not make a
// file longer than `bytes` while this lives.
class DiskFullAt {
 public:
  explicit DiskFullAt(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit r{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~DiskFullAt() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
};

TEST_F(FilesTest, AWriteThatRunsOutOfSpaceChangesNothing) {
  const QByteArray old = "\"a\",1\r\n\"b\",2\r\n";  // 14 bytes
  ASSERT_TRUE(replaceFile(u"s.bat"_qs, old));
  {
    DiskFullAt full(24);
    Result r = appendFile(u"s.bat"_qs, "\"c\",3\r\n\"d\",4\r\n");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(appendRecords(u"s.bat"_qs, "\"c\",3\r\n\"d\",4\r\n"));
    EXPECT_FALSE(replaceFile(u"s.bat"_qs, old + old));
    EXPECT_FALSE(replaceFile(u"s.bat"_qs, old + old, u"ABC.txt"_qs));
    EXPECT_TRUE(appendRecords(u"s.bat"_qs, "\"c\",3\r\n"));  // what fits is written
  }
  EXPECT_EQ(readAll(u"s.bat"_qs), old + "\"c\",3\r\n");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"s.bat"_qs});  // no temporary left
}

TEST_F(FilesTest, AppendedRecordsNeverRunIntoAnUnfinishedLastLine) {
  ASSERT_TRUE(replaceFile(u"s.bat"_qs, "\"a\",1"));
  ASSERT_TRUE(appendRecords(u"s.bat"_qs, "\"b\",2\r\n"));
  ASSERT_TRUE(appendRecords(u"new.bat"_qs, "\"x\",9\r\n"));  // made when missing
  EXPECT_EQ(readAll(u"s.bat"_qs), QByteArray("\"a\",1\r\n\"b\",2\r\n"));
  EXPECT_EQ(readAll(u"new.bat"_qs), QByteArray("\"x\",9\r\n"));
  QFile::setPermissions(path(u"s.bat"_qs), QFileDevice::ReadOwner);
  EXPECT_FALSE(appendRecords(u"s.bat"_qs, "\"c\",3\r\n"));
  EXPECT_EQ(fileSize(u"s.bat"_qs), 14);
}
