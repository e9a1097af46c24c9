#pragma once
// Records of the data files, built from their fields by name for tests and
// tools to write files with: each builder returns one line (CR LF at its end)
// in the file's own layout, quoted fields and bare ones where the writers put
// them. Written out here, not by the program's writers, so that a test of a
// writer compares against an independent text. Fields left out of a record's
// initializer are empty (or the default the record names).
#include <QString>
#include <QStringList>
#include <array>

namespace shoptest {

// A goods item of 出售設定.bat: 30 quoted fields, the last 15 the keys of the
// linked stock products.
struct 商品欄 {
  QString 條碼編號{}, 物品類別{}, 商品名稱{}, 規格名稱{}, 出售成本{}, 定價{}, 會員價{}, 優惠價{}, 稅金{}, 多件數{},
      多件價{}, 賣出數量{}, 出售期限{}, 備註{}, 圖檔名稱{};
  QStringList 材料鍵{};  // up to 15; the others are written empty
};
QString 商品行(const 商品欄& f);

// A stock lot of 庫存商品.bat: 15 quoted fields, then the layout mark bare.
struct 庫存欄 {
  QString 條碼編號{}, 物品類別{}, 商品名稱{}, 規格名稱{}, 進貨日期{}, 進貨價{}, 庫存數量{}, 不足提示量{}, 生產日期{},
      保質期{}, 過期提醒{}, 進貨廠商{}, 備註{}, 商品代號{}, 備用{};
  QString 格式碼 = QStringLiteral("42");
};
QString 庫存行(const 庫存欄& f);

// A line of a month sales file: the cost, the amount and the quantity (#5 to
// #7) and the layout mark bare, the others quoted. The checkout writes mark
// 43; a rewrite of the file leaves 50 and #8, #9 empty.
struct 出售欄 {
  QString 條碼編號{}, 物品類別{}, 商品名稱{}, 規格名稱{}, 進貨價{}, 出售金額{}, 數量{}, 圖檔名稱{}, 備用{}, 出售日期{},
      月結客戶名稱{}, 結帳狀況{}, 會員鍵{}, 交易序號{};
  QString 格式碼 = QStringLiteral("43");
};
QString 出售行(const 出售欄& f);

// The record of 設定資料.bat: the 19 settings entries, two empty spares and
// the layout mark, all quoted.
QString 設定行(const std::array<QString, 19>& 設定值, const QString& 格式碼 = QStringLiteral("47"));

// A member of 會員客戶.bat: 11 quoted fields.
struct 會員欄 {
  QString 會員卡號{}, 登記日期{}, 消費金額{}, 會員姓名{}, 電話{}, 生日{}, 地址{}, 已兌點數{}, 備用1{}, 備用2{}, 備註{};
};
QString 會員行(const 會員欄& f);

// A label of a print arrangement (列印記錄.zip), 17 fields. The defaults are
// a label of delivery-note arrangement 7 on dot-matrix paper 2800 twips
// long, its table at (955, 300) with lines and a total row, text size 12.
struct 列印欄 {
  QString 排列編號 = QStringLiteral("7"), 字型 = QStringLiteral("標楷體"), 字體大小 = QStringLiteral("14"),
          字體樣式 = QStringLiteral("000"), 紙張大小 = QStringLiteral("點針"),
          列印方向 = QStringLiteral("2800"), 文字顏色 = QStringLiteral("0"), 標籤文字{},
          標籤上 = QStringLiteral("0"), 標籤左 = QStringLiteral("0"), 表格上 = QStringLiteral("955"),
          表格左 = QStringLiteral("300"), 標題距離 = QStringLiteral("0"), 上下距離 = QStringLiteral("0"),
          左右距離 = QStringLiteral("0"), 表格選項 = QStringLiteral("001"), 文字大小 = QStringLiteral("12");
  // The row of the shared print-arrangement table (field k+1 in column k).
  std::array<QString, 17> 欄位() const;
};
// The line as the arrangement writer writes it: #1, #3, #6, #9 to #15 and #17
// bare, the others quoted.
QString 列印行(const 列印欄& f);

}  // namespace shoptest
