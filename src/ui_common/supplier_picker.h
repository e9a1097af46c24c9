#pragma once
// 廠商選單: the supplier picker of the windows that book goods by supplier: a
// pop-up with three kind options (廠商, 客戶, 服務業) and the list of the
// address book's companies of the chosen kind, read whole from the address
// book each time it opens. The window keeps the panel, places it and reacts
// to a pick; what differs between windows is a parameter: whether the names
// are listed sorted or in file order, as often as they occur.
//
//   platform::PictureBox 廠商框{this, "廠商框"};
//   platform::ControlArray<platform::OptionButton> 挑選廠商{&廠商框, "挑選廠商"};
//   platform::ListBox 廠商清單{&廠商框, "廠商清單"};
//   platform::Label 歷史寬度{&廠商框, "歷史寬度"};
//   ui_common::廠商選單 廠商選擇{挑選廠商, 廠商清單, 歷史寬度};
//   ...
//   const auto& 書 = 廠商選擇.填入(false);  // then place and show 廠商框
//   廠商選擇.加寬(廠商框);
//   廠商選擇.報告損壞(書);
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "data_store/address_book.h"
#include "platform/windows/controls.h"

namespace ui_common {

class 廠商選單 {
 public:
  廠商選單(platform::ControlArray<platform::OptionButton>& 挑選廠商, platform::ListBox& 廠商清單,
           platform::Label& 寬度);
  廠商選單(const 廠商選單&) = delete;
  廠商選單& operator=(const 廠商選單&) = delete;

  // The three kind options inside 框 at their design places (the first
  // chosen), in the options' font and on the panel's colour.
  void 建立選項(platform::PictureBox& 框, double 字體大小);

  // The caption of the chosen kind (options tried in order), "" when none.
  QString 種類() const;
  // Empties the list and fills it with the companies of the chosen kind
  // (sorted, or in file order as often as they occur), measuring the widest
  // name into the width label's Tag. An address book without a company of
  // that kind gives the two hint lines; no address book leaves the list
  // empty. Returns what was read (a damaged book: the records before the
  // damage, listed), kept until the next filling: each entry's kind and
  // name. The book is read whole each time; bytes the same as the last
  // time's are not decoded again. A book that is there but cannot be read
  // lists the names of the last reading (none before one) and is returned
  // with its read Unreadable.
  const data_store::通訊簿名單& 填入(bool 排序);
  // The list and the panel widened for the widest name (past the design
  // width 2520); they never narrow again.
  void 加寬(platform::PictureBox& 框);
  // An address book that could not be read told with its file and the
  // system's reason; a damaged one with its file and line.
  static void 報告損壞(const data_store::通訊簿名單& 書);
  // The two hint lines, which a pick ignores.
  static bool 是提示行(const QString& 行);

  platform::ControlArray<platform::OptionButton>& 挑選廠商;
  platform::ListBox& 廠商清單;
  platform::Label& 寬度;

 private:
  // The last book read, and the names listed from it for one kind and
  // order with the widest one's width.
  QByteArray 上次內容_;
  data_store::通訊簿名單 書_;
  QString 名單種類_;
  bool 名單排序_ = false;
  std::shared_ptr<const QStringList> 名單_;
  int 名單寬_ = 0;
};

}  // namespace ui_common
