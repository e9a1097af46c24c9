// The stock links of a good: the stock pick list with its category filter,
// the fifteen link rows filled by a double click and freed by their ╳, the
// count and cost with the proposed name boxes, and the multi-buy row that
// follows the list price's label.
#include "data_store/goods_stock.h"
#include "data_store/store.h"
#include "goods_catalogue/catalogue_window.h"
#include "goods_catalogue/logic.h"
#include "ui_common/aligned_list.h"

using namespace platform;
using namespace goods_catalogue;
namespace ds = data_store;

namespace {
const QString k全部種類 = QStringLiteral("● 全部種類 ●");
constexpr Color k叉暗 = RGB(128, 0, 0);
constexpr Color k叉亮 = RGB(255, 0, 0);
const QString k開 = QStringLiteral("開");

// The expiry reminder is on when its text reads as the number 1.
bool 過期提醒開(const QString& v) { return Val(v) == 1; }

}  // namespace

void 出售設定::建立連結列() {
  // Header bar and stripes.
  Shape& 頭 = 建立底紋.add(0);
  頭.Move(0, 60, 4665, 270);
  頭.FillStyle = 0;
  頭.FillColor = RGB(64, 64, 96);
  頭.BorderColor = RGB(64, 64, 96);
  // The stripes are 570 apart, two link rows of 285, so they lie under every second row: with the
  // 60 added, 360 is row 0, 930 is row 2 and 4350 is row 14.
  const int 紋上[] = {300, 870, 1440, 2010, 2580, 3150, 3720, 4290};
  for (int i = 0; i < 8; ++i) {
    Shape& s = 建立底紋.add(i + 1);
    s.Move(0, 紋上[i] + 60, 4665, 285);
    s.FillStyle = 0;
    s.FillColor = RGB(200, 236, 210);
    s.BorderStyle = 0;
  }
  struct 題 {
    int x;
    const char* 字;
  };
  int n = 30;
  for (const 題& t : {題{840, "出 售 庫 存 材 料"}, 題{3120, "進貨價"}, 題{3930, "庫存量"}}) {
    Label& l = 標籤.add(n++);
    l.Move(t.x, 90);
    l.AutoSize = true;
    l.BackStyle = 0;
    l.ForeColor = vbWhite;
    l.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75, .bold = true};
    l.Caption = QString::fromUtf8(t.字);
  }
  for (int x : {3000, 3840}) {
    Shape& s = 建立底紋.add(x == 3000 ? 20 : 21);
    s.Move(x, 330, 15, 4290);
    s.FillStyle = 0;
    s.FillColor = RGB(160, 160, 160);
    s.BorderStyle = 0;
  }

  for (int k = 0; k < 15; ++k) {
    const int top = 360 + 285 * k;
    Label& x = 移除商品.add(k);
    // One pixel taller than a 9.75-point line of the original face: the
    // Ming face here keeps even pixel sizes (14) for its 2:1 widths.
    x.Move(30, top, 225, 210);
    x.Caption = QStringLiteral("╳");
    x.Font = FontSetting{.name = QStringLiteral("細明體"), .size = 9.75, .bold = true};
    x.ForeColor = k叉暗;
    x.BackStyle = 0;
    x.Visible = false;
    x.MousePointer = vbHandPointer;
    Label& 材 = 庫存材料.add(k);
    材.Move(1605, top);
    材.Alignment = 2;
    材.ForeColor = RGB(192, 0, 0);
    Label& 價 = 庫存進價.add(k);
    價.Move(3690, top);
    價.Alignment = 1;
    價.ForeColor = RGB(0, 0, 192);
    Label& 量 = 庫存量.add(k);
    量.Move(4485, top);
    量.Alignment = 1;
    量.ForeColor = RGB(0, 0, 192);
    // These labels are also the row's storage. The ╳ tag holds the barcode, 庫存材料 the name with the
    // category as tag, 庫存進價 the price with the specification as tag, and 庫存量 the quantity with the
    // lot's key as tag.
    for (Label* l : {&材, &價, &量}) {
      l->AutoSize = true;
      l->BackColor = RGB(192, 255, 192);
      l->Caption = QString();
      l->Tag = "0";
    }
  }
  移除商品.onMouseMove = [this](int i, int, int, int, int) { 移除商品(i).ForeColor = k叉亮; };
  移除商品.onMouseDown = [this](int i, int, int, int, int) { 移除商品(i).ForeColor = k叉暗; };
  移除商品.onMouseUp = [this](int i, int, int, int, int) { 移除連結(i); };
  // Moving over the table itself dims all the crosses, since the hovered one stays bright until
  // then.
  建立表.onMouseMove = [this](int, int, int, int) {
    for (int k = 0; k < 15; ++k) 移除商品(k).ForeColor = k叉暗;
  };
  建立表.onMouseUp = [this](int, int, int, int) { 鍵盤.隱藏(); };

  for (Label* l : {&共計售量, &出售成本}) {
    l->AutoSize = true;
    l->BackStyle = 0;
    l->Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 11.25, .bold = true};
  }
  共計售量.Move(7920, 180);
  共計售量.ForeColor = RGB(0, 0, 255);
  共計售量.Caption = QStringLiteral("共計數量 0");
  出售成本.Move(9360, 180);
  出售成本.ForeColor = RGB(192, 0, 0);
  出售成本.Caption = QStringLiteral("共計成本 0");

  庫存清單.onDblClick = [this] { 庫存清單_DblClick(); };
  庫存清單.onMouseMove = [this](int, int, int, int) {
    設提示(材料旗標 ? QString() : QStringLiteral("(點擊二下) 庫存清單，插入要出售的庫存材料"));
  };
  查詢種類.onClick = [this] { 查詢種類_Click(); };
  // The category can only be chosen from the list.
  查詢種類.onKeyDown = [](int& k, int) { k = 0; };
  查詢種類.onKeyPress = [](int& k) { k = 0; };
  查詢名稱.onClick = [this] { 庫存排列(); };
}

