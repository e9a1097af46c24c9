#pragma once
// The goods window 出售設定: where the shop keeps the goods the till sells.
// One class, its sources arranged by part of the window:
//   catalogue_window.cpp  load, size and layout, frame buttons, panels, exit
//   goods_list.cpp        the goods list, its columns and filter, the ranking
//   entry.cpp             the tabs, the entry form's flow, check and fields
//   goods_save.cpp        saving, changing, deleting and loading a good
//   stock_links.cpp       the stock pick list, the link rows and the cost
//   options.cpp           the sale options and the data check
//   reorder.cpp           the category order
//   pictures.cpp          the goods pictures and the tax help
//   chart.cpp             the yearly sales chart
#include <array>
#include <utility>
#include <vector>

#include "data_store/store.h"
#include "goods_catalogue/designer.h"
#include "platform/windows/windows.h"
#include "ui_common/calc_pad.h"
#include "ui_common/date_picker.h"
#include "ui_common/history_list.h"
#include "ui_common/picture_button.h"
#include "ui_common/record_fill.h"
#include "ui_common/window_frame.h"

namespace goods_catalogue {

class 出售設定 : public platform::Form {
 public:
  出售設定();

  // ---- Frame: hint strip, frame buttons, shadows, close pictures ----
  platform::PictureBox 說明框{this, "說明框"};
  platform::Image 解說底圖{&說明框, "解說底圖"};
  platform::Label 操縱說明2{&說明框, "操縱說明2"};
  platform::Label 操縱說明1{&說明框, "操縱說明1"};
  platform::PictureBox 關閉區域{this, "關閉區域"};
  platform::Image 離開視窗{&關閉區域, "離開視窗"};
  platform::Image 放大視窗{&關閉區域, "放大視窗"};
  platform::Image 縮小視窗{&關閉區域, "縮小視窗"};
  platform::Timer 最大化設定{this, "最大化設定"};
  platform::ControlArray<platform::Image> 清單陰影{this, "清單陰影"};

  // ---- Top row ----
  platform::ControlArray<platform::OptionButton> 功能選項{this, "功能選項"};
  platform::CommandButton 刪除{this, "刪除"};
  platform::CommandButton 調整排列{this, "調整排列"};
  platform::CommandButton 出貨設定{this, "出貨設定"};
  platform::CommandButton 出售分析{this, "出售分析"};
  platform::CommandButton 列印{this, "列印"};

  // ---- The ranking on the window's surface ----
  platform::ControlArray<platform::Shape> 排名表{this, "排名表"};
  platform::Shape 線框{this, "線框(24)"};
  platform::Label 總項數2{this, "總項數2"};
  platform::Label 總項數{this, "總項數"};
  platform::Label 總出量2{this, "總出量2"};
  platform::Label 總出量{this, "總出量"};
  platform::ControlArray<platform::Label> 說明文字{this, "說明文字"};
  platform::ControlArray<platform::Label> 排名商品{this, "排名商品"};
  platform::ControlArray<platform::Label> 排名售量{this, "排名售量"};
  platform::Line 分割線{this, "分割線"};

  // ---- The goods list and its options ----
  platform::ListBox 查詢清單{this, "查詢清單"};
  platform::PictureBox 選項框{this, "選項框"};
  platform::ControlArray<platform::CheckBox> 顯示選項{&選項框, "顯示選項"};
  platform::ComboBox 顯示種類{&選項框, "顯示種類"};
  platform::Timer 讀取檔案{this, "讀取檔案"};
  platform::Timer 自動排列{this, "自動排列"};

