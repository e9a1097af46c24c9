#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/core/files.h"
#include "support/as_nobody.h"
#include "support/time_limit.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <new>
#include <stdexcept>
#include <thread>
#include <functional>
#include <map>
#include <optional>
#include <string>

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

TEST_F(FilesTest, FileHoldsComparesEveryByte) {
  // Larger than a block of the comparison, a difference near the end.
  QByteArray big(200 * 1024 + 7, 'x');
  for (qsizetype i = 0; i < big.size(); i += 97) big[i] = char('a' + i % 26);
  ASSERT_TRUE(replaceFile(u"x.bat"_qs, big));
  QByteArray last = big;
  last[last.size() - 1] = 'y';
  const struct {
    const char* name;
    QString file;
    QByteArray bytes;
    bool holds;
  } cases[] = {
      {"the same bytes", u"x.bat"_qs, big, true},
      {"the last byte differs", u"x.bat"_qs, last, false},
      {"one byte short", u"x.bat"_qs, big.left(big.size() - 1), false},
      {"one byte more", u"x.bat"_qs, big + 'x', false},
      {"a missing file", u"missing.bat"_qs, QByteArray(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fileHolds(c.file, c.bytes), c.holds);
  }
}

// A file read is held in no more memory than a buffer of its size, and a
// file that holds more than its size said (one that grew since it was
// opened, or one the system sizes as empty) is read to its end.
TEST_F(FilesTest, AReadHoldsTheFileInItsOwnSizeAndReadsToItsEnd) {
  for (const qsizetype size : {qsizetype{0}, qsizetype{1}, qsizetype{4096}, qsizetype{65537}, qsizetype{3000001}}) {
    SCOPED_TRACE(size);
    QByteArray content(size, '\0');
    for (qsizetype i = 0; i < size; ++i) content[i] = char('a' + i % 23);
    ASSERT_TRUE(replaceFile(u"\\f.bat"_qs, content));
    const FileRead r = readFile(u"\\f.bat"_qs);
    ASSERT_EQ(r.outcome, ReadOutcome::Read);
    EXPECT_EQ(r.bytes, content);
    // Allocated at the file's size, not rounded up.
    if (size > 0) {
      EXPECT_EQ(r.bytes.capacity(), size);
    }
    // With the room asked for beyond it, in the same allocation.
    const FileRead roomy = readFile(u"\\f.bat"_qs, [](qsizetype n) { return n / 64 + 100; });
    ASSERT_EQ(roomy.outcome, ReadOutcome::Read);
    EXPECT_EQ(roomy.bytes, content);
    EXPECT_EQ(roomy.bytes.capacity(), size + size / 64 + 100);
  }
  const FileRead status = readFile(u"/proc/self/status"_qs);
  ASSERT_EQ(status.outcome, ReadOutcome::Read);
  EXPECT_TRUE(status.bytes.startsWith("Name:"));
  EXPECT_TRUE(status.bytes.contains("\nVmRSS:"));
  EXPECT_TRUE(status.bytes.endsWith('\n'));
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

// Messages name the file in the program's form, never the machine's path or
// a temporary file; the reason stays.
TEST_F(FilesTest, FailuresNameTheFileAsTheProgramKnowsIt) {
  ASSERT_TRUE(makeFolder(u"\\出售資料"_qs));
  ASSERT_TRUE(replaceFile(u"\\出售資料\\出售設定.bat"_qs, "old"));
  struct Case {
    const char* name;
    int error;
    std::function<Result()> act;
    const char* shown;
    const char* reason;
  };
  const Case cases[] = {
      {"disk full", ENOSPC, [] { return replaceFile(u"\\出售資料\\出售設定.bat"_qs, "new"); },
       "\\出售資料\\出售設定.bat", "磁碟空間不足"},
      {"spec temporary", EFBIG, [] { return replaceFile(u"\\出售資料\\出售設定.bat"_qs, "new", u"ABC.txt"_qs); },
       "\\出售資料\\出售設定.bat", "檔案太大"},
      {"append", EROFS, [] { return appendFile(u"\\出售資料\\出售設定.bat"_qs, "more"); },
       "\\出售資料\\出售設定.bat", "唯讀"},
      {"no folder", 0, [] { return replaceFile(u"\\無此資料夾\\y.bat"_qs, "y"); }, "\\無此資料夾", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setWriteFaultHook([&](const QString&) { return c.error; });
    const Result r = c.act();
    setWriteFaultHook(nullptr);
    ASSERT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.shown))) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.reason))) << r.error.toStdString();
    EXPECT_FALSE(r.error.contains(dir.path())) << r.error.toStdString();
    EXPECT_FALSE(r.error.contains(u"tmp~"_qs) || r.error.contains(u"ABC"_qs)) << r.error.toStdString();
  }
  EXPECT_EQ(readAll(u"\\出售資料\\出售設定.bat"_qs), QByteArray("old"));
}

// A replaced file is on the disk only with its folder: a folder that cannot
// be synced is a failed write, said as such.
TEST_F(FilesTest, AFailedFolderSyncOfAReplaceIsReported) {
  ASSERT_TRUE(makeFolder(u"\\出售資料"_qs));
  const QString folder = path(u"\\出售資料"_qs);
  setWriteFaultHook([&](const QString& full) { return full == folder ? EIO : 0; });
  const Result r = replaceFile(u"\\出售資料\\a.bat"_qs, "a");
  setWriteFaultHook(nullptr);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.contains(u"\\出售資料\\a.bat"_qs)) << r.error.toStdString();
  EXPECT_TRUE(r.error.contains(u"磁碟讀寫錯誤"_qs)) << r.error.toStdString();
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

// Several files changed as one action -------------------------------------

class FileTransactionTest : public FilesTest {
 protected:
  const QString record = u"\\data\\commit.jnl"_qs;
  void SetUp() override {
    FilesTest::SetUp();
    setSyncEnabled(false);
    makeFolder(u"\\data"_qs);
    makeFolder(u"\\other"_qs);
  }
  void TearDown() override {
    setStepHook(nullptr);
    setWriteFaultHook(nullptr);
  }
  // The files of the folders, with their contents.
  std::map<QString, QByteArray> snapshot() {
    std::map<QString, QByteArray> out;
    for (const char* folder : {"data", "other"})
      for (const QString& name : QDir(dir.path() + u'/' + QString::fromUtf8(folder)).entryList(QDir::Files))
        out[QString::fromUtf8(folder) + u'/' + name] = readAll(u'\\' + QString::fromUtf8(folder) + u'\\' + name);
    return out;
  }
  RecoveryResult recover() { return recoverFileTransaction(record, {{u"\\data"_qs, {}}, {u"\\other"_qs, {}}}); }
  // One action: two files rewritten in two folders, one file appended to,
  // one file made.
  void stage(FileTransaction& t) {
    t.replace(u"\\data\\a.bat"_qs, "A2\r\n");
    t.replace(u"\\other\\b.bat"_qs, "B2\r\n");
    t.appendRecords(u"\\data\\m.bat"_qs, "M2\r\n");
    t.replace(u"\\data\\new.bat"_qs, "N\r\n");
  }
  void writeOld() {
    ASSERT_TRUE(replaceFile(u"\\data\\a.bat"_qs, "A1\r\n"));
    ASSERT_TRUE(replaceFile(u"\\other\\b.bat"_qs, "B1\r\n"));
    ASSERT_TRUE(replaceFile(u"\\data\\m.bat"_qs, "M1\r\n"));
  }
};

TEST_F(FileTransactionTest, CommitChangesEveryFileAndLeavesNothingBehind) {
  writeOld();
  FileTransaction t(record);
  stage(t);
  ASSERT_TRUE(t.commit());
  const std::map<QString, QByteArray> want{{u"data/a.bat"_qs, "A2\r\n"},
                                            {u"data/m.bat"_qs, "M1\r\nM2\r\n"},
                                            {u"data/new.bat"_qs, "N\r\n"},
                                            {u"other/b.bat"_qs, "B2\r\n"}};
  EXPECT_EQ(snapshot(), want);
  EXPECT_EQ(recover().what, Recovery::Nothing);
}

