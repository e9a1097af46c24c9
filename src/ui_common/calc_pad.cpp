#include "ui_common/calc_pad.h"

#include "ui_common/pad_keys.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <exception>

namespace ui_common {

namespace 計算數值 {

std::optional<platform::Currency> 金額值(double v) {
  // The range of money: +-922,337,203,685,477.5807.
  if (!std::isfinite(v) || std::fabs(v) > 922337203685477.0) return std::nullopt;
  return platform::Currency::fromDouble(v);
}

std::optional<double> 全文數值(const QString& text) {
  if (!platform::isNumeric(text)) return std::nullopt;
  return platform::Val(text);
}

std::optional<int> 整數值(double v) {
  if (!std::isfinite(v) || v < -2147483648.5 || v > 2147483647.5) return std::nullopt;
  const long long n = platform::roundEven(v);
  if (n < -2147483648LL || n > 2147483647LL) return std::nullopt;
  return static_cast<int>(n);
}

}  // namespace 計算數值

namespace {

using namespace 計算數值;

struct 鍵位 {
  int left, top, width, height;
  const char* tag;
  const char* tip;
};

// Key rectangles in twips inside the pad and their design Tags, by index.
constexpr 鍵位 k鍵位[計算鍵盤::鍵數] = {
    {105, 1260, 375, 365, "0", ""},     // 0
    {105, 870, 375, 365, "1", ""},      // 1
    {520, 870, 375, 365, "2", ""},      // 2
    {940, 870, 375, 365, "3", ""},      // 3
    {100, 480, 375, 365, "4", ""},      // 4
    {520, 480, 375, 365, "5", ""},      // 5
    {940, 480, 375, 365, "6", ""},      // 6
    {100, 90, 375, 365, "7", ""},       // 7
    {520, 90, 375, 365, "8", ""},       // 8
    {940, 90, 375, 365, "9", ""},       // 9
    {1365, 90, 405, 1140, "10", ""},    // 10 確定
    {520, 1260, 375, 365, "9", ""},     // 11 .
    {940, 1260, 375, 365, "9", ""},     // 12 backspace
    {1360, 1260, 375, 365, "9", "清除"},  // 13 clear
    {105, 1650, 375, 375, "9", "加"},   // 14
    {520, 1650, 375, 380, "9", "減"},   // 15
    {940, 1650, 375, 380, "9", "乘"},   // 16
    {1360, 1650, 375, 380, "9", "除"},  // 17
};

const char* const k符號[] = {"加", "減", "乘", "除"};


// One key face: a rounded, slightly domed key in its colour.
void 畫鍵(QPainter& p, const QRectF& r, const QColor& 色) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, 色.lighter(135));
  g.setColorAt(1, 色.darker(125));
  p.setPen(QPen(QColor(30, 40, 90), 1));
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

// A text drawn white inside a black outline.
void 描邊字(QPainter& p, const QRectF& r, const QString& s, int px, const QColor& 色 = Qt::white) {
  QFont f(QStringLiteral("Noto Sans CJK TC"));
  f.setPixelSize(px);
  f.setBold(true);
  QPainterPath path;
  const QFontMetricsF fm(f);
  const qreal w = fm.horizontalAdvance(s);
  path.addText(r.center().x() - w / 2, r.center().y() + fm.ascent() / 2 - 1, f, s);
  p.setPen(QPen(Qt::black, 2.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(色);
  p.drawPath(path);
}

QImage 畫鍵盤面() {
  QImage img(124, 142, QImage::Format_RGB32);
  img.fill(QColor(96, 113, 191));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Bevelled edge.
  p.setPen(QPen(QColor(170, 180, 230), 1));
  p.drawLine(0, 0, 123, 0);
  p.drawLine(0, 0, 0, 141);
  p.setPen(QPen(QColor(40, 50, 110), 1));
  p.drawLine(123, 0, 123, 141);
  p.drawLine(0, 141, 123, 141);

  const QColor 數字(70, 90, 170), 確定(235, 130, 175), 倒退(235, 200, 40), 清除(60, 170, 80),
      加(240, 150, 40), 減(60, 170, 80), 乘(40, 190, 210), 除(150, 90, 200);
  auto 區 = [](int i) {
    const 鍵位& k = k鍵位[i];
    return QRectF(k.left / 15.0 + 1, k.top / 15.0 + 1, k.width / 15.0 - 2, k.height / 15.0 - 2);
  };
  for (int d = 0; d <= 9; ++d) {
    畫鍵(p, 區(d), 數字);
    描邊字(p, 區(d), QString::number(d), 16);
  }
  畫鍵(p, 區(11), 數字);
  描邊字(p, 區(11), QStringLiteral("."), 18);
  畫鍵(p, 區(12), 數字);
  {  // a yellow triangle pointing left
    const QRectF r = 區(12);
    QPainterPath tri;
    tri.moveTo(r.left() + 6, r.center().y());
    tri.lineTo(r.right() - 7, r.top() + 6);
    tri.lineTo(r.right() - 7, r.bottom() - 6);
    tri.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(倒退);
    p.drawPath(tri);
  }
  畫鍵(p, 區(13), 數字);
  描邊字(p, 區(13), QStringLiteral("C"), 16, 清除.lighter(130));
  畫鍵(p, 區(10), 確定);
  {
    const QRectF r = 區(10);
    描邊字(p, QRectF(r.left(), r.top() + 14, r.width(), 20), QStringLiteral("確"), 15);
    描邊字(p, QRectF(r.left(), r.bottom() - 34, r.width(), 20), QStringLiteral("定"), 15);
  }
  const QColor 運算色[] = {加, 減, 乘, 除};
  for (int i = 0; i < 4; ++i) {
    畫鍵(p, 區(計算鍵盤::加鍵 + i), 運算色[i]);
    描邊字(p, 區(計算鍵盤::加鍵 + i), QString::fromUtf8(k符號[i]), 14);
  }
  return img;
}

}  // namespace

platform::Picture 計算鍵盤::鍵盤面() {
  static const platform::Picture face(畫鍵盤面(), QStringLiteral("計算鍵盤面"));
  return face;
}

計算鍵盤::計算鍵盤(platform::PictureBox& 框) : 數字框(框), 數字按鈕(&框, "數字按鈕") {
  數字框.Width = 1860;
  數字框.Height = 2130;
  數字框.BorderStyle = 0;
  數字框.Visible = false;
  數字框.Picture = 鍵盤面();
  for (int i = 0; i < 鍵數; ++i) {
    platform::Label& k = 數字按鈕.add(i);
    const 鍵位& p = k鍵位[i];
    k.Move(p.left, p.top, p.width, p.height);
    k.BackStyle = 0;
    k.Tag = QString::fromUtf8(p.tag);
    if (*p.tip) k.ToolTipText = QString::fromUtf8(p.tip);
  }
  數字框.onMouseMove = [this](int, int, int, int) { 數字框_MouseMove(); };
  數字按鈕.onMouseMove = [this](int i, int, int, int, int) { 數字按鈕_MouseMove(i); };
  數字按鈕.onMouseDown = [this](int i, int, int, int, int) { 數字按鈕_MouseDown(i); };
  數字按鈕.onMouseUp = [this](int i, int, int, int, int) { 數字按鈕_MouseUp(i); };
}

void 計算鍵盤::開啟(int 代碼, int left, int top) {
  計算符號.clear();
  計算暫存 = platform::Currency();
  符號旗標 = 0;
  數字框.Move(left, top);
  數字框.ZOrder(0);
  數字框.Visible = true;
  鍵盤目標 = 代碼;
}

const 計算鍵盤::欄位* 計算鍵盤::找欄位(int 代碼) const {
  for (const 欄位& f : 欄位表)
    if (f.代碼 == 代碼) return &f;
  return nullptr;
}

platform::TextBox* 計算鍵盤::目標框() const {
  const 欄位* f = 找欄位(鍵盤目標);
  return f ? f->框 : nullptr;
}

// ---- Looks -------------------------------------------------------------------
// The key faces are the shared pad looks (pad_keys.h).

void 計算鍵盤::數字框_MouseMove() { 鍵面::框滑過(數字框, 數字按鈕, 鍵數); }

void 計算鍵盤::數字按鈕_MouseMove(int Index) { 鍵面::鍵滑過(數字框, 數字按鈕, Index); }

void 計算鍵盤::數字按鈕_MouseDown(int Index) { 鍵面::鍵按下(數字框, 數字按鈕, Index); }

// ---- Keys --------------------------------------------------------------------

void 計算鍵盤::數字按鈕_MouseUp(int Index) {
  if (!按鍵動作(Index)) return;
  // The sunken border stays drawn until the pointer next moves over the pad.
  for (int i = 0; i < 鍵數; ++i) 數字按鈕(i).Tag = "0";
}

bool 計算鍵盤::按鍵動作(int Index) {
  if (Index == 確定鍵) {
    bool 轉往 = false;
    確定動作(轉往);
    return !轉往;
  }
  const 欄位* f = 找欄位(鍵盤目標);
  platform::TextBox* 框 = f ? f->框 : nullptr;

  // A character goes in at the caret in place of the selection, as typing
  // puts it, and like typing it respects the box's length limit.
  auto 輸入 = [框](const QString& s) {
    const int max = 框->maxLength();
    if (max > 0 && 框->text().size() - 框->selLength() + s.size() > max) return;
    框->SelText = s;
  };

  if (Index >= 0 && Index <= 9) {
    if (!框) return true;
    if (符號旗標 == 10) {
      框->Text = QString();
      符號旗標 = 0;
    }
    輸入(QString::number(Index));
  } else if (Index == 小數點鍵) {
    if (框 && f->收小數點) 輸入(QStringLiteral("."));
  } else if (Index == 倒退鍵) {
    // The last character goes, wherever the caret is; the caret ends after
    // the text.
    if (!框) return true;
    const QString t = 框->text();
    if (t.isEmpty()) return true;
    框->Text = t.left(t.size() - 1);
    框->SelStart = 框->text().size();
  } else if (Index == 清除鍵) {
    if (框) 框->Text = QString();
    if (f && f->連帶清除) f->連帶清除->Text = QString();
    計算符號.clear();
    計算暫存 = platform::Currency();
    符號旗標 = 0;
  } else if (Index >= 加鍵 && Index < 鍵數) {
    if (框) 計算(*框);
    計算符號 = QString::fromUtf8(k符號[Index - 加鍵]);
    符號旗標 = 10;
  }
  return true;
}

// The pending operation applied to the field, then the running value taken
// from what the field shows. Right after an operator key nothing is applied
// (a second operator replaces the first). A step that cannot be done (a
// division by zero, a result beyond the range of money or of a double)
// leaves the field, or the running value, as it was.
void 計算鍵盤::計算(platform::TextBox& 框) {
  if (符號旗標 != 10 && !計算符號.isEmpty()) {
    const double 運算元 = platform::Val(框.text());
    if (計算符號 == "加" || 計算符號 == "減") {
      if (auto b = 金額值(運算元)) {
        int64_t r = 0;
        const bool 溢位 = 計算符號 == "加"
                              ? __builtin_add_overflow(計算暫存.raw(), b->raw(), &r)
                              : __builtin_sub_overflow(計算暫存.raw(), b->raw(), &r);
        if (!溢位) 框.Text = platform::Currency::fromRaw(r).text();
      }
    } else {
      const double a = 計算暫存.toDouble();
      const bool 除 = 計算符號 == "除";
      if (!(除 && 運算元 == 0)) {
        const double r = 除 ? a / 運算元 : a * 運算元;
        if (std::isfinite(r)) 框.Text = platform::numberText(r);
      }
    }
  }
  if (auto v = 金額值(platform::Val(框.text()))) 計算暫存 = *v;
}

void 計算鍵盤::確定動作(bool& 轉往) {
  const 欄位* f = 找欄位(鍵盤目標);
  if (f && f->框) {
    platform::TextBox& 框 = *f->框;
    計算(框);
    const QString t = 框.text();
    if (!t.isEmpty()) {
      std::optional<double> v;
      if (f->方式 == 整理::金額 || f->方式 == 整理::整數) v = platform::Val(t);
      else v = 全文數值(t);
      if (v) {
        if (f->方式 == 整理::金額 || f->方式 == 整理::金額全文) {
          if (auto c = 金額值(*v)) 框.Text = c->text();
        } else if (auto n = 整數值(*v)) {
          框.Text = QString::number(*n);
        }
      }
    }
  }
  // Every field of the pad: a text that is not a number becomes the number
  // it begins with.
  for (const 欄位& g : 欄位表) {
    if (!g.框) continue;
    const QString t = g.框->text();
    if (!t.isEmpty() && !全文數值(t)) g.框->Text = platform::numberText(platform::Val(t));
  }
  if (轉往下欄) {
    try {
      if (轉往下欄()) {
        轉往 = true;
        return;
      }
    } catch (const std::exception&) {
    }
  }
  計算符號.clear();
  計算暫存 = platform::Currency();
  符號旗標 = 0;
  鍵盤目標 = 0;
  隱藏();
  // A failing step of the window's own is passed over: the pad has closed.
  try {
    if (確定) 確定();
  } catch (const std::exception&) {
  }
}

}  // namespace ui_common