  // ---- The add and modify panel ----
  platform::PictureBox 增加{this, "增加"};
  platform::Label 查詢文字{&增加, "查詢文字(4)"};
  platform::ComboBox 查詢種類{&增加, "查詢種類"};
  platform::ComboBox 查詢名稱{&增加, "查詢名稱"};
  platform::ListBox 庫存清單{&增加, "庫存清單"};
  platform::Image 圖形{&增加, "圖形"};
  platform::PictureBox 建立表{&增加, "建立表"};
  platform::ControlArray<platform::Shape> 建立底紋{&建立表, "建立底紋"};
  platform::ControlArray<platform::Label> 標籤{&建立表, "標籤"};
  platform::ControlArray<platform::Shape> 輸入框線{&建立表, "輸入框線"};
  platform::ControlArray<platform::Shape> 多件框{&建立表, "多件框"};
  platform::ControlArray<platform::Label> 件標籤{&建立表, "件標籤"};
  platform::Label 單件價格{&建立表, "單件價格"};
  platform::TextBox 條碼編號{&建立表, "條碼編號"};
  platform::TextBox 物品類別{&建立表, "物品類別"};
  platform::TextBox 商品名稱{&建立表, "商品名稱"};
  platform::TextBox 規格名稱{&建立表, "規格名稱"};
  platform::TextBox 定價{&建立表, "定價"};
  platform::TextBox 會員價{&建立表, "會員價"};
  platform::TextBox 優惠價{&建立表, "優惠價"};
  platform::TextBox 稅金{&建立表, "稅金"};
  platform::TextBox 多件數{&建立表, "多件數"};
  platform::TextBox 多件價{&建立表, "多件價"};
  platform::TextBox 備註{&建立表, "備註"};
  platform::TextBox 圖檔名稱{&建立表, "圖檔名稱"};
  platform::TextBox 出售期限{&建立表, "出售期限"};
  platform::PictureBox 賣出改窗{&建立表, "賣出改窗"};
  platform::Label 賣出標題{&賣出改窗, "賣出標題"};
  platform::TextBox 賣出數量{&賣出改窗, "賣出數量"};
  // Link rows.
  platform::ControlArray<platform::Label> 移除商品{&建立表, "移除商品"};
  platform::ControlArray<platform::Label> 庫存材料{&建立表, "庫存材料"};
  platform::ControlArray<platform::Label> 庫存進價{&建立表, "庫存進價"};
  platform::ControlArray<platform::Label> 庫存量{&建立表, "庫存量"};
  platform::Label 共計售量{&建立表, "共計售量"};
  platform::Label 出售成本{&建立表, "出售成本"};
  platform::CommandButton 讀檔{&建立表, "讀檔"};
  platform::CommandButton 預設清除{&建立表, "預設清除"};
  platform::CommandButton 商品儲存{&建立表, "商品儲存"};
  platform::CommandButton 商品修改{&建立表, "商品修改"};
  platform::CommandButton 商品取消{&建立表, "商品取消"};
  platform::Timer 恢復預設{this, "恢復預設"};
  // Tax help.
  platform::ControlArray<platform::Image> 提醒說明{&建立表, "提醒說明"};
  platform::PictureBox 稅金說明{&建立表, "稅金說明"};
  platform::Label 稅金標題{&稅金說明, "標籤(16)"};
  platform::Label 關閉說明窗{&稅金說明, "關閉說明窗"};
  platform::ControlArray<platform::Label> 詳細說明{&稅金說明, "詳細說明"};
  // Date picker of the sale deadline (the deadline box is never shown).
  platform::ControlArray<platform::PictureBox> 日期選項{&建立表, "日期選項"};
  platform::ControlArray<platform::ComboBox> 年{&建立表, "年"};
  platform::ControlArray<platform::ComboBox> 月{&建立表, "月"};
  platform::ControlArray<platform::ComboBox> 日{&建立表, "日"};
  platform::ControlArray<platform::CommandButton> 今天{&建立表, "今天"};
  ui_common::日期選項組 日期{日期選項, 年, 月, 日, 今天};
  // History drop-down.
  platform::PictureBox 歷史清單框{&建立表, "歷史清單框"};
  ui_common::歷史清單 歷史{歷史清單框, 2700, false};

  // ---- Goods pictures ----
  platform::PictureBox 外框{this, "外框"};
  platform::PictureBox 顯示區{&外框, "顯示區"};
  platform::ControlArray<platform::Image> 圖形框{&顯示區, "圖形框"};
  platform::VScrollBar VScroll1{&外框, "VScroll1"};
  platform::ListBox List1{&外框, "List1"};