// A process stopped after any step of a commit: the next start's recovery
// leaves every file old or every file new, and no temporary file.
TEST_F(FileTransactionTest, AKillAtAnyStepLeavesAllOldOrAllNew) {
  struct Killed {};
  writeOld();
  const std::map<QString, QByteArray> before = snapshot();
  FileTransaction done(record);
  stage(done);
  ASSERT_TRUE(done.commit());
  const std::map<QString, QByteArray> after = snapshot();
  int steps = 0;
  setStepHook([&](const char*) { ++steps; });
  writeOld();
  deleteFile(u"\\data\\new.bat"_qs);
  FileTransaction count(record);
  stage(count);
  ASSERT_TRUE(count.commit());
  ASSERT_GE(steps, 9);  // 3 temporaries, record, commit, 3 renames, append, removal
  for (int k = 1; k <= steps; ++k) {
    SCOPED_TRACE(k);
    writeOld();
    deleteFile(u"\\data\\new.bat"_qs);
    ASSERT_EQ(snapshot(), before);
    int n = 0;
    setStepHook([&](const char*) {
      if (++n == k) throw Killed{};
    });
    FileTransaction t(record);
    stage(t);
    bool killed = false;
    try {
      t.commit();
    } catch (const Killed&) {
      killed = true;
    }
    EXPECT_TRUE(killed);
    setStepHook(nullptr);
    const RecoveryResult r = recover();
    EXPECT_TRUE(r.result.ok);
    const std::map<QString, QByteArray> now = snapshot();
    EXPECT_TRUE(now == before || now == after) << k;
    EXPECT_EQ(now == after, r.what == Recovery::Completed || k == steps);
    // Recovery a second time finds nothing to do.
    EXPECT_EQ(recover().what, Recovery::Nothing);
  }
}

TEST_F(FileTransactionTest, AFailedWriteChangesNothingAndSaysWhy) {
  struct Case {
    int error;
    const char* reason;
  } cases[] = {{ENOSPC, "磁碟空間不足"}, {EROFS, "唯讀"}, {EFBIG, "檔案太大"}, {EIO, "磁碟讀寫錯誤"}};
  for (const Case& c : cases) {
    for (const QString& failing : {u"b.bat"_qs, u"m.bat"_qs, u"new.bat"_qs}) {
      SCOPED_TRACE(failing.toStdString() + " " + c.reason);
      writeOld();
      deleteFile(u"\\data\\new.bat"_qs);
      const auto before = snapshot();
      setWriteFaultHook([&](const QString& full) { return full.contains(failing) ? c.error : 0; });
      FileTransaction t(record);
      stage(t);
      bool committed = true;
      const Result r = t.commit(&committed);
      setWriteFaultHook(nullptr);
      EXPECT_FALSE(r.ok);
      EXPECT_FALSE(committed);
      EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.reason))) << r.error.toStdString();
      EXPECT_TRUE(r.error.contains(failing == u"b.bat"_qs ? u"\\other\\b.bat"_qs : u"\\data\\"_qs + failing))
          << r.error.toStdString();
      EXPECT_FALSE(r.error.contains(dir.path()) || r.error.contains(u"tmp~"_qs)) << r.error.toStdString();
      EXPECT_FALSE(r.error.contains(u"Unknown"_qs));
      EXPECT_EQ(snapshot(), before);
    }
  }
}

// The folders holding the temporary files, the record's own folder among
// them, are synced after the temporaries are written and before the record
// is renamed into place.
TEST_F(FileTransactionTest, FoldersAreSyncedBeforeTheRecordIsPutInPlace) {
  writeOld();
  QStringList events;
  const QString data = path(u"\\data"_qs), other = path(u"\\other"_qs);
  setWriteFaultHook([&](const QString& full) {
    if (full == data || full == other) events << u"sync "_qs + QFileInfo(full).fileName();
    return 0;
  });
  setStepHook([&](const char* s) { events << QString::fromUtf8(s); });
  FileTransaction t(record);
  stage(t);
  ASSERT_TRUE(t.commit());
  const auto at = [&](const QString& e) { return events.indexOf(e); };
  const qsizetype written = at(u"record written"_qs), committed = at(u"committed"_qs);
  ASSERT_GE(written, 0);
  ASSERT_GT(committed, written);
  EXPECT_EQ(events.lastIndexOf(u"temporary"_qs, committed), written - 1) << events.join(' ').toStdString();
  for (const QString& folder : {u"sync data"_qs, u"sync other"_qs}) {
    SCOPED_TRACE(folder.toStdString());
    const qsizetype sync = at(folder);
    EXPECT_GT(sync, written) << events.join(' ').toStdString();
    EXPECT_LT(sync, committed) << events.join(' ').toStdString();
  }
}

// A folder that cannot be synced: before the record is in place nothing
// changes; after it the action stands (completed by the next start) but
// the failure is said.
TEST_F(FileTransactionTest, AFailedFolderSyncIsReported) {
  writeOld();
  const auto before = snapshot();
  const QString data = path(u"\\data"_qs);
  for (const int failingSync : {1, 2}) {
    SCOPED_TRACE(failingSync);
    int syncs = 0;
    setWriteFaultHook([&](const QString& full) { return full == data && ++syncs == failingSync ? EIO : 0; });
    FileTransaction t(record);
    stage(t);
    bool committed = false;
    const Result r = t.commit(&committed);
    setWriteFaultHook(nullptr);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(u"\\data"_qs) && r.error.contains(u"磁碟讀寫錯誤"_qs)) << r.error.toStdString();
    EXPECT_EQ(committed, failingSync == 2);
    const RecoveryResult rec = recover();
    EXPECT_EQ(rec.what, failingSync == 2 ? Recovery::Completed : Recovery::Nothing);
    if (failingSync == 1) {
      EXPECT_EQ(snapshot(), before);
    }
    writeOld();
    deleteFile(u"\\data\\new.bat"_qs);
  }
}