// The prompt text must be set before 庫存排列 runs, because that method reads the box and takes the
// prompt, like the entry for all categories, to mean no filter.
void 出售設定::寫入庫存種類() {
  查詢種類.Clear();
  const QStringList 類別 = goods_catalogue::排序類別(
      ds::庫存商品筆數, [](int i) -> const QString& { return std::as_const(ds::庫存商品表)[i].物品類別; });
  for (const QString& c : 類別) 查詢種類.AddItem(c);
  查詢種類.AddItem(k全部種類, 0);
  查詢種類.Text = QStringLiteral("選擇庫存 種類");
  庫存排列();
}

void 出售設定::庫存排列() {
  鍵盤.隱藏();
  const QString 種類 = 查詢種類.text(), 名稱 = 查詢名稱.text();
  // The name filter works only within a chosen category: with all categories shown, a chosen name
  // is ignored.
  const bool 篩選 = 種類 != k全部種類 && 種類 != QStringLiteral("選擇庫存 種類");
  const bool 篩名稱 = 名稱 != QStringLiteral("選擇庫存 名稱");
  ui_common::自動排列 表({"條碼號", "分類", "名稱", "規格", "進貨日期", "進貨價", "庫存量", "不足提示", "生產日期",
                         "保質期限", "過期提醒", "備註"});
  庫存顯示槽.clear();
  庫存顯示槽.reserve(static_cast<size_t>(ds::庫存商品筆數));
  // Declared outside the loop so that the reference and the views taken from it need no fresh
  // string for each row.
  const QString 無;
  std::array<QStringView, 12> 列;
  for (int i = 0; i < ds::庫存商品筆數; ++i) {
    const ds::庫存批& r = std::as_const(ds::庫存商品表)[i];
    if (篩選 && (r.物品類別 != 種類 || (篩名稱 && r.商品名稱 != 名稱))) continue;
    const QString& 提醒 = 過期提醒開(r.過期提醒) ? k開 : 無;
    const QString* 值[12] = {&r.條碼編號, &r.物品類別, &r.商品名稱, &r.規格名稱, &r.進貨日期, &r.進貨價,
                            &r.庫存數量, &r.不足提示量, &r.生產日期, &r.保質期,  &提醒,       &r.備註};
    for (size_t k = 0; k < 12; ++k) 列[k] = *值[k];
    表.加入(列);
    // Recorded in step with the rows added to the list, skipped lots leaving no gap; 庫存清單_DblClick
    // depends on this to get back to the table slot.
    庫存顯示槽.push_back(i);
  }
  表.填入(庫存清單);
  庫存清單.setHorizontalExtent(1300);
}

