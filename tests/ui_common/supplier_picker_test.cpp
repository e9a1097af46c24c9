// The supplier picker when the address book is there but cannot be read:
// the names of the last reading stay listed (none before a first one), the
// book is told with its name and reason (never as a book without names),
// and a later reading that succeeds lists the book as it is.
#include "ui_common/supplier_picker.h"

#include <gtest/gtest.h>

#include "data_store/address_book.h"
#include "platform/core/files.h"
#include "support/data_files.h"
#include "support/harness.h"
#include "support/read_faults.h"

namespace {

namespace ds = data_store;

class 挑選視窗 : public platform::Form {
 public:
  挑選視窗() {
    Width = 6000;
    Height = 6000;
    廠商框.Move(0, 0, 3000, 4000);
    廠商清單.Move(0, 400, 2520, 3000);
    廠商選擇.建立選項(廠商框, 9);
  }
  platform::PictureBox 廠商框{this, "廠商框"};
  platform::ControlArray<platform::OptionButton> 挑選廠商{&廠商框, "挑選廠商"};
  platform::ListBox 廠商清單{&廠商框, "廠商清單"};
  platform::Label 歷史寬度{&廠商框, "歷史寬度"};
  ui_common::廠商選單 廠商選擇{挑選廠商, 廠商清單, 歷史寬度};

  QStringList 清單() const {
    QStringList l;
    for (int i = 0; i < 廠商清單.listCount(); ++i) l << 廠商清單.List(i);
    return l;
  }
};

QString 通訊行(const QString& 分類, const QString& 公司) {
  return u"\"%1\",\"\",\"王\",\"\",\"\",\"\",\"\",\"\",\"\",\"%2\",\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"%3\"\r\n"_qs
      .arg(分類, 公司, QString(60, u'註'));
}

TEST(廠商選單, ABookThatCannotBeReadIsToldAndTheNamesReadBeforeStay) {
  shoptest::TestEnv env;
  platform::makeFolder(u"\\會員資料"_qs);
  挑選視窗 w;
  shoptest::show(w);
  shoptest::讀取故障 故障;
  QString 書;
  for (int i = 0; i < 40; ++i) 書 += 通訊行(i % 2 ? u"客戶"_qs : u"廠商"_qs, u"公司%1"_qs.arg(i, 2, 10, QChar(u'0')));
  shoptest::寫入(ds::通訊簿檔, 書);
  ASSERT_GT(platform::fileSize(ds::通訊簿檔), 4096);
  for (const shoptest::讀取故障例& 例 : shoptest::k讀取故障例) {
    SCOPED_TRACE(例.名);
    // Before any reading: nothing listed, not even the hint of a book
    // without names.
    挑選視窗 新;
    故障.設定({ds::通訊簿檔}, 例.故障);
    env.boxes.clear();
    const ds::通訊簿名單& 空 = 新.廠商選擇.填入(true);
    ASSERT_TRUE(空.讀取.unreadable());
    EXPECT_TRUE(新.清單().isEmpty());
    ui_common::廠商選單::報告損壞(空);
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_TRUE(shoptest::無法讀取訊息(env.boxes[0].text, {ds::通訊簿檔})) << env.boxes[0].text.toStdString();
    故障.解除();

    // Read once; then the names stay while the book cannot be read, for
    // either kind, and it is told.
    ASSERT_FALSE(w.廠商選擇.填入(false).讀取.unreadable());
    const QStringList 廠商們 = w.清單();
    ASSERT_EQ(廠商們.size(), 20);
    故障.設定({ds::通訊簿檔}, 例.故障);
    env.boxes.clear();
    ui_common::廠商選單::報告損壞(w.廠商選擇.填入(false));
    EXPECT_EQ(w.清單(), 廠商們);
    w.挑選廠商(1).Value = true;
    ui_common::廠商選單::報告損壞(w.廠商選擇.填入(false));
    EXPECT_EQ(w.清單().size(), 20) << "the other kind of the book read before";
    EXPECT_TRUE(w.清單().at(0).startsWith(u"公司01"_qs));
    ASSERT_EQ(env.boxes.size(), 2u);
    for (const shoptest::ShownBox& b : env.boxes) EXPECT_TRUE(shoptest::無法讀取訊息(b.text, {ds::通訊簿檔}));
    故障.解除();
    w.挑選廠商(0).Value = true;

    // Read again as it is now.
    shoptest::寫入(ds::通訊簿檔, 書 + 通訊行(u"廠商"_qs, u"新公司"_qs));
    const ds::通訊簿名單& 好 = w.廠商選擇.填入(false);
    EXPECT_FALSE(好.讀取.unreadable());
    EXPECT_EQ(w.清單().size(), 21);
    shoptest::寫入(ds::通訊簿檔, 書);
  }
}

}  // namespace