TEST_F(FileTransactionTest, AFileSizeLimitIsAFailedWriteNotAKilledProgram) {
  writeOld();
  const auto before = snapshot();
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // The default action of the signal a file-size limit raises ends the
  // process: the writes must not let it.
  auto* handler = std::signal(SIGXFSZ, SIG_DFL);
  {
    const rlimit r{6, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &r);
    FileTransaction t(record);
    t.replace(u"\\data\\a.bat"_qs, "A2 is longer\r\n");
    const Result res = t.commit();
    EXPECT_FALSE(res.ok);
    EXPECT_TRUE(res.error.contains(u"檔案太大"_qs)) << res.error.toStdString();
    FileTransaction u(record);
    u.appendRecords(u"\\data\\m.bat"_qs, "M2\r\n");
    EXPECT_FALSE(u.commit().ok);
    EXPECT_FALSE(appendRecords(u"\\data\\m.bat"_qs, "M2\r\n"));
    setrlimit(RLIMIT_FSIZE, &old);
  }
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(FileTransactionTest, RecoveryDropsAnUncommittedActionAndItsTemporaries) {
  writeOld();
  const auto before = snapshot();
  ASSERT_TRUE(replaceFile(u"\\data\\a.bat.tmp~"_qs, "half"));
  ASSERT_TRUE(replaceFile(u"\\other\\b.bat.tmp~"_qs, "B2"));
  ASSERT_TRUE(replaceFile(u"\\data\\ABC.txt"_qs, "x"));
  // A record cut short was never committed.
  ASSERT_TRUE(replaceFile(record, "SHOP-COMMIT 1\nR\tdata/a.bat\ta.bat.1.tmp~\t4\n"));
  const RecoveryResult r =
      recoverFileTransaction(record, {{u"\\data"_qs, {u"ABC.txt"_qs}}, {u"\\other"_qs, {}}});
  EXPECT_TRUE(r.result.ok);
  EXPECT_EQ(r.what, Recovery::Discarded);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(FileTransactionTest, AnAppendDoneAgainIsNotDoubledAndLaterLinesStay) {
  writeOld();
  FileTransaction t(record);
  t.appendRecords(u"\\data\\m.bat"_qs, "M2\r\n");
  // Killed right after the append: the record is still there.
  setStepHook([](const char* s) {
    if (std::string(s) == "append") throw 1;
  });
  try {
    t.commit();
  } catch (int) {
  }
  setStepHook(nullptr);
  const QByteArray rec = readAll(record);
  ASSERT_FALSE(rec.isEmpty());
  ASSERT_TRUE(appendRecords(u"\\data\\m.bat"_qs, "M3\r\n"));  // a later line
  ASSERT_TRUE(replaceFile(record, rec));                      // the same record found again
  EXPECT_EQ(recover().what, Recovery::Completed);
  EXPECT_EQ(readAll(u"\\data\\m.bat"_qs), QByteArray("M1\r\nM2\r\nM3\r\n"));
}

// Another program writes the file an action appends to between the moment
// the append is planned and the one it is made (after the commit point):
// what it wrote stays, and the action's records go after it, on a line of
// their own; a stop right after the commit point, or in the middle of the
// append, is completed by the recovery without losing or doubling a line.
TEST_F(FileTransactionTest, AnAppendGoesAfterWhatAnotherProgramWroteMeanwhile) {
  const QString m = u"\\data\\m.bat"_qs;
  struct Case {
    const char* name;
    std::function<void()> other;  // what another program does at the commit point
    QByteArray want;
  };
  const Case cases[] = {
      {"a record appended", [&] { ASSERT_TRUE(appendRecords(m, "X9\r\n")); }, "M1\r\nX9\r\nM2\r\n"},
      {"a line without its line end", [&] { ASSERT_TRUE(appendFile(m, "X9")); }, "M1\r\nX9\r\nM2\r\n"},
      {"a line made one byte longer", [&] { ASSERT_TRUE(replaceFile(m, "M10\r\n")); }, "M10\r\nM2\r\n"},
      {"the file written anew, shorter", [&] { ASSERT_TRUE(replaceFile(m, "")); }, "M2\r\n"},
      // Another program's save whose last line, without its line end,
      // begins like the records: its own, never cut.
      {"a save whose last line begins like the records", [&] { ASSERT_TRUE(replaceFile(m, "M1\r\nM2")); },
       "M1\r\nM2\r\nM2\r\n"},
      {"a save of a record of the same content", [&] { ASSERT_TRUE(replaceFile(m, "M1\r\nM2\r\n")); },
       "M1\r\nM2\r\nM2\r\n"},
      {"nothing", [] {}, "M1\r\nM2\r\n"},
  };
  enum class Stop { None, AtCommitPoint, MidAppend };
  for (const Case& c : cases)
    for (Stop stop : {Stop::None, Stop::AtCommitPoint, Stop::MidAppend}) {
      // (A file written anew shorter, then a stop in the middle of the
      // append, leaves the part nowhere the recovery can tell apart.)
      if (stop == Stop::MidAppend && (std::string(c.name) == "the file written anew, shorter" ||
                                      std::string(c.name).starts_with("a save"))) {
        continue;
      }
      SCOPED_TRACE(std::string(c.name) + " / stop " + std::to_string(int(stop)));
      ASSERT_TRUE(replaceFile(m, "M1\r\n"));
      FileTransaction t(record);
      t.appendRecords(m, "M2\r\nM3\r\n");
      setStepHook([&](const char* s) {
        if (std::string(s) != "committed") return;
        c.other();
        if (stop == Stop::AtCommitPoint) throw 1;
        if (stop == Stop::MidAppend) {
          // The first line and a byte of the second reached the file, then
          // the process ended.
          ASSERT_TRUE(appendFile(m, readAll(m).endsWith('\n') ? "M2\r\nM" : "\r\nM2\r\nM"));
          throw 1;
        }
      });
      bool stopped = false;
      try {
        t.commit();
      } catch (int) {
        stopped = true;
      }
      setStepHook(nullptr);
      EXPECT_EQ(stopped, stop != Stop::None);
      EXPECT_EQ(recover().what, stop == Stop::None ? Recovery::Nothing : Recovery::Completed);
      EXPECT_EQ(readAll(m), c.want + "M3\r\n");
      EXPECT_EQ(recover().what, Recovery::Nothing);
      EXPECT_EQ(readAll(m), c.want + "M3\r\n");
    }
}

// Another program writes the file at the very moment an append writes to it
// (a plain one, or an action's after its commit point): the records go
// where the file ends then, on a line of their own, and nothing the other
// program wrote is written over. A file removed then gets the records of an
// action (past its commit point it cannot be refused) in a file made again;
// a plain append is refused as changed, and leaves no file.
TEST_F(FileTransactionTest, AnAppendGoesWhereTheFileEndsAtTheMomentOfItsWrite) {
  const QString m = u"\\data\\m.bat"_qs;
  const QString full = path(m);
  auto writeRaw = [&](const QString& name, const QByteArray& bytes, QIODevice::OpenMode mode) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | mode));
    f.write(bytes);
  };
  struct Case {
    const char* name;
    std::function<void()> other;
    QByteArray want;  // empty: the file removed
  };
  const Case cases[] = {
      {"a record appended", [&] { writeRaw(full, "X9\r\n", QIODevice::Append); }, "M1\r\nX9\r\nM2\r\n"},
      {"a line without its line end", [&] { writeRaw(full, "X9", QIODevice::Append); }, "M1\r\nX9\r\nM2\r\n"},
      {"a record lengthened, the file put in place anew",
       [&] {
         writeRaw(full + u".new"_qs, "M10\r\n", QIODevice::Truncate);
         ASSERT_EQ(::rename(QFile::encodeName(full + u".new"_qs).constData(), QFile::encodeName(full).constData()), 0);
       },
       "M10\r\nM2\r\n"},
      {"the file written over in place, shorter", [&] { writeRaw(full, "M\r\n", QIODevice::Truncate); },
       "M\r\nM2\r\n"},
      {"the file removed", [&] { ASSERT_TRUE(QFile::remove(full)); }, ""},
      {"nothing", [] {}, "M1\r\nM2\r\n"},
  };
  for (const Case& c : cases)
    for (const bool action : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (action ? ", an action's append" : ", a plain append"));
      ASSERT_TRUE(replaceFile(m, "M1\r\n"));
      // The write of the records: for an action, the first write of the
      // file after its commit point.
      bool armed = !action, done = false;
      setStepHook([&](const char* s) { armed = armed || std::string(s) == "committed"; });
      setWriteFaultHook([&](const QString& p) {
        if (p == full && armed && !done) {
          done = true;
          c.other();
        }
        return 0;
      });
      Result r;
      if (action) {
        FileTransaction t(record);
        t.appendRecords(m, "M2\r\n");
        r = t.commit();
      } else {
        r = appendRecords(m, "M2\r\n");
      }
      setStepHook(nullptr);
      setWriteFaultHook(nullptr);
      EXPECT_TRUE(done);
      if (c.want.isEmpty() && !action) {
        EXPECT_EQ(r.refusal, Result::Refusal::Changed);
        EXPECT_FALSE(fileExists(m));
        continue;
      }
      EXPECT_TRUE(r) << r.error.toStdString();
      EXPECT_EQ(readAll(m), c.want.isEmpty() ? QByteArray("M2\r\n") : c.want);
      EXPECT_EQ(recover().what, Recovery::Nothing);
    }
}

// A write that fails (a full disk), before any byte of it or after a part
// of the record, with another program appending its record in that moment:
// what the append wrote is taken out whole, and every byte of the other
// program's stays. A file that ends in an end-of-file mark takes the
// records by a rewrite of the whole, which fails leaving it as it was (the
// other program's record after the mark included). An action's append is
// done by the next start.
TEST_F(FileTransactionTest, AFailedAppendTakesBackOnlyItsOwnBytes) {
  const QString m = u"\\data\\m.bat"_qs;
  const QString full = path(m);
  enum class Kind { Plain, AsRead, Action };
  struct Case {
    QByteArray old;
    bool other;       // another program appends its record in that moment
    bool part;        // the disk took two bytes of the record first
    QByteArray want;  // the file after the failure
    QByteArray completed;  // and after the next start, for an action
  };
  const Case cases[] = {
      {"M1\r\n", true, false, "M1\r\nX9\r\n", "M1\r\nX9\r\nM2\r\n"},
      {"M1\r\n", true, true, "M1\r\nX9\r\n", "M1\r\nX9\r\nM2\r\n"},
      {"M1\r\n", false, true, "M1\r\n", "M1\r\nM2\r\n"},
      {"M1\r\n\x1a", true, false, "M1\r\n\x1aX9\r\n", "M1\r\n\x1aX9\r\nM2\r\n"},
      {"M1\r\n", false, false, "M1\r\n", "M1\r\nM2\r\n"},
      {"M1\r\n\x1a", false, false, "M1\r\n\x1a", "M1\r\nM2\r\n"},
  };
  rlimit unlimited{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  for (const Kind kind : {Kind::Plain, Kind::AsRead, Kind::Action})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(int(kind)) + " " + c.old.toHex().toStdString() + (c.other ? " other" : "") +
                   (c.part ? " part" : ""));
      ASSERT_TRUE(replaceFile(m, c.old));
      bool armed = kind != Kind::Action, done = false, limited = false;
      setStepHook([&](const char* s) { armed = armed || std::string(s) == "committed"; });
      // (The file or the temporary file a rewrite of it writes.)
      setWriteFaultHook([&](const QString& p) {
        if ((p != full && !p.startsWith(full + u'.')) || !armed || done) return 0;
        if (c.part && !limited) {
          // The next write stops after two bytes.
          limited = true;
          rlimit two = unlimited;
          two.rlim_cur = rlim_t(QFileInfo(full).size() + 2);
          EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &two), 0);
          return 0;
        }
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
        done = true;
        if (c.other) {
          QFile f(full);
          EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
          f.write("X9\r\n");
        }
        return ENOSPC;
      });
      Result r;
      if (kind == Kind::Action) {
        FileTransaction t(record);
        t.appendRecords(m, "M2\r\n");
        r = t.commit();
      } else if (kind == Kind::AsRead) {
        r = appendRecords(m, "M2\r\n", readFile(m).stamp);
      } else {
        r = appendRecords(m, "M2\r\n");
      }
      setStepHook(nullptr);
      setWriteFaultHook(nullptr);
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
      EXPECT_TRUE(done);
      EXPECT_FALSE(r);
      EXPECT_EQ(r.refusal, Result::Refusal::None);
      EXPECT_EQ(readAll(m).toHex().toStdString(), c.want.toHex().toStdString());
      EXPECT_EQ(recover().what, kind == Kind::Action ? Recovery::Completed : Recovery::Nothing);
      if (kind == Kind::Action) {
        EXPECT_EQ(readAll(m).toHex().toStdString(), c.completed.toHex().toStdString());
      }
      EXPECT_TRUE(listFolder(u"\\data"_qs, u"*.tmp~"_qs).isEmpty());
    }
}

