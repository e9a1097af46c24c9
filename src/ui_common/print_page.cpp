/*
 * Collects rows into pages of recorded printer operations, replays those pages on the printer, and
 * supplies the paper sizes, copies field and button pictures of a print window. Rows pass through
 * 放列, which picks the page and keeps its scale in 比 beside 頁; 縮入頁寬 has to follow the last row,
 * because it applies the scales gathered by then. 印出 sends the chosen pages in order and ends the
 * document.
 */
#include "ui_common/print_page.h"

#include <QPainter>
#include <algorithm>
#include <map>
#include <type_traits>

#include "platform/core/services.h"
#include "platform/core/values.h"
#include "ui_common/font_setting.h"
#include "ui_common/print_fit.h"

namespace ui_common {

using platform::PrintOp;

void 列印頁::線(int x1, int y1, int x2, int y2, platform::Color c) {
  內容.push_back(PrintOp{PrintOp::Kind::Line, x1, y1, x2, y2, QString(), platform::FontSetting(), c});
}

分頁排列::分頁排列(int 高, int 寬) : 頁高(高), 頁寬(寬), 比{1} { 頁.emplace_back(); }

int 分頁排列::放列(int 高, int 列號, int 右) {
  // The scale the page takes with this row on it, and the height its rows
  // may fill at that scale.
  const double 列比 = 可印比例(右, 0, 頁寬, 0);
  double 本頁比 = std::min(比.back(), 列比);
  // A row too tall for an empty page is placed there anyway, otherwise it would open page after
  // page. A gap made by 下移 does not count as content.
  if (本頁有內容_ && 可用長度(頁高, 本頁比) < Y + 高) {
    頁.emplace_back();
    比.push_back(1);
    Y = 0;
    本頁有內容_ = false;
    // The new page starts from this row's own scale, not from the one wider rows forced on the
    // page before.
    本頁比 = 列比;
  }
  比.back() = 本頁比;
  if (!本頁有內容_ && 列號 >= 0) 頁.back().首列 = 列號;
  const int y = Y;
  Y += 高;
  本頁有內容_ = true;
  return y;
}

void 分頁排列::縮入頁寬() {
  for (size_t k = 0; k < 頁.size(); ++k) 比[k] = 縮放內容(頁[k].內容, 比[k], 頁寬, 頁高);
}

namespace {

// The printer draws a page's operations as 繪出 replays them, all at once
// (a long document with the wait pointer, also where its window laid the
// pages out without one).
template <class Pages>
platform::Result 印出(Pages&& 頁, int 頁碼) {
  platform::BusyPointer 忙碌;
  platform::PrinterObject& P = platform::Printer;
  const int n = static_cast<int>(頁.size());
  // With 4 pages, 頁碼 0 runs 0 to 3 and 頁碼 3 runs 2 to 2; 頁碼 9 gives 8 to 3, so nothing is drawn.
  const int 起 = 頁碼 > 0 ? 頁碼 - 1 : 0;
  const int 迄 = 頁碼 > 0 ? std::min(頁碼 - 1, n - 1) : n - 1;
  for (int k = 起; k <= 迄; ++k) {
    if (k > 起) P.NewPage();
    // A failed printer stops the loop, but EndDoc still runs and supplies the result.
    if (!P.status()) break;
    if constexpr (std::is_const_v<std::remove_reference_t<Pages>>)
      P.Draw(頁[static_cast<size_t>(k)].內容);
    else
      P.Draw(std::move(頁[static_cast<size_t>(k)].內容));
  }
  return P.EndDoc();
}

}  // namespace

platform::Result 列印頁面(const std::vector<列印頁>& 頁, int 頁碼) { return 印出(頁, 頁碼); }
// The named parameter is an lvalue here, so 印出 tells the overloads apart by constness; this one
// lets it move the operations out.
platform::Result 列印頁面(std::vector<列印頁>&& 頁, int 頁碼) { return 印出(頁, 頁碼); }

std::pair<int, int> 紙張尺寸(int 紙張, bool 橫向) {
  static const std::pair<int, int> 直[] = {{12000, 16700}, {8350, 12000}, {10300, 14650}};
  const auto p = 直[std::clamp(紙張, 0, 2)];
  return 橫向 ? std::pair{p.second, p.first} : p;
}

// An overrun of 160 twips gives 180 / 360 = 0.5, which rounds to the even 0; 500 gives 1 and 700
// gives 2.
int 捲動最大值(int 超出) { return 超出 < 1 ? 0 : static_cast<int>(platform::roundEven((超出 + 20) / 360.0)); }

std::pair<int, int> 限制錨點(int 左, int 頂, int 寬, int 高, int 紙寬, int 紙高) {
  頂 = std::max(頂, 30);
  左 = std::max(左, 30);
  // The far edges are applied last and win over the 30 twip minimum: a table 8000 high at 500 on
  // paper 8350 high moves up to 290.
  if (高 + 頂 > 紙高 - 60) 頂 = 紙高 - 60 - 高;
  if (寬 + 左 > 紙寬 - 30) 左 = 紙寬 - 30 - 寬;
  return {左, 頂};
}

void 排紙張選項(platform::PictureBox& 框, platform::ControlArray<platform::OptionButton>& 紙張, int 左) {
  using platform::Color;
  框.BorderStyle = 0;
  框.BackColor = Color(0x00C0C0C0);
  const char* 紙[] = {"A4", "A5", "B5"};
  for (int i = 0; i <= 2; ++i) {
    platform::OptionButton& o = 紙張.add(i);
    o.Move(左, 240 * i, 735, 240);
    o.Caption = QString::fromUtf8(紙[i]);
    o.Font = 字型規格(12, true);
    o.ForeColor = Color(0x00FF0000);
    o.BackColor = Color(0x00C0C0C0);
  }
  紙張(0).Value = true;
}

void 連接份數(platform::TextBox& 份數, platform::ControlArray<platform::CommandButton>& 鈕) {
  // The box is captured by reference and must outlive the buttons. No upper limit holds here; 列印份數
  // checks it before printing.
  鈕.onClick = [&份數](int i) {
    const double v = platform::Val(份數.text());
    if (i == 0)
      份數.Text = platform::numberText(v + 1);
    else if (v > 1)
      份數.Text = platform::numberText(v - 1);
  };
  份數.onKeyPress = [](int& k) {
    if (k == 8 || k == 9 || k == 13 || k == 27 || (k >= '0' && k <= '9')) return;
    k = 0;
  };
}

std::optional<int> 列印份數(const QString& 份數) {
  const double v = platform::Val(份數);
  if (!platform::isNumeric(份數) || !(v >= 1 && v <= 999)) {
    platform::MsgBox(QStringLiteral("列印份數必須是 1 到 999 份_無法列印"), platform::vbExclamation,
                     QStringLiteral("問題提示"));
    return std::nullopt;
  }
  // The range was checked before rounding, so the result stays within 1 to 999; 2.5 becomes 2.
  return static_cast<int>(platform::roundEven(v));
}

platform::Picture 列印頁鈕圖(const QString& 字, 外觀 a) {
  // The page's buttons are set again at every page turn and print: each
  // look of each button is drawn once.
  static std::map<std::pair<QString, int>, platform::Picture> 已畫;
  const auto 鍵 = std::make_pair(字, static_cast<int>(a));
  if (const auto it = 已畫.find(鍵); it != 已畫.end()) return it->second;
  QImage img = 新圖(73, 25);
  {
    // The inner scope ends the painter before the image is made into a picture.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    畫鈕面(p, QRectF(0.5, 0.5, 72, 24), QColor(90, 140, 210), a, 5);
    p.setPen(符號色(a));
    p.setFont(點字型(9.75, true));
    p.drawText(QRectF(0, 0, 73, 25).translated(按下位移(a)), Qt::AlignCenter, 字);
  }
  return 已畫.emplace(鍵, platform::Picture(img, 字)).first->second;
}

}  // namespace ui_common
