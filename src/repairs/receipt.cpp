// The repair receipt: the page with the shop's headings, the order's data
// and the terms, the headings file, and printing the page as laid out,
// fitted to the printable width of the printer's paper.
#include "platform/core/cp950.h"
#include "platform/core/dates.h"
#include "repairs/repair_window.h"
#include "ui_common/print_fit.h"


using namespace platform;

namespace repairs {

void 維修視窗::列印鈕_MouseUp() {
  const data_store::簽收單格式讀取 讀 = data_store::讀取簽收單格式檔();
  // Headings that cannot be read are told; the page keeps those it shows,
  // which its save never stores over the file's unless typed over.
  簽收單基準 = data_store::簽收單所讀(讀, 顯示簽收單格式());
  if (讀.讀取.unreadable()) data_store::報告無法讀取({讀.讀取});
  if (讀.損壞)
    MsgBox(讀.讀完 ? data_store::讀完損壞說明(QStringLiteral("簽收單格式檔案"), 讀.損壞行, 讀.筆數, data_store::簽收單格式檔)
                   : QStringLiteral("簽收單格式檔案第 %1 行損壞，只讀取到損壞之前的資料：").arg(讀.損壞行) +
                         data_store::簽收單格式檔,
           vbExclamation, QStringLiteral("錯誤提示"));
  if (讀.格式) 填入簽收單格式(*讀.格式);
  格式標籤(6).Caption = QStringLiteral("姓名 : ") + 送修人.text();
  格式標籤(7).Caption = QStringLiteral("電話 : ") + 電話.text();
  格式標籤(8).Caption = QStringLiteral("商品金額 : ") + 商品金額.text();
  格式標籤(9).Caption = QStringLiteral("送修商品 : ") + 送修商品.text();
  格式標籤(11).Caption = QStringLiteral("購買日期 : ") + 購買日期.text();
  格式標籤(12).Caption = QStringLiteral("維修日期 : ") + dateText(today());
  格式標籤(13).Caption = QStringLiteral("故障現象 : ") + 故障現象.text();
  列印備註.Text = 備註.text();
  列印紙張.ZOrder(0);
  列印紙張.Visible = true;
  列印鈕鈕.復原();
}

void 維修視窗::格式標籤_Click(int Index) {
  修改區.Tag = QString::number(Index);
  修改區.Text = 格式標籤(Index).caption();
}

void 維修視窗::修改區_Change() {
  const QString t = 修改區.tag();
  if (t.isEmpty()) return;
  const int i = t.toInt();
  if (i == 99 || i < 0 || i > 14) return;
  格式標籤(i).Caption = 修改區.text();
}

data_store::簽收單格式 維修視窗::顯示簽收單格式() {
  data_store::簽收單格式 f;
  for (int i = 0; i < 5; ++i) f.標題[static_cast<size_t>(i)] = 格式標籤(i).caption();
  f.規定說明 = 規定說明.text();
  return f;
}

void 維修視窗::填入簽收單格式(const data_store::簽收單格式& 格式) {
  for (int i = 0; i < 5; ++i) 格式標籤(i).Caption = 格式.標題[static_cast<size_t>(i)];
  規定說明.Text = 格式.規定說明;
}

void 維修視窗::儲存標籤_Click() {
  const data_store::存檔結果 r = data_store::儲存簽收單格式(簽收單基準, 顯示簽收單格式());
  if (r != data_store::存檔結果::已儲存 && r != data_store::存檔結果::衝突) return;
  // Stored, or changed elsewhere where the user typed: the page shows the
  // file as it now is (for a change to make again, the save stays on).
  if (r == data_store::存檔結果::已儲存) {
    修改區.Tag = "99";
    修改區.Text = QString();
  }
  if (!簽收單基準.記錄.empty()) 填入簽收單格式(簽收單基準.記錄.back());
  儲存標籤.Enabled = r != data_store::存檔結果::已儲存;
}

void 維修視窗::列印簽收單_Click() {
  BusyPointer 忙碌;
  Printer.FontName = QStringLiteral("細明體");
  Printer.FontSize = 14;
  Printer.Copies = 1;
  Printer.Orientation = 1;
  // The receipt as the paper picture lays it out (12000 twips wide from the
  // page's origin), fitted to the printable area of the printer's paper.
  std::vector<PrintOp> 內容;
  const auto 字 = [&](const Control& c, int x, int y, const QString& s) {
    FontSetting f;
    f.name = c.fontName();
    f.size = c.fontSize();
    f.italic = c.fontItalic();
    PrintOp op;
    op.kind = PrintOp::Kind::Text;
    op.x1 = x;
    op.y1 = y;
    op.text = s;
    op.font = f;
    內容.push_back(op);
  };
  const auto 圖 = [&](PrintOp::Kind k, int x1, int y1, int x2, int y2, int 寬) {
    PrintOp op;
    op.kind = k;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.width = 寬;
    內容.push_back(op);
  };
  for (int i = 0; i <= 14; ++i) {
    const Label& l = 格式標籤(i);
    字(l, l.left(), l.top(), l.caption());
  }
  for (const TextBox* t : {&列印備註, &規定說明}) {
    const QStringList 行 = t->text().split(QStringLiteral("\r\n"));
    for (int k = 0; k < 行.size(); ++k) 字(*t, t->left(), t->top() + 240 * k, 行[k]);
  }
  圖(PrintOp::Kind::Box, 框架.left(), 框架.top(), 框架.left() + 框架.width(), 框架.top() + 框架.height(), 2);
  for (int i = 0; i <= 10; ++i) {
    const platform::Line& l = 框線(i);
    圖(PrintOp::Kind::Line, l.X1, l.Y1, l.X2, l.Y2, i > 8 ? 2 : 1);
  }
  const PageGeometry 紙 = Printer.printableArea();
  ui_common::縮入可印範圍(內容, 紙.width, 紙.height);
  // Drawn in order, each run of one line width at that width.
  for (size_t i = 0; i < 內容.size();) {
    size_t j = i;
    while (j < 內容.size() && 內容[j].width == 內容[i].width) ++j;
    Printer.DrawWidth = 內容[i].width;
    Printer.Draw(std::vector<PrintOp>(內容.begin() + static_cast<std::ptrdiff_t>(i),
                                      內容.begin() + static_cast<std::ptrdiff_t>(j)));
    i = j;
  }
  if (Result r = Printer.EndDoc(); !r)
    MsgBox(QStringLiteral("簽收單無法列印：") + r.error, vbCritical, QStringLiteral("錯誤提示"));
}

}  // namespace repairs