// An append that names the file it was worked out for is made only to that
// file, in one step with the look at it.
TEST_F(FilesTest, AnAppendForAFileAsReadGoesOnlyOnThatFile) {
  const QString s = u"s.bat"_qs;
  ASSERT_TRUE(replaceFile(s, "\"a\",1\r\n"));
  FileStamp read;
  ASSERT_TRUE(fileStamp(s, &read));
  ASSERT_TRUE(appendRecords(s, "\"b\",2\r\n", read));
  EXPECT_EQ(readAll(s), QByteArray("\"a\",1\r\n\"b\",2\r\n"));
  // The stamp is now the appended file's: the old one is refused.
  Result r = appendRecords(s, "\"c\",3\r\n", read);
  EXPECT_EQ(r.refusal, Result::Refusal::Changed);
  EXPECT_EQ(readAll(s), QByteArray("\"a\",1\r\n\"b\",2\r\n"));
  // Gone since: refused, and not made again.
  ASSERT_TRUE(fileStamp(s, &read));
  ASSERT_TRUE(deleteFile(s));
  EXPECT_EQ(appendRecords(s, "\"c\",3\r\n", read).refusal, Result::Refusal::Changed);
  EXPECT_FALSE(fileExists(s));
  // None was there when read: made, unless another program made it since.
  EXPECT_TRUE(appendRecords(s, "\"c\",3\r\n", FileStamp::absent()));
  EXPECT_EQ(appendRecords(s, "\"d\",4\r\n", FileStamp::absent()).refusal, Result::Refusal::Changed);
  EXPECT_EQ(readAll(s), QByteArray("\"c\",3\r\n"));
}

// A program folder given relative to the working folder (as tools and tests
// give it): a committed action is completed by the next start's recovery,
// and the paths the program gives name the same files when given again.
TEST_F(FileTransactionTest, ACommittedActionIsCompletedUnderARelativeFolder) {
  // Run from the folder above it (and back where it was afterwards).
  struct WorkingFolder {
    const QString before = QDir::currentPath();
    ~WorkingFolder() { QDir::setCurrent(before); }
  } working;
  const QFileInfo folder(dir.path());
  ASSERT_TRUE(QDir::setCurrent(folder.absolutePath()));
  setProgramFolder(folder.fileName());
  const QString full = path(u"\\data\\a.bat"_qs);
  EXPECT_EQ(full.toStdString(), (QDir::currentPath() + u'/' + folder.fileName() + u"/data/a.bat"_qs).toStdString());
  EXPECT_EQ(path(full).toStdString(), full.toStdString());
  writeOld();
  FileTransaction done(record);
  stage(done);
  ASSERT_TRUE(done.commit());
  const auto after = snapshot();
  writeOld();
  deleteFile(u"\\data\\new.bat"_qs);
  // Killed at the commit point: only the record says what is to be done.
  setStepHook([](const char* s) {
    if (std::string(s) == "committed") throw 1;
  });
  FileTransaction t(record);
  stage(t);
  EXPECT_THROW(t.commit(), int);
  setStepHook(nullptr);
  EXPECT_EQ(recover().what, Recovery::Completed);
  EXPECT_EQ(snapshot(), after);
}