void 出售設定::庫存清單_DblClick() {
  const int j = 庫存清單.listIndex();
  // Row 0 is the heading and -1 means no choice.
  if (j <= 0) return;
  // The list shows the lots in reverse. With three lots and the heading the count is 4, so row 1
  // gives index 2, the last lot added, and row 3 gives index 0.
  const int 列 = 庫存清單.listCount() - j - 1;
  if (列 >= 0 && 列 < static_cast<int>(庫存顯示槽.size())) {
    const int s = 庫存顯示槽[static_cast<size_t>(列)];
    // The stock table can have become shorter since the list was filled, so a slot past its end is
    // passed over.
    if (s < ds::庫存商品筆數) {
      const ds::庫存批& r = std::as_const(ds::庫存商品表)[s];
      for (int k = 0; k < 15; ++k) {
        // An empty name marks a free row, and the first one is taken. With all fifteen in use
        // nothing is inserted.
        if (!庫存材料(k).caption().isEmpty()) continue;
        移除商品(k).Tag = r.條碼編號;
        庫存材料(k).Caption = r.商品名稱;
        庫存材料(k).Tag = r.物品類別;
        庫存進價(k).Tag = r.規格名稱;
        庫存進價(k).Caption = r.進貨價;
        庫存量(k).Caption = r.庫存數量;
        庫存量(k).Tag = ds::庫存鍵(r);
        移除商品(k).Visible = true;
        break;
      }
    }
  }
  查詢出售成本();
}

void 出售設定::移除連結(int Index) {
  for (Label* l : {&移除商品(Index), &庫存材料(Index), &庫存進價(Index), &庫存量(Index)}) {
    l->Tag = QString();
    // The cross keeps its caption, which is its glyph, and is merely hidden. The rows below do not
    // move up; the gap is the first to be filled again.
    if (l != &移除商品(Index)) l->Caption = QString();
  }
  移除商品(Index).Visible = false;
  查詢出售成本();
}

// Rebuilds the count and cost from the labels after each insertion or removal. Free rows are
// passed along too, as 計算成本 leaves out rows without a name or price.
void 出售設定::查詢出售成本() {
  std::vector<goods_catalogue::連結列> 列;
  for (int k = 0; k < 15; ++k)
    列.push_back({移除商品(k).tag(), 庫存材料(k).tag(), 庫存材料(k).caption(), 庫存進價(k).tag(),
                  庫存進價(k).caption()});
  const goods_catalogue::成本結果 c = goods_catalogue::計算成本(列);
  共計售量.Tag = QString::number(c.數量);
  出售成本.Tag = c.成本;
  // The four boxes are overwritten with what the rows share: two lots of one category but
  // different names give the category and an empty name. With no counted row the boxes keep their
  // text.
  if (c.有提議) {
    條碼編號.Text = c.條碼編號;
    物品類別.Text = c.物品類別;
    商品名稱.Text = c.商品名稱;
    規格名稱.Text = c.規格名稱;
  }
  共計售量.Caption = QStringLiteral("共計數量 ") + 共計售量.tag();
  出售成本.Caption = QStringLiteral("共計成本 ") + 出售成本.tag();
  // Set before the entry flow is run; while it is true the stock list's hint stays blank.
  材料旗標 = c.數量 > 0;
  建檔流程();
}

// Lays the row out from left to right, each control measured from one already moved, so the order
// of these lines matters.
void 出售設定::單件價格_Change() {
  多件框(0).Left = 單件價格.left() + 單件價格.width() + 60;
  多件數.Left = 多件框(0).left() + 60;
  件標籤(0).Left = 多件數.left() + 多件數.width() + 60;
  多件框(1).Left = 件標籤(0).left() + 件標籤(0).width() + 60;
  多件價.Left = 多件框(1).left() + 60;
  件標籤(1).Left = 多件框(1).left() + 多件框(1).width() + 60;
}
