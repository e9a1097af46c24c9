#pragma once
// The files of the windows beside the till at capacity, written in the
// program folder of the 啟動 in place as the program's own writers write
// them: the members, the customers on account with their settlement files,
// the repair orders. The bench of each window and the till's day share them.
#include <QByteArray>
#include <QString>
#include <vector>

#include "data_store/data_store.h"
#include "data_store/members.h"
#include "data_store/monthly_customers.h"
#include "data_store/repair_orders.h"
#include "generator.h"
#include "platform/core/files.h"
#include "platform/core/records.h"

namespace bench {

// 32,500 members, the first (王小明) the one every fourth line of the
// generator's month files names, and a points programme of 100 per point
// (the member list shows its three points columns); the member file's bytes.
inline QByteArray 產生會員() {
  namespace ds = data_store;
  platform::RecordWriter w;
  for (int i = 0; i < ds::會員容量; ++i) {
    w.text(QStringLiteral("M%1").arg(i + 1));
    w.text(i ? QStringLiteral("2024年1月%1日").arg(i % 28 + 1) : QStringLiteral("2023年5月1日"));
    w.text(QString::number(1200 + i)).text(i ? QStringLiteral("會員%1").arg(i) : QStringLiteral("王小明"));
    w.text(QStringLiteral("09%1").arg(12000000 + i)).text(QStringLiteral("1990年5月1日"));
    w.text(QStringLiteral("台北市中山路%1號").arg(i % 300)).text(QStringLiteral("3")).number(0).number(0);
    w.text(QStringLiteral("常客")).endRecord();
  }
  QByteArray 檔 = w.take();
  platform::makeFolder(QStringLiteral("\\會員資料"));
  platform::replaceFile(ds::會員客戶檔, 檔);
  std::vector<ds::積分優惠列> 列(ds::積分優惠列數);
  列[0] = {QStringLiteral("10"), QStringLiteral("打折優惠"), QStringLiteral("9"), QString(), QString()};
  platform::replaceFile(ds::積分優惠檔, ds::積分優惠改寫(列, QStringLiteral("100")).內容);
  return 檔;
}

// The customers on account: 32,500, the first (長期客戶公司) the one a
// tenth of the generator's month lines name; settlement files of the first
// 1,000 for the data's year and the year before, the first four months
// received.
inline const QString 月結客戶 = QStringLiteral("長期客戶公司");
inline constexpr int 有結算檔客戶數 = 1000;
inline QString 月結客戶名(int i) { return i ? QStringLiteral("月結客戶%1").arg(i, 5, 10, QChar(u'0')) : 月結客戶; }
struct 月結檔案 {
  QByteArray 客戶檔;              // the customer file's bytes
  std::vector<QString> 結算檔名;  // of the 1,000 settlement files
};
// `寫入` false: only the names and the customer file's bytes, the files
// being there.
inline 月結檔案 產生月結資料(bool 寫入) {
  namespace ds = data_store;
  月結檔案 out;
  for (int i = 0; i < 有結算檔客戶數; ++i) out.結算檔名.push_back(ds::客戶結算檔(月結客戶名(i)));
  if (!寫入) {
    out.客戶檔 = platform::readAll(ds::月結客戶檔);
    return out;
  }
  platform::makeFolder(QStringLiteral("\\月結資料"));
  for (int i = 0; i < ds::月結客戶容量; ++i) {
    ds::月結客戶記錄 r;
    r.客戶名稱 = 月結客戶名(i);
    r.電話一 = QStringLiteral("02-%1").arg(20000000 + i);
    r.地址 = QStringLiteral("台北市中山路%1號").arg(i % 300);
    r.備註 = QStringLiteral("月底結帳");
    out.客戶檔 += ds::月結客戶位元組(r);
  }
  platform::replaceFile(ds::月結客戶檔, out.客戶檔);
  for (int i = 0; i < 有結算檔客戶數; ++i) {
    std::vector<ds::結算記錄> 記錄;
    for (int y : {年份 - 1, 年份})
      for (int m = 1; m <= 12; ++m) {
        const bool 收 = y < 年份 || m <= 4;
        記錄.push_back({QStringLiteral("%1年").arg(y), QString::number(m), 收 ? QStringLiteral("1") : QStringLiteral("0"),
                        收 ? QString::number(1000 + i) : QStringLiteral("0"), QString(), QStringLiteral("42")});
      }
    platform::replaceFile(out.結算檔名[size_t(i)], ds::結算檔位元組(記錄));
  }
  return out;
}

// `筆數` repair orders, each in state `狀態` (-1: in repair, repaired and
// collected by turns). At capacity 1,999: 999 loaded, 1,000 beyond them.
inline void 寫入維修檔(int 筆數, int 狀態) {
  namespace ds = data_store;
  std::vector<ds::維修記錄> 表;
  for (int i = 0; i < 筆數; ++i) {
    ds::維修記錄 r;
    r.維修狀態 = QString::number(狀態 >= 0 ? 狀態 : i % 3);
    r.送修人 = QStringLiteral("客戶%1").arg(i);
    r.電話 = QStringLiteral("09%1").arg(10000000 + i);
    r.購買日期 = QStringLiteral("2023年3月%1日").arg(1 + i % 28);
    r.送修商品 = QStringLiteral("手機_品牌%1_黑").arg(i % 50);
    r.商品金額 = QStringLiteral("12800");
    r.故障現象 = QStringLiteral("螢幕破裂無法觸控");
    r.備註 = i % 5 ? QString() : QStringLiteral("附充電器\r\n盒子一個");
    r.登記日期 = QStringLiteral("2024年%1月%2日").arg(1 + i % 12).arg(1 + i % 28);
    r.修好日期 = QStringLiteral("2024年6月%1日").arg(1 + i % 28);
    r.維修費 = QString::number(300 + i % 700);
    r.手續費 = QStringLiteral("50");
    r.修理位置 = QStringLiteral("更換面板");
    表.push_back(std::move(r));
  }
  platform::makeFolder(ds::維修資料夾);
  platform::replaceFile(ds::維修記錄檔, ds::維修記錄內容(表, QByteArray()));
}

}  // namespace bench