// A file that ends in an end-of-file mark (0x1A): the records go where the
// mark stood, so that a reader, which stops at the mark, finds them; the
// file is written anew for it, so that no mark is cut from under another
// program's record.
TEST_F(FilesTest, AppendedRecordsGoBeforeATrailingEndOfFileMark) {
  struct Case {
    QByteArray old, want;
  } cases[] = {
      {"\"a\",1\r\n\x1a", "\"a\",1\r\n\"b\",2\r\n"},
      {"\"a\",1\r\n\x1a\x1a\r\n", "\"a\",1\r\n\"b\",2\r\n"},
      {"\"a\",1\x1a", "\"a\",1\r\n\"b\",2\r\n"},
      {"\x1a", "\"b\",2\r\n"},
      {"\"a\",1\r\n", "\"a\",1\r\n\"b\",2\r\n"},
      // Tails longer than the block the end is read in: the mark first in
      // the last block, just before it, or blocks before the end, with and
      // without the line end in front of it.
      {"\"a\",1\x1a" + QByteArray(4095, ' '), "\"a\",1\r\n\"b\",2\r\n"},
      {"\"a\",1\r\n\x1a" + QByteArray(4095, ' '), "\"a\",1\r\n\"b\",2\r\n"},
      {"\"a\",1\x1a" + QByteArray(4096, '\n'), "\"a\",1\r\n\"b\",2\r\n"},
      {"\"a\",1\x1a" + QByteArray(4094, '\t'), "\"a\",1\r\n\"b\",2\r\n"},
      {"\"a\",1\x1a" + QByteArray(9000, ' ') + "\x1a", "\"a\",1\r\n\"b\",2\r\n"},
      {"\"a\",1\r\n" + QByteArray(5000, '\x1a'), "\"a\",1\r\n\"b\",2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.old.left(16).toHex().toStdString() + " (" + std::to_string(c.old.size()) + " bytes)");
    ASSERT_TRUE(replaceFile(u"s.bat"_qs, c.old));
    ASSERT_TRUE(appendRecords(u"s.bat"_qs, "\"b\",2\r\n"));
    EXPECT_EQ(readAll(u"s.bat"_qs), c.want);
    ASSERT_TRUE(replaceFile(u"s.bat"_qs, c.old));
    FileTransaction t(u"commit.jnl"_qs);
    t.appendRecords(u"s.bat"_qs, "\"b\",2\r\n");
    ASSERT_TRUE(t.commit());
    EXPECT_EQ(readAll(u"s.bat"_qs), c.want);
  }
  // The file is written anew with the records, never cut at its mark:
  // another program that appends its record in that moment keeps it, and
  // the records go after it.
  const QString full = path(u"s.bat"_qs);
  for (const bool action : {false, true}) {
    SCOPED_TRACE(action ? "an action's append" : "a plain append");
    ASSERT_TRUE(replaceFile(u"s.bat"_qs, "\"a\",1\r\n\x1a"));
    bool once = false;
    setWriteFaultHook([&](const QString& p) {
      if (!once && p.startsWith(full + u'.')) {
        once = true;
        QFile f(full);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write("\"x\",9\r\n");
      }
      return 0;
    });
    if (action) {
      FileTransaction t(u"commit.jnl"_qs);
      t.appendRecords(u"s.bat"_qs, "\"b\",2\r\n");
      EXPECT_TRUE(t.commit());
    } else {
      EXPECT_TRUE(appendRecords(u"s.bat"_qs, "\"b\",2\r\n"));
    }
    setWriteFaultHook(nullptr);
    EXPECT_TRUE(once);
    EXPECT_EQ(readAll(u"s.bat"_qs), QByteArray("\"a\",1\r\n\x1a\"x\",9\r\n\"b\",2\r\n"));
  }
}

// A record whose removal did not reach the disk comes back after a power
// cut, beside the temporary files of a later action that was stopped: its
// work is found done, and the later action's files are not taken for its.
TEST_F(FileTransactionTest, ARecordThatCameBackNeverTakesALaterActionsFiles) {
  writeOld();
  QByteArray first;
  setStepHook([&](const char* s) {
    if (std::string(s) == "committed") first = readAll(record);
  });
  FileTransaction t(record);
  stage(t);
  ASSERT_TRUE(t.commit());
  const auto after = snapshot();
  ASSERT_FALSE(first.isEmpty());
  setStepHook([](const char* s) {
    if (std::string(s) == "record written") throw 1;
  });
  FileTransaction later(record);
  later.replace(u"\\data\\a.bat"_qs, "A3\r\n");
  later.replace(u"\\other\\b.bat"_qs, "B3\r\n");
  EXPECT_THROW(later.commit(), int);
  setStepHook(nullptr);
  ASSERT_TRUE(replaceFile(record, first));
  EXPECT_EQ(recover().what, Recovery::Completed);
  EXPECT_EQ(snapshot(), after);
}

// A backup taken with the action: the kept file holds what its source held
// before the action, whatever the action does to the source, and a later
// change in place of either file never shows in the other.
TEST_F(FileTransactionTest, AKeptCopyHoldsTheSourceAsItStoodBeforeTheAction) {
  const QString bak = u"\\data\\bak.bat"_qs, a = u"\\data\\a.bat"_qs, m = u"\\data\\m.bat"_qs;
  struct Case {
    const char* name;
    std::function<void(FileTransaction&)> stage;
    QByteArray bak, a, m;
  } cases[] = {
      {"source replaced", [&](FileTransaction& t) { t.keepCopy(bak, a); t.replace(a, "A2\r\n"); }, "A1\r\n", "A2\r\n",
       "M1\r\n"},
      {"replaced first", [&](FileTransaction& t) { t.replace(a, "A2\r\n"); t.keepCopy(bak, a); }, "A1\r\n", "A2\r\n",
       "M1\r\n"},
      {"source appended to",
       [&](FileTransaction& t) { t.keepCopy(bak, m); t.appendRecords(m, "M2\r\n"); }, "M1\r\n", "A1\r\n",
       "M1\r\nM2\r\n"},
      {"source left alone", [&](FileTransaction& t) { t.keepCopy(bak, m); }, "M1\r\n", "A1\r\n", "M1\r\n"},
      {"records added to the copy",
       [&](FileTransaction& t) { t.keepCopy(bak, a); t.appendRecords(bak, "X\r\n"); }, "A1\r\nX\r\n", "A1\r\n",
       "M1\r\n"},
      {"source missing: the old copy stays",
       [&](FileTransaction& t) { t.keepCopy(bak, u"\\data\\none.bat"_qs); t.replace(a, "A2\r\n"); }, "OLD\r\n",
       "A2\r\n", "M1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeOld();
    ASSERT_TRUE(replaceFile(bak, "OLD\r\n"));
    FileTransaction t(record);
    c.stage(t);
    ASSERT_TRUE(t.commit());
    EXPECT_EQ(readAll(bak), c.bak);
    EXPECT_EQ(readAll(a), c.a);
    EXPECT_EQ(readAll(m), c.m);
    ASSERT_TRUE(appendRecords(a, "A9\r\n"));
    ASSERT_TRUE(appendRecords(m, "M9\r\n"));
    EXPECT_EQ(readAll(bak), c.bak) << "a later append to the source shows in the copy";
    ASSERT_TRUE(appendRecords(bak, "B9\r\n"));
    EXPECT_EQ(readAll(a), c.a + "A9\r\n") << "an append to the copy shows in the source";
    EXPECT_EQ(readAll(m), c.m + "M9\r\n");
    EXPECT_EQ(recover().what, Recovery::Nothing);
  }
}

// Stopped after any step, a backup taken with a replace is old with the old
// file or new with the new one.
TEST_F(FileTransactionTest, AKillWhileKeepingACopyLeavesBothOldOrBothNew) {
  const QString bak = u"\\data\\bak.bat"_qs, a = u"\\data\\a.bat"_qs;
  auto stage = [&](FileTransaction& t) {
    t.keepCopy(bak, a);
    t.replace(a, "A2\r\n");
  };
  int steps = 0;
  setStepHook([&](const char*) { ++steps; });
  writeOld();
  ASSERT_TRUE(replaceFile(bak, "OLD\r\n"));
  FileTransaction count(record);
  stage(count);
  ASSERT_TRUE(count.commit());
  setStepHook(nullptr);
  ASSERT_GE(steps, 6);  // 2 temporaries, record, commit, 2 renames, removal
  for (int k = 1; k <= steps; ++k) {
    SCOPED_TRACE(k);
    writeOld();
    ASSERT_TRUE(replaceFile(bak, "OLD\r\n"));
    int n = 0;
    setStepHook([&](const char*) {
      if (++n == k) throw k;
    });
    FileTransaction t(record);
    stage(t);
    EXPECT_THROW(t.commit(), int);
    setStepHook(nullptr);
    EXPECT_TRUE(recover().result.ok);
    const QByteArray now = readAll(bak) + '|' + readAll(a);
    EXPECT_TRUE(now == "OLD\r\n|A1\r\n" || now == "A1\r\n|A2\r\n") << now.toStdString();
    EXPECT_EQ(listFolder(u"\\data"_qs, u"*.tmp~"_qs), QStringList());
  }
}

// A file that is there but cannot be read: every way a read fails is told
// apart from a missing file, and until it reads again no write touches it.
class UnreadableFileTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    forgetFailedReads();
    ASSERT_TRUE(makeFolder(u"\\d"_qs));
    content = QByteArray(10000, 'x') + "\r\n";
    ASSERT_TRUE(replaceFile(file, content));
  }
  void TearDown() override {
    setReadFaultHook(nullptr);
    forgetFailedReads();
  }
  // Makes reads of `file` fail as `fault` says.
  void failReads(ReadFault fault) {
    const QString full = path(file);
    setReadFaultHook([full, fault](const QString& p) { return p == full ? fault : ReadFault{}; });
  }
  const QString file = u"\\d\\f.bat"_qs;
  QByteArray content;
};