  // ---- Category order ----
  platform::PictureBox 修改排列窗{this, "修改排列窗"};
  platform::Label 排列前標題{&修改排列窗, "Label3(2)"};
  platform::Label 排列後標題{&修改排列窗, "標籤(3)"};
  platform::Image 重新排列{&修改排列窗, "重新排列"};
  platform::ListBox 預設排列{&修改排列窗, "預設排列"};
  platform::ListBox 修改排列{&修改排列窗, "修改排列"};
  platform::CommandButton 儲存新排列{&修改排列窗, "儲存新排列"};

  // ---- Yearly sales chart ----
  platform::PictureBox 年分析窗{this, "年分析窗"};
  platform::ComboBox 分析年{&年分析窗, "分析年"};
  platform::Label 計量標籤{&年分析窗, "計量標籤"};
  platform::Label 未讀附註{&年分析窗, "未讀附註"};  // the months the chart's totals leave out
  platform::PictureBox 查詢視窗{&年分析窗, "查詢視窗"};
  platform::Image 色階圖{&查詢視窗, "色階圖"};
  platform::ControlArray<platform::Label> 圖表標題{&查詢視窗, "圖表標題"};
  platform::ControlArray<platform::Line> 圖表線{&查詢視窗, "圖表線"};
  platform::ControlArray<platform::Label> 字{&查詢視窗, "字"};
  platform::ControlArray<platform::Image> 底座{&查詢視窗, "底座"};
  platform::ControlArray<platform::Image> 中間{&查詢視窗, "中間"};
  platform::ControlArray<platform::Image> 收入劑量{&查詢視窗, "收入劑量"};
  platform::ControlArray<platform::Label> 月收入{&查詢視窗, "月收入"};
  platform::ControlArray<platform::Label> 月成本{&查詢視窗, "月成本"};
  platform::ControlArray<platform::Label> 月利潤{&查詢視窗, "月利潤"};

  // ---- Sale options ----
  platform::PictureBox 出貨設定窗{this, "出貨設定窗"};
  platform::Frame Frame1{&出貨設定窗, "Frame1"};
  platform::Label 售完選說{&Frame1, "售完選說"};
  platform::ControlArray<platform::OptionButton> 售完列印選擇{&Frame1, "售完列印選擇"};
  platform::CommandButton 設定出貨單{&Frame1, "設定出貨單"};
  platform::Frame Frame2{&出貨設定窗, "Frame2"};
  platform::Label 售檔選說{&Frame2, "售檔選說"};
  platform::ControlArray<platform::OptionButton> 售完資料選擇{&Frame2, "售完資料選擇"};
  platform::CommandButton 出售自動檢測{&出貨設定窗, "出售自動檢測"};

  // ---- The delivery-note designer's page (designer.h) ----
  platform::PictureBox 列印範圍{this, "列印範圍"};
  platform::PictureBox 顯示設定窗{&列印範圍, "顯示設定窗"};
  platform::ControlArray<platform::CheckBox> 列印顯項{&顯示設定窗, "列印顯項"};
  platform::VScrollBar 捲軸上下{this, "捲軸上下"};
  platform::HScrollBar 捲軸左右{this, "捲軸左右"};
  出貨單設計頁 設計{*this};

  // The close pictures of the panels (members in several panels).
  platform::ControlArray<platform::Image> 關閉視窗{this, "關閉視窗"};

  // The frame parts of the window kit on the window's own controls: the
  // frame buttons with this window's character 2 of the stored window state,
  // the hint strip, dragging by the free surface, the close pictures.
  ui_common::視窗框架 框架{{*this, 關閉區域, &離開視窗, 放大視窗, 縮小視窗, &最大化設定}, 2};
  ui_common::說明條 說明{說明框, &解說底圖, 操縱說明1, 操縱說明2};
  ui_common::表面拖曳 拖曳{*this, *this};
  ui_common::圖片按鈕組 關閉鈕{關閉視窗, ui_common::按鈕外觀::圖庫(QStringLiteral("關閉"))};