TEST_F(UnreadableFileTest, EveryFailedReadIsUnreadableWithItsReason) {
  struct Case {
    const char* name;
    ReadFault fault;
    int error;
    const char* reason;
  } cases[] = {
      {"no permission at the open", {EACCES, -1, -1}, EACCES, "沒有讀取這個檔案的權限"},
      {"I/O error at the open", {EIO, -1, -1}, EIO, "磁碟讀取錯誤"},
      {"I/O error after 4 KiB", {0, 4096, -1}, EIO, "磁碟讀取錯誤"},
      {"a read cut short", {0, -1, 4096}, EIO, "檔案沒有完整讀出"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    failReads(c.fault);
    const FileRead r = readFile(file);
    EXPECT_TRUE(r.unreadable());
    EXPECT_TRUE(r.bytes.isEmpty()) << "no part of the file is handed out as the file";
    EXPECT_EQ(r.error, c.error);
    EXPECT_TRUE(r.reason.startsWith(QString::fromUtf8(c.reason))) << r.reason.toStdString();
    EXPECT_FALSE(fileHolds(file, content)) << "a failing disk holds nothing known";
    QString reason;
    EXPECT_TRUE(readFailed(file, &reason));
    EXPECT_EQ(reason, r.reason);
    setReadFaultHook(nullptr);
    const FileRead again = readFile(file);
    EXPECT_TRUE(again.read());
    EXPECT_EQ(again.bytes, content);
    EXPECT_FALSE(readFailed(file));
  }
  const FileRead missing = readFile(u"\\d\\none.bat"_qs);
  EXPECT_TRUE(missing.absent());
  EXPECT_FALSE(readFailed(u"\\d\\none.bat"_qs));
  const FileRead none = readFile(u"\\nofolder\\none.bat"_qs);
  EXPECT_TRUE(none.absent());
  ASSERT_TRUE(replaceFile(u"\\d\\empty.bat"_qs, QByteArray()));
  const FileRead empty = readFile(u"\\d\\empty.bat"_qs);
  EXPECT_TRUE(empty.read());
  EXPECT_TRUE(empty.bytes.isEmpty());
}

TEST_F(UnreadableFileTest, NoWriteTouchesAFileThatCouldNotBeRead) {
  ASSERT_TRUE(replaceFile(u"\\d\\g.bat"_qs, "g\r\n"));
  // An action that writes another file first, then does `steps`.
  const auto action = [](std::function<void(FileTransaction&)> steps) {
    return [steps] {
      FileTransaction t(u"\\d\\commit.jnl"_qs);
      t.replace(u"\\d\\g.bat"_qs, "G\r\n");
      steps(t);
      return t.commit();
    };
  };
  struct Write {
    const char* name;
    std::function<Result()> write;
  } writes[] = {
      {"replace", [&] { return replaceFile(file, "new\r\n"); }},
      {"replace through a temporary name", [&] { return replaceFile(file, "new\r\n", u"ABC.txt"_qs); }},
      {"append", [&] { return appendFile(file, "more"); }},
      {"append records", [&] { return appendRecords(file, "more\r\n"); }},
      {"delete", [&] { return deleteFile(file); }},
      {"rename away", [&] { return renameFile(file, u"\\d\\h.bat"_qs); }},
      {"rename over it", [&] { return renameFile(u"\\d\\g.bat"_qs, file); }},
      {"copy over it", [&] { return copyFile(u"\\d\\g.bat"_qs, file); }},
      {"an action replacing it", action([&](FileTransaction& t) { t.replace(file, "new\r\n"); })},
      {"an action appending to it", action([&](FileTransaction& t) { t.appendRecords(file, "more\r\n"); })},
      {"an action keeping a copy of it", action([&](FileTransaction& t) { t.keepCopy(u"\\d\\bak.bat"_qs, file); })},
      {"an action keeping a copy of it with records after", action([&](FileTransaction& t) {
         t.keepCopy(u"\\d\\bak.bat"_qs, file);
         t.appendRecords(u"\\d\\bak.bat"_qs, "more\r\n");
       })},
  };
  for (const Write& w : writes) {
    SCOPED_TRACE(w.name);
    failReads({EIO, -1, -1});
    ASSERT_TRUE(readFile(file).unreadable());
    const Result r = w.write();
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.error.contains(u"\\d\\f.bat"_qs)) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(u"磁碟讀取錯誤"_qs)) << r.error.toStdString();
    setReadFaultHook(nullptr);
    EXPECT_EQ(readAll(u"\\d\\g.bat"_qs), QByteArray("g\r\n")) << "the action stored nothing";
    EXPECT_FALSE(fileExists(u"\\d\\bak.bat"_qs));
    EXPECT_FALSE(fileExists(u"\\d\\h.bat"_qs));
    EXPECT_EQ(listFolder(u"\\d"_qs), (QStringList{u"f.bat"_qs, u"g.bat"_qs})) << "no temporary left";
    // Read again: the file is the program's to write once more.
    EXPECT_EQ(readAll(file), content);
  }
  EXPECT_TRUE(replaceFile(file, "new\r\n"));
}

// Records for a file that ends in an end-of-file mark go in, past the
// commit point, by a rewrite made from a read of the file: where that read
// fails, the file stays byte for byte and the action stands; the next
// commit, once the file reads, completes it (once).
TEST_F(UnreadableFileTest, ACommittedRewriteForRecordsWaitsForAFileThatCannotBeRead) {
  const QByteArray marked = content + "\x1a";
  const QByteArray record("more\r\n");
  const struct {
    const char* name;
    ReadFault fault;
  } faults[] = {
      {"no permission", {EACCES, -1, -1}},  {"an I/O error at the open", {EIO, -1, -1}},
      {"an I/O error after 4 KiB", {0, 4096, -1}}, {"a read cut short", {0, -1, 4096}},
      {"no memory", {0, -1, -1, true}},
  };
  for (const auto& [name, fault] : faults) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(replaceFile(file, marked));
    ASSERT_TRUE(replaceFile(u"\\d\\g.bat"_qs, "g\r\n"));
    const FileStamp asRead = readFile(file).stamp;
    FileTransaction t(u"\\d\\commit.jnl"_qs);
    t.replace(u"\\d\\g.bat"_qs, "G\r\n");
    t.appendRecords(file, record, asRead);
    failReads(fault);
    bool committed = false;
    const Result r = t.commit(&committed);
    setReadFaultHook(nullptr);
    EXPECT_FALSE(r);
    EXPECT_TRUE(committed) << "the action stands";
    QFile raw(path(file));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), marked) << "byte for byte as it was";
    raw.close();
    // Read again: the next action completes it first.
    FileTransaction next(u"\\d\\commit.jnl"_qs);
    next.replace(u"\\d\\h.bat"_qs, "h\r\n");
    const Result done = next.commit();
    EXPECT_TRUE(done) << done.error.toStdString();
    EXPECT_EQ(readAll(file), content + record);
    EXPECT_EQ(readAll(u"\\d\\g.bat"_qs), QByteArray("G\r\n"));
    EXPECT_FALSE(fileExists(u"\\d\\commit.jnl"_qs));
    deleteFile(u"\\d\\h.bat"_qs);
    forgetFailedReads();
  }
}

TEST_F(UnreadableFileTest, ARecordOfAnActionThatCannotBeReadIsNeitherCompletedNorDropped) {
  const QString record = u"\\d\\commit.jnl"_qs;
  ASSERT_TRUE(replaceFile(record, "whatever a commit record holds"));
  ASSERT_TRUE(replaceFile(u"\\d\\f.bat.x-1-1.tmp~"_qs, "new\r\n"));
  const QString full = path(record);
  setReadFaultHook([full](const QString& p) { return p == full ? ReadFault{EIO, -1, -1} : ReadFault{}; });
  const RecoveryResult r = recoverFileTransaction(record, {{u"\\d"_qs, {}}});
  EXPECT_FALSE(r.result);
  EXPECT_TRUE(r.result.error.contains(u"\\d\\commit.jnl"_qs));
  EXPECT_TRUE(fileExists(record));
  EXPECT_TRUE(fileExists(u"\\d\\f.bat.x-1-1.tmp~"_qs)) << "a temporary that may be committed is kept";
}

// The same with real file rights, as a user they hold back.
TEST_F(UnreadableFileTest, AFileWithoutReadPermissionIsNeverOverwritten) {
  ASSERT_EQ(::chmod(QFile::encodeName(path(file)).constData(), 0200), 0);
  const bool ran = shoptest::以無權限使用者執行({u"\\d"_qs}, [&] {
    const FileRead r = readFile(file);
    EXPECT_TRUE(r.unreadable());
    EXPECT_EQ(r.error, EACCES);
    EXPECT_FALSE(replaceFile(file, "new\r\n"));
    EXPECT_FALSE(appendRecords(file, "more\r\n"));
    EXPECT_FALSE(deleteFile(file));
  });
  ASSERT_EQ(::chmod(QFile::encodeName(path(file)).constData(), 0600), 0);
  if (!ran) GTEST_SKIP() << "cannot run as a user that file rights hold back";
  EXPECT_EQ(readAll(file), content);
}

// A read beside a writer that keeps appending takes the file as it was at
// its open and what was appended up to its first end, and returns: it never
// chases the file. (The writer stops at 256 MiB whatever happens, so that
// the test can never fill a disk.)
TEST_F(FilesTest, AReadOfAFileThatKeepsGrowingReturns) {
  const QString file = u"\\grow.bat"_qs;
  QByteArray start(1 << 20, 'a');
  ASSERT_TRUE(replaceFile(file, start));
  constexpr qint64 kCap = qint64(256) << 20;
  std::atomic<bool> stop{false};
  std::atomic<qint64> written{start.size()};
  std::thread writer([&] {
    QFile f(path(file));
    if (!f.open(QIODevice::Append)) return;
    const QByteArray block(64 * 1024, 'b');
    while (!stop && written < kCap) {
      if (f.write(block) != block.size()) return;
      f.flush();
      written += block.size();
    }
  });
  const FileRead r = readFile(file);
  const qint64 when = written;
  stop = true;
  writer.join();
  ASSERT_TRUE(r.read());
  EXPECT_GE(r.bytes.size(), start.size());
  EXPECT_LT(r.bytes.size(), kCap) << "the read went on while the file grew";
  EXPECT_LE(r.bytes.size(), when + 64 * 1024);
  EXPECT_TRUE(r.bytes.startsWith(start));
  EXPECT_EQ(r.bytes.count('a') + r.bytes.count('b'), r.bytes.size());
}

// No memory for a file, or any error thrown while reading it, is a read
// that failed: remembered, and never a file found empty.
TEST_F(UnreadableFileTest, NoMemoryOrAnErrorThrownIsAFailedRead) {
  const struct {
    const char* name;
    std::function<void()> raise;
    const char* reason;
  } cases[] = {
      {"no memory", [] { throw std::bad_alloc(); }, "記憶體不足"},
      {"an error thrown", [] { throw std::runtime_error("boom"); }, "讀取時發生錯誤"},
  };
  const QString full = path(file);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setReadHook([&](const QString& p) {
      if (p == full) c.raise();
    });
    const FileRead r = readFile(file);
    setReadHook(nullptr);
    EXPECT_TRUE(r.unreadable());
    EXPECT_TRUE(r.bytes.isEmpty());
    EXPECT_TRUE(r.reason.startsWith(QString::fromUtf8(c.reason))) << r.reason.toStdString();
    EXPECT_TRUE(readFailed(file));
    EXPECT_FALSE(replaceFile(file, "new\r\n")) << "a replace naming no read waits for a read";
    EXPECT_EQ(readAll(file), content);
    EXPECT_FALSE(readFailed(file));
  }
}

// A write that needs nothing of a file whose read failed reads it again:
// once the fault is gone the very next write goes through, without any
// other read of the file; while it lasts the write is refused with the
// fresh reason. A replace naming no read waits for a read of the file.
TEST_F(UnreadableFileTest, AWriteReadsAgainAFileWhoseReadFailed) {
  ASSERT_TRUE(replaceFile(u"\\d\\g.bat"_qs, "g\r\n"));
  FileStamp asRead;
  const struct {
    const char* name;
    std::function<Result()> write;
    QByteArray after;  // the file's content after the write
  } writes[] = {
      {"append", [&] { return appendFile(file, "more"); }, content + "more"},
      {"append records", [&] { return appendRecords(file, "more\r\n"); }, content + "more\r\n"},
      {"an action appending to it",
       [&] {
         FileTransaction t(u"\\d\\commit.jnl"_qs);
         t.appendRecords(file, "more\r\n");
         return t.commit();
       },
       content + "more\r\n"},
      {"an action keeping a copy of it",
       [&] {
         FileTransaction t(u"\\d\\commit.jnl"_qs);
         t.keepCopy(u"\\d\\bak.bat"_qs, file);
         return t.commit();
       },
       content},
      {"copy over it", [&] { return copyFile(u"\\d\\g.bat"_qs, file); }, "g\r\n"},
      {"a replace made from the read before", [&] { return replaceFile(file, "new\r\n", QString(), &asRead); },
       "new\r\n"},
      {"an action replacing it as read before",
       [&] {
         FileTransaction t(u"\\d\\commit.jnl"_qs);
         t.replace(file, "new\r\n", asRead);
         return t.commit();
       },
       "new\r\n"},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.name);
    ASSERT_TRUE(replaceFile(file, content));
    asRead = readFile(file).stamp;
    failReads({EACCES, -1, -1});
    ASSERT_TRUE(readFile(file).unreadable());
    failReads({EIO, -1, -1});
    const Result refused = w.write();
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.refusal, Result::Refusal::Unreadable);
    EXPECT_EQ(refused.reason, u"磁碟讀取錯誤"_qs) << "the fresh reason";
    EXPECT_EQ(refused.file, file);
    setReadFaultHook(nullptr);
    const Result mended = w.write();
    EXPECT_TRUE(mended) << mended.error.toStdString();
    EXPECT_EQ(readAll(file), w.after);
    deleteFile(u"\\d\\bak.bat"_qs);
  }
  ASSERT_TRUE(replaceFile(file, content));
  failReads({EIO, -1, -1});
  ASSERT_TRUE(readFile(file).unreadable());
  setReadFaultHook(nullptr);
  const Result r = replaceFile(file, "new\r\n");
  EXPECT_EQ(r.refusal, Result::Refusal::Unreadable);
  EXPECT_EQ(readAll(file), content);
  EXPECT_TRUE(replaceFile(file, "new\r\n"));
}