  // The calculator pad, over everything.
  platform::PictureBox 數字框{this, "數字框"};
  ui_common::計算鍵盤 鍵盤{數字框};

  // ---- Window-level values ----
  int 選定商品 = 0;
  // The good as the modify form was last filled from it.
  data_store::出售商品 修改原貌;
  bool 材料旗標 = false;
  int 顯項載入旗標 = 0;
  std::vector<int> 顯示槽;        // the goods slot of each data row of the list
  std::vector<QString> 多件說明表;  // the multi-buy text of each goods slot
  std::vector<int> 庫存顯示槽;     // the stock slot of each data row of 庫存清單
  int 日期索引 = 0;
  QString 恢復模式 = "0";  // the deferred step's mode: "1" blank, "2" modify, else nothing

  // ---- Procedures ----
  void Form_Load();
  void 排列功能位置();
  void 關閉所有視窗();
  void 繪製增加窗();
  void 繪製清單窗();
  void 離開();
  void 關閉視窗_MouseUp(int Index);

  void 讀取檔案_Timer();
  void 列出商品表();
  void 自動計算();
  void 自動排列_Timer();
  void 查詢清單_Click();
  void 顯示選項_MouseUp(int Index);
  void 列印_Click();
  void 查詢種類_Click();

  void 功能選項_Click(int Index);
  void 恢復預設_Timer();
  void 建檔流程();
  void 條碼編號_KeyPress(int& KeyAscii);
  // What a barcode's Enter copied from a stored good into the new one's
  // fields and stock links: a code typed on past it gives them back.
  ui_common::記錄填入 條碼填入;
  QStringList 條碼填入連結;
  void 條碼編號_Change();
  void 多件數_Click();
  void 多件價_Click();
  void 開啟鍵盤(platform::TextBox& 框, int 代碼, const QString& 提示);

  void 寫入修改資料();
  // The modify form's fields: the texts a good is filled in with, then its
  // 15 stock links (表單欄 of a good, 修改表單 of the form as it stands).
  static QStringList 表單欄(const data_store::出售商品& g);
  QStringList 修改表單() const;
  // After a change refused because the file changed (the goods table is the
  // file as it now reads): the good found again and the form shown over it,
  // or the form closed when the file no longer holds it.
  void 修改被拒(const QStringList& 所打);
  void 商品儲存_Click();
  void 商品修改_Click();
  void 刪除_Click();
  void 商品取消_Click();

  void 寫入庫存種類();
  void 庫存排列();
  void 查詢出售成本();
  void 庫存清單_DblClick();
  void 移除連結(int Index);
  void 單件價格_Change();

  void 出貨設定_Click();
  void 售完列印選擇_MouseUp(int Index);
  // The options as the table holds them, shown again (after a save of one
  // that was not stored: the table is the file's).
  void 顯示選項值();
  // The list's column boxes ticked as the stored 出售勾選 says.
  void 顯示出售勾選();
  void 售完資料選擇_MouseUp(int Index);
  void 出售自動檢測_Click();
  void 設定出貨單_Click();

  void 調整排列_Click();
  void 預設排列_MouseUp();
  void 修改排列_Click();
  void 儲存新排列_Click();

  void 讀檔_MouseMove();
  void 讀檔_Click();
  void 建立圖形格();
  void VScroll1_Change();
  void 圖形框_Click(int Index);

  void 出售分析_Click();
  // Set while the chart's year list is first filled: choosing this year in
  // it clicks it, and the chart being drawn is not drawn (and its year read)
  // a second time from within.
  bool 填入分析年_ = false;

 private:
  void 建立外框();
  void 建立清單();
  void 建立輸入表();
  void 建立連結列();
  void 建立圖形();
  void 建立排列窗();
  void 建立年分析窗();
  void 建立出貨設定窗();
  void 設提示(const QString& s) { 操縱說明1.Caption = s; }
  bool 儲存中_ = false;
  bool 顯項還原中_ = false;
  bool 選項重顯_ = false;  // a sale option's save was not stored
};

}  // namespace goods_catalogue