// A content made from a read goes only over the file as it was read: one
// that another program wrote since, or whose rights changed, is left as it
// is, and the write says so; an action writes none of its files then.
TEST_F(UnreadableFileTest, AReplaceMadeFromAReadGoesOnlyOverThatFile) {
  ASSERT_TRUE(replaceFile(u"\\d\\g.bat"_qs, "g\r\n"));
  const auto writeBehind = [&](const QByteArray& bytes) {
    QFile f(path(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  };
  const struct {
    const char* name;
    std::function<void()> change;
  } changes[] = {
      {"rewritten in place", [&] { writeBehind(QByteArray(content.size(), 'y')); }},
      {"replaced", [&] { ASSERT_TRUE(replaceFile(file, "other\r\n")); }},
      {"appended to", [&] { ASSERT_TRUE(appendFile(file, "z")); }},
      {"its rights changed", [&] { ASSERT_EQ(::chmod(QFile::encodeName(path(file)).constData(), 0640), 0); }},
      {"deleted", [&] { ASSERT_TRUE(deleteFile(file)); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(replaceFile(file, content));
    const FileRead read = readFile(file);
    c.change();
    const QByteArray before = readAll(file);
    const Result r = replaceFile(file, "new\r\n", QString(), &read.stamp);
    EXPECT_EQ(r.refusal, Result::Refusal::Changed);
    EXPECT_EQ(r.file, file);
    EXPECT_EQ(readAll(file), before);
    const FileRead again = readFile(file);
    FileTransaction t(u"\\d\\commit.jnl"_qs);
    t.replace(u"\\d\\g.bat"_qs, "G\r\n");
    t.replace(file, "new\r\n", read.stamp);
    EXPECT_EQ(t.commit().refusal, Result::Refusal::Changed);
    EXPECT_EQ(readAll(u"\\d\\g.bat"_qs), QByteArray("g\r\n")) << "the action stored nothing";
    EXPECT_TRUE(replaceFile(file, "new\r\n", QString(), &again.stamp)) << "made from the fresh read";
    EXPECT_EQ(readAll(file), QByteArray("new\r\n"));
  }
  // A file that was not there when read: made when still not there.
  const FileRead notThere = readFile(u"\\d\\new.bat"_qs);
  ASSERT_TRUE(notThere.absent());
  EXPECT_EQ(notThere.stamp, FileStamp::absent());
  EXPECT_TRUE(replaceFile(u"\\d\\new.bat"_qs, "n\r\n", QString(), &notThere.stamp));
  EXPECT_EQ(replaceFile(u"\\d\\new.bat"_qs, "m\r\n", QString(), &notThere.stamp).refusal, Result::Refusal::Changed);
  EXPECT_EQ(readAll(u"\\d\\new.bat"_qs), QByteArray("n\r\n"));
}

// A content made from a read that failed part way names no read of the
// file: once the file reads again it is still refused, in a replace and in
// an action, as long as the file is there; the read that found the file
// whole before is still that file.
TEST_F(UnreadableFileTest, AReadThatFailedHasNoStampAndAWriteHandedItIsRefused) {
  const FileStamp whole = readFile(file).stamp;
  ASSERT_TRUE(whole.known);
  const struct {
    const char* name;
    ReadFault fault;
  } cases[] = {
      {"an I/O error after 4 KiB", {0, 4096, -1}},
      {"a read cut short after 4 KiB", {0, -1, 4096}},
      {"an I/O error at the open", {EIO, -1, -1}},
      {"no memory for the file", {0, -1, -1, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    failReads(c.fault);
    const FileRead failed = readFile(file);
    ASSERT_TRUE(failed.unreadable());
    EXPECT_FALSE(failed.stamp.known) << "a read that failed has no stamp";
    EXPECT_FALSE(failed.stamp == whole);
    // Still failing: refused as a file that cannot be read.
    EXPECT_EQ(replaceFile(file, "new\r\n", QString(), &failed.stamp).refusal, Result::Refusal::Unreadable);
    // Mended: the content was still made from no read of the file.
    setReadFaultHook(nullptr);
    EXPECT_EQ(replaceFile(file, "new\r\n", QString(), &failed.stamp).refusal, Result::Refusal::Changed);
    ASSERT_TRUE(readFile(file).read());
    FileTransaction t(u"\\d\\commit.jnl"_qs);
    t.replace(file, "new\r\n", failed.stamp);
    EXPECT_EQ(t.commit().refusal, Result::Refusal::Changed);
    EXPECT_EQ(readAll(file), content);
    EXPECT_FALSE(fileExists(u"\\d\\commit.jnl"_qs));
  }
  EXPECT_TRUE(replaceFile(file, "new\r\n", QString(), &whole)) << "the whole read before is still the file";
  EXPECT_EQ(readAll(file), QByteArray("new\r\n"));
  // A content that names no whole read goes where nothing is there.
  const FileStamp none;
  EXPECT_TRUE(replaceFile(u"\\d\\made.bat"_qs, "m\r\n", QString(), &none));
}

// Something at a data file's name that is not a regular file (a folder, a
// pipe whose writer never stops, a device that never ends) is there but
// cannot be read: every look says so, no read waits on it or reads it
// without end, and nothing writes it.
TEST_F(FilesTest, SomethingThatIsNotARegularFileAtAFilesNameCannotBeRead) {
  ASSERT_TRUE(makeFolder(u"\\d"_qs));
  const QString name = u"\\d\\f.bat"_qs;
  const struct {
    const char* kind;
    std::function<bool(const QString& full)> make;
  } kinds[] = {
      {"a folder", [](const QString& full) { return QDir().mkdir(full); }},
      {"a pipe whose writer never stops", [](const QString& full) { return shoptest::不停寫入的管道(full); }},
      {"a device that never ends",
       [](const QString& full) { return ::symlink("/dev/zero", QFile::encodeName(full).constData()) == 0; }},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    shoptest::限時執行(30, [&] {
      ASSERT_TRUE(k.make(path(name)));
      EXPECT_TRUE(fileExists(name));
      const FileRead r = readFile(name);
      EXPECT_TRUE(r.unreadable());
      EXPECT_TRUE(r.reason.contains(u"不是一般檔案"_qs)) << r.reason.toStdString();
      EXPECT_FALSE(r.stamp.known);
      EXPECT_TRUE(readFailed(name));
      FileStamp s = FileStamp::absent();
      EXPECT_FALSE(fileStamp(name, &s));
      EXPECT_FALSE(s.known);
      EXPECT_FALSE(fileHolds(name, QByteArray()));
      for (const FileStamp* readAs : {static_cast<const FileStamp*>(nullptr), &r.stamp}) {
        EXPECT_EQ(replaceFile(name, "new\r\n", QString(), readAs).refusal, Result::Refusal::Unreadable);
        FileTransaction t(u"\\d\\commit.jnl"_qs);
        t.replace(name, "new\r\n", readAs ? std::optional<FileStamp>(*readAs) : std::nullopt);
        EXPECT_EQ(t.commit().refusal, Result::Refusal::Unreadable);
      }
      forgetFailedReads();
      EXPECT_EQ(appendRecords(name, "more\r\n").refusal, Result::Refusal::Unreadable);
      forgetFailedReads();
      FileTransaction t(u"\\d\\commit.jnl"_qs);
      t.appendRecords(name, "more\r\n");
      EXPECT_EQ(t.commit().refusal, Result::Refusal::Unreadable);
      EXPECT_TRUE(fileExists(name));
      EXPECT_FALSE(fileExists(u"\\d\\commit.jnl"_qs));
    });
    QFile::remove(path(name));
    QDir().rmdir(path(name));
    forgetFailedReads();
  }
}

// An action left by a failure after its commit point is completed before a
// later action's files are checked: a content made from a read before the
// completion is refused as changed, and the completed file stays.
TEST_F(FileTransactionTest, AStandingRecordIsCompletedBeforeTheFilesAreChecked) {
  writeOld();
  const FileStamp before = readFile(u"\\data\\a.bat"_qs).stamp;
  {
    struct Killed {};
    setStepHook([](const char* step) {
      if (std::string(step) == "committed") throw Killed{};
    });
    FileTransaction t(record);
    stage(t);
    EXPECT_THROW(t.commit(), Killed);
    setStepHook(nullptr);
  }
  ASSERT_TRUE(fileExists(record));
  FileTransaction t(record);
  t.replace(u"\\data\\a.bat"_qs, "A3\r\n", before);
  EXPECT_EQ(t.commit().refusal, Result::Refusal::Changed);
  EXPECT_FALSE(fileExists(record));
  EXPECT_EQ(readAll(u"\\data\\a.bat"_qs), QByteArray("A2\r\n"));
  EXPECT_EQ(readAll(u"\\data\\m.bat"_qs), QByteArray("M1\r\nM2\r\n"));
}

// A backup kept by a second name of the file the action replaces (which
// changes the file's change time) is no change of the file as read.
TEST_F(FileTransactionTest, AKeptCopyOfAFileReplacedAsReadGoesThrough) {
  writeOld();
  const FileStamp asRead = readFile(u"\\data\\a.bat"_qs).stamp;
  FileTransaction t(record);
  t.keepCopy(u"\\data\\a_bak.bat"_qs, u"\\data\\a.bat"_qs);
  t.replace(u"\\data\\a.bat"_qs, "A2\r\n", asRead);
  ASSERT_TRUE(t.commit());
  EXPECT_EQ(readAll(u"\\data\\a.bat"_qs), QByteArray("A2\r\n"));
  EXPECT_EQ(readAll(u"\\data\\a_bak.bat"_qs), QByteArray("A1\r\n"));
}

// A file changed while an action writes its new contents (between the
// check of its stamp and the commit point) is left as it is: the action
// is refused, nothing stored.
TEST_F(FileTransactionTest, AFileChangedWhileTheActionIsWrittenIsNotReplaced) {
  writeOld();
  const FileStamp asRead = readFile(u"\\data\\a.bat"_qs).stamp;
  bool changed = false;
  setStepHook([&](const char* step) {
    if (changed || std::string(step) != "record written") return;
    changed = true;
    QFile f(path(u"\\data\\a.bat"_qs));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("X\r\n");
  });
  FileTransaction t(record);
  t.replace(u"\\data\\a.bat"_qs, "A2\r\n", asRead);
  t.appendRecords(u"\\data\\m.bat"_qs, "M2\r\n");
  EXPECT_EQ(t.commit().refusal, Result::Refusal::Changed);
  setStepHook(nullptr);
  EXPECT_TRUE(changed);
  EXPECT_EQ(readAll(u"\\data\\a.bat"_qs), QByteArray("A1\r\nX\r\n"));
  EXPECT_EQ(readAll(u"\\data\\m.bat"_qs), QByteArray("M1\r\n"));
  EXPECT_FALSE(fileExists(record));
  EXPECT_EQ(QDir(path(u"\\data"_qs)).entryList(QDir::Files), (QStringList{u"a.bat"_qs, u"m.bat"_qs}));
}

// A folder that can be listed but not entered hides no file: what lies in
// it is there but cannot be read, never missing.
// Its list tells which names are there: a name it does not list is not
// there. The read names the folder; a file in a folder below it, which
// cannot be listed, is not known to be there.
TEST_F(UnreadableFileTest, AFolderThatCannotBeEnteredHidesNoFile) {
  ASSERT_TRUE(makeFolder(u"\\d\\e"_qs));
  ASSERT_TRUE(replaceFile(u"\\d\\e\\g.bat"_qs, "g\r\n"));
  const QByteArray folder = QFile::encodeName(path(u"\\d"_qs));
  ASSERT_EQ(::chmod(folder.constData(), 0744), 0);
  const bool ran = shoptest::以無權限使用者執行({}, [&] {
    EXPECT_TRUE(fileExists(file));
    EXPECT_TRUE(folderExists(u"\\d"_qs));
    const FileRead r = readFile(file);
    EXPECT_TRUE(r.unreadable());
    EXPECT_EQ(r.error, EACCES);
    EXPECT_EQ(r.folder, u"\\d"_qs);
    EXPECT_TRUE(r.fileKnown);
    EXPECT_EQ(r.reason, u"沒有進入資料夾 \\d 的權限"_qs);
    EXPECT_FALSE(deleteFile(file));
    EXPECT_FALSE(appendRecords(file, "more\r\n"));
    // Not in the folder's list: not there, in every look.
    const QString none = u"\\d\\none.bat"_qs;
    EXPECT_FALSE(fileExists(none));
    EXPECT_TRUE(readFile(none).absent());
    FileStamp s;
    EXPECT_FALSE(fileStamp(none, &s));
    EXPECT_EQ(s, FileStamp::absent());
    EXPECT_FALSE(readFailed(none));
    // Below it: whether the file is there is not known.
    const FileRead below = readFile(u"\\d\\e\\g.bat"_qs);
    EXPECT_TRUE(below.unreadable());
    EXPECT_EQ(below.folder, u"\\d"_qs);
    EXPECT_FALSE(below.fileKnown);
    EXPECT_TRUE(fileExists(u"\\d\\e\\none.bat"_qs));
  });
  ASSERT_EQ(::chmod(folder.constData(), 0755), 0);
  if (!ran) GTEST_SKIP() << "cannot run as a user that file rights hold back";
  EXPECT_EQ(readAll(file), content);
}
