#pragma once
// Controls: the base of every control, containers, control arrays.
//
// A control is a member of its form (or of a container control on it):
//     class 主視窗 : public platform::Form {
//      public:
//       platform::PictureBox 出售表格{this, "出售表格"};
//       platform::Label 長度記錄{&出售表格, "長度記錄"};       // inside the picture box
//       platform::ControlArray<platform::TextBox> 購買量{&出售表格, "購買量"};
//     };
// Declare a container before the controls it holds. The name is optional;
// it is what tests and the render tool find the control by.
// Inside a form class the form's own members Line() and Picture hide the
// names of the Line control and of the Picture type: write platform::Line
// and platform::Picture there.
//
// Positions and sizes are twips, stored exactly as set (any int, negative
// allowed) and relative to the inside of the container; pixels = twips / 15
// only on screen.
//
// Events are std::function members, assigned by lambdas (windows have no
// Q_OBJECT):  條碼編號.onKeyPress = [this](int& k) { 條碼編號_KeyPress(k); };
// A handler runs inside the dispatch boundary (dispatch.h): an exception that
// escapes it is shown in a message box and the program goes on.
//
// Event semantics (as the original platform had them):
//  - A value set from code raises its event synchronously, and only when it
//    changes: Text -> onChange, Caption -> onChange (labels), Value -> onClick
//    (check and option buttons), ListIndex -> onClick (also for -1),
//    scroll bar Value -> onChange.
//  - Keys on a control: onKeyDown, onKeyPress (the character code may be
//    changed; 0 refuses it), the change (onChange), onKeyUp. Ctrl+V arrives in
//    onKeyPress as 22; every paste (Ctrl+V, Shift+Insert, the context menu)
//    then passes the pasted text character by character through onKeyPress.
//  - Mouse: button (1 left, 2 right, 4 middle), shift (1 Shift, 2 Ctrl,
//    4 Alt), x / y in twips from the control's top-left corner. The control
//    pressed keeps the mouse until the release. onClick follows onMouseUp
//    (left button, released over the control); a double click arrives as
//    Down, Up, Click, DblClick, Up. Events never bubble to the container; a
//    disabled control receives nothing (its container gets the mouse there).
//  - Label, Image, Shape and Line are lightweight: they always lie below the
//    windowed controls of the same container. Shape and Line take no mouse
//    events (the container gets them).
#include "platform/windows/font.h"
#include "platform/windows/picture.h"
#include "platform/windows/property.h"

#include <QPointer>
#include <QWidget>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

class QPainter;
class QImage;
class QSize;

namespace platform {

class Form;
class Control;

// ---- Events ----------------------------------------------------------------
// The events of a control (I is empty) or of a control array (I is the
// index). Which events a kind of control raises is said with the kind.
template <class... I>
struct EventSet {
  std::function<void(I...)> onClick;
  std::function<void(I...)> onDblClick;
  std::function<void(I...)> onChange;
  std::function<void(I...)> onGotFocus;
  std::function<void(I...)> onLostFocus;
  std::function<void(I...)> onScroll;    // scroll bars, while the thumb is dragged
  std::function<void(I...)> onDropDown;  // combo boxes
  std::function<void(I..., int button, int shift, int x, int y)> onMouseDown;
  std::function<void(I..., int button, int shift, int x, int y)> onMouseMove;
  std::function<void(I..., int button, int shift, int x, int y)> onMouseUp;
  std::function<void(I..., int& keyCode, int shift)> onKeyDown;  // keyCode 0 drops the key
  std::function<void(I..., int& keyAscii)> onKeyPress;           // keyAscii 0 refuses it
  std::function<void(I..., int& keyCode, int shift)> onKeyUp;

  // Makes every event of this set call the same event of `to` with `index`.
  template <class To>
  void forwardTo(To& to, int index);
};

// ---- Containers ----------------------------------------------------------
// A form, a picture box or a frame: what controls can be placed in.
class Container {
 public:
  virtual ~Container();
  // The widget the controls' widgets are children of (escape hatch).
  virtual QWidget* hostWidget() const = 0;
  virtual Form* ownerForm() const = 0;
  // Pixels between the widget's corner and the inside point (0, 0) (a
  // border); the controls' positions count from the inside.
  virtual int insetPixels() const { return 0; }
  // The controls directly in this container, in creation order.
  const std::vector<Control*>& children() const { return children_; }

 protected:
  // Makes the widgets of the controls in this container that are to be
  // seen now (the container's widget is being shown); the container's
  // widget calls it from its show event (watchShow).
  void makeShownChildren();
  // Has makeShownChildren called whenever `host` is shown.
  void watchShow(QWidget* host);

 private:
  friend class Control;
  std::vector<Control*> children_;
  // The controls bottom to top, made or not: a widget made late takes its
  // place in this order.
  std::vector<Control*> stack_;
};

// ---- Control -------------------------------------------------------------
class Control : public EventSet<> {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  // Geometry in twips, relative to the container's inside.
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  virtual void setLeft(const int& v);
  virtual void setTop(const int& v);
  virtual void setWidth(const int& v);
  virtual void setHeight(const int& v);
  void Move(int left, int top);
  void Move(int left, int top, int width, int height);

  // Visible is the control's own setting (true inside a hidden container).
  bool visible() const { return visible_; }
  virtual void setVisible(const bool& v);
  bool enabled() const { return enabled_; }
  virtual void setEnabled(const bool& v);
  QString tag() const { return tag_; }
  void setTag(const QString& v) { tag_ = v; }
  QString toolTipText() const { return toolTip_; }
  void setToolTipText(const QString& v);
  int mousePointer() const { return mousePointer_; }
  void setMousePointer(const int& v);

  // Font, by the stored name ("新細明體"); see font.h for the faces.
  FontSetting font() const { return font_; }
  void setFont(const FontSetting& f);
  QString fontName() const { return font_.name; }
  void setFontName(const QString& v);
  double fontSize() const { return font_.size; }
  void setFontSize(const double& v);
  bool fontBold() const { return font_.bold; }
  void setFontBold(const bool& v);
  bool fontItalic() const { return font_.italic; }
  void setFontItalic(const bool& v);
  bool fontUnderline() const { return font_.underline; }
  void setFontUnderline(const bool& v);

  // Colour numbers (property.h).
  Color foreColor() const { return foreColor_; }
  void setForeColor(const Color& c);
  Color backColor() const { return backColor_; }
  void setBackColor(const Color& c);

  // Keyboard order: Tab moves through the controls of a form by TabIndex
  // (controls without one follow in creation order); TabStop false leaves a
  // control out (it still takes the focus by a click or SetFocus).
  int tabIndex() const { return tabIndex_; }
  void setTabIndex(const int& v);
  bool tabStop() const { return tabStop_; }
  void setTabStop(const bool& v);

  // The index in its control array, -1 for a single control.
  int index() const { return index_; }
  // "條碼編號", or "購買量(3)" for a member of an array.
  QString name() const;

  Prop<Control, int, &Control::left, &Control::setLeft> Left{this};
  Prop<Control, int, &Control::top, &Control::setTop> Top{this};
  Prop<Control, int, &Control::width, &Control::setWidth> Width{this};
  Prop<Control, int, &Control::height, &Control::setHeight> Height{this};
  Prop<Control, bool, &Control::visible, &Control::setVisible> Visible{this};
  Prop<Control, bool, &Control::enabled, &Control::setEnabled> Enabled{this};
  Prop<Control, QString, &Control::tag, &Control::setTag> Tag{this};
  Prop<Control, QString, &Control::toolTipText, &Control::setToolTipText> ToolTipText{this};
  Prop<Control, int, &Control::mousePointer, &Control::setMousePointer> MousePointer{this};
  Prop<Control, FontSetting, &Control::font, &Control::setFont> Font{this};
  Prop<Control, QString, &Control::fontName, &Control::setFontName> FontName{this};
  Prop<Control, double, &Control::fontSize, &Control::setFontSize> FontSize{this};
  Prop<Control, bool, &Control::fontBold, &Control::setFontBold> FontBold{this};
  Prop<Control, bool, &Control::fontItalic, &Control::setFontItalic> FontItalic{this};
  Prop<Control, bool, &Control::fontUnderline, &Control::setFontUnderline> FontUnderline{this};
  Prop<Control, Color, &Control::foreColor, &Control::setForeColor> ForeColor{this};
  Prop<Control, Color, &Control::backColor, &Control::setBackColor> BackColor{this};
  Prop<Control, int, &Control::tabIndex, &Control::setTabIndex> TabIndex{this};
  Prop<Control, bool, &Control::tabStop, &Control::setTabStop> TabStop{this};
  ReadProp<Control, int, &Control::index> Index{this};
  ReadProp<Control, QString, &Control::name> Name{this};

  // Focus to this control; nothing when it (or its container or form) is
  // hidden or disabled.
  void SetFocus();
  bool hasFocus() const;
  // 0: to the front, 1: to the back (lightweight controls stay below the
  // windowed ones of their container either way).
  void ZOrder(int position = 0);
  void Refresh();

  Container* container() const { return parent_; }
  virtual Form* form() const;
  bool isLightweight() const { return lightweight_; }
  // The underlying widget (escape hatch). A control hidden since it was
  // made may have none yet: this makes it.
  QWidget* widget() const;

  // Copies the design values (everything but name, index and events) of
  // another control of the same kind; Load of a control array uses it.
  virtual void copyDesign(const Control& from);

  // Internal: raise an event through the dispatch boundary; false when the
  // handler threw (dispatch.h).
  template <class... P, class... A>
  bool raise(const std::function<void(P...)>& handler, A&&... args);

 protected:
  Control(Container* parent, const char* name, bool lightweight);
  // Takes the widget of this control (made by the derived constructor);
  // replaces (and deletes) a previous one.
  void attachWidget(QWidget* w);
  // A control whose widget waits until it is first seen or used: its
  // constructor calls deferWidget() instead of making the widget, and
  // makeWidget() makes and attaches it then, with every property set so
  // far. Until then the properties are only kept.
  void deferWidget();
  virtual void makeWidget() {}
  // The widget if made (never makes it).
  QWidget* made() const { return widget_.data(); }
  // Has the widget, if made, drawn anew (one not made draws from the
  // properties when it is).
  void redraw() const {
    if (widget_) widget_->update();
  }
  virtual void applyFont();
  virtual void applyColors();
  virtual void applyGeometry();
  void applyVisibility();
  // Painted colours: system colours resolved.
  Color resolvedFore() const;
  Color resolvedBack() const;
  // Shape and Line: the mouse passes through to the container.
  bool mouseless_ = false;
  // Controls that paint themselves from their own colour properties (labels,
  // images, shapes, lines, frames): their widget's palette is never read, so
  // a colour change only repaints them.
  bool paintsOwnColours_ = false;

 private:
  template <class T> friend class ControlArray;
  friend class Form;
  friend class Container;
  void setArrayIdentity(const QString& name, int index);
  void placeInStack();
  void makeNow();
  // Makes a waiting control's widget when it is to be seen now: visible,
  // in a container on screen.
  void makeIfSeen();
  // Where this control goes in its container's order when it is made or
  // brought to the front (ZOrder 0) or the back (ZOrder 1).
  void stackAt(bool front);
  // Before this control (or the container holding the focus) is hidden or
  // disabled: the focus moves on to the next control in the form's keyboard
  // order that can take it, so that no key reaches a control out of sight
  // or out of use.
  void passFocusOn();

  Container* parent_ = nullptr;
  QPointer<QWidget> widget_;
  QString name_;
  int index_ = -1;
  bool lightweight_ = false;
  bool waiting_ = false;  // deferWidget: no widget made yet
  int left_ = 0, top_ = 0, width_ = 1215, height_ = 495;
  bool visible_ = true, enabled_ = true;
  QString tag_, toolTip_;
  int mousePointer_ = 0;
  int tabIndex_ = -1;
  bool tabStop_ = true;
  FontSetting font_;
  Color foreColor_ = vbButtonText, backColor_ = vbButtonFace;
};

// ---- Control arrays --------------------------------------------------------
// A control array: members by index, created at design (`add`) or at run
// time (`Load`, a copy of the design values of the lowest member, hidden).
// The array's events carry the index first:
//     購買量.onKeyPress = [this](int i, int& k) { 購買量_KeyPress(i, k); };
// Reading a member that is not loaded throws std::out_of_range (reported by
// the dispatch boundary, as the original reported a missing element).
template <class T>
class ControlArray : public EventSet<int> {
 public:
  explicit ControlArray(Container* parent, const char* name = nullptr)
      : parent_(parent), name_(name ? QString::fromUtf8(name) : QString()) {}
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  T& operator()(int index) const {
    auto it = members_.find(index);
    if (it == members_.end())
      throw std::out_of_range("control array element " + name_.toStdString() + "(" +
                              std::to_string(index) + ") does not exist");
    return *it->second;
  }
  // A member of the design (visible unless the caller hides it).
  T& add(int index) { return add(index, parent_); }
  // A member of the design placed in another container than the array's
  // (one array may span panels, e.g. the close pictures of several boxes).
  // Declare such an array after every container its members are placed in,
  // so that its members go before their containers.
  T& add(int index, Container* in) {
    auto& slot = members_[index];
    if (!slot) {
      slot.reset(new T(in));
      slot->setArrayIdentity(name_, index);
      static_cast<EventSet<>&>(*slot).forwardTo(*this, index);
    }
    return *slot;
  }
  // Run-time member: the design values of the lowest member, hidden.
  T& Load(int index) {
    if (exists(index)) throw std::invalid_argument("control array element already loaded");
    const T* model = members_.empty() ? nullptr : members_.begin()->second.get();
    T& c = add(index, model ? model->container() : parent_);
    if (model) c.copyDesign(*model);
    c.setVisible(false);
    return c;
  }
  void Unload(int index) { members_.erase(index); }
  bool exists(int index) const { return members_.count(index) != 0; }
  int Count() const { return static_cast<int>(members_.size()); }
  int LBound() const { return members_.empty() ? 0 : members_.begin()->first; }
  int UBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }
  std::vector<int> indices() const {
    std::vector<int> v;
    for (auto& [i, c] : members_) v.push_back(i);
    return v;
  }
  const QString& name() const { return name_; }
  Container* container() const { return parent_; }

 private:
  Container* parent_;
  QString name_;
  std::map<int, std::unique_ptr<T>> members_;
};

// ---- Drawing surfaces ------------------------------------------------------
// One drawing operation, in twips. Text: (x1, y1) is the text's top-left
// corner, (x2, y2) its bottom-right; Picture: the target rectangle.
struct PrintOp;

struct DrawOp {
  enum class Kind { Line, Box, FilledBox, Text, Picture };
  Kind kind = Kind::Line;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Color color = 0;  // as given (system colours resolved when painted)
  int width = 1;    // DrawWidth, pixels
  QString text;
  FontSetting font;
  platform::Picture picture;
};

// The drawing of a form or a picture box, kept as a display list and painted
// in paintEvent (so tests can read positions, colours and texts exactly).
// Layers, bottom to top: back colour, background Picture, the persistent
// layer (drawn while AutoRedraw is on), the transient layer (drawn while it
// is off). Text and lines take the control's font and ForeColor at the time
// they are drawn.
//
// Printer (printer.h) has the same drawing members, so one generic lambda
// can draw a page on a picture box and on the printer:
//     auto 畫 = [&](auto& t) { t.CurrentX = 300; t.CurrentY = 300; t.Print("標題"); };
//     畫(列印紙張); 畫(platform::Printer);
class Canvas {
 public:
  virtual ~Canvas();

  int currentX() const { return currentX_; }
  void setCurrentX(const int& v) { currentX_ = v; }
  int currentY() const { return currentY_; }
  void setCurrentY(const int& v) { currentY_ = v; }
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(const int& v) { drawWidth_ = v < 1 ? 1 : v; }
  bool autoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(const bool& v) { autoRedraw_ = v; }
  platform::Picture picture() const { return picture_; }
  virtual void setPicture(const platform::Picture& p);
  int scaleWidth() const;   // inside width, twips
  int scaleHeight() const;  // inside height, twips
  // Background picture and persistent drawing as one picture (the
  // original's Image property).
  platform::Picture image() const;

  Prop<Canvas, int, &Canvas::currentX, &Canvas::setCurrentX> CurrentX{this};
  Prop<Canvas, int, &Canvas::currentY, &Canvas::setCurrentY> CurrentY{this};
  Prop<Canvas, int, &Canvas::drawWidth, &Canvas::setDrawWidth> DrawWidth{this};
  Prop<Canvas, bool, &Canvas::autoRedraw, &Canvas::setAutoRedraw> AutoRedraw{this};
  Prop<Canvas, platform::Picture, &Canvas::picture, &Canvas::setPicture> Picture{this};
  ReadProp<Canvas, int, &Canvas::scaleWidth> ScaleWidth{this};
  ReadProp<Canvas, int, &Canvas::scaleHeight> ScaleHeight{this};

  // Clears the drawing: with AutoRedraw on, both layers; with it off, the
  // transient layer only. CurrentX and CurrentY go to 0.
  void Cls();
  // Text with its top-left corner at CurrentX / CurrentY. Afterwards
  // CurrentY moves down by the text's height and CurrentX returns to 0; with
  // newLine false (the original's trailing ";") CurrentX moves right by the
  // text's width instead.
  void Print(const QString& text = QString(), bool newLine = true);
  // Line from (x1, y1) to (x2, y2) in ForeColor or the colour given;
  // CurrentX / CurrentY move to (x2, y2).
  void Line(int x1, int y1, int x2, int y2);
  void Line(int x1, int y1, int x2, int y2, Color color);
  // The outline of the box with corners (x1, y1) and (x2, y2).
  void Box(int x1, int y1, int x2, int y2);
  void Box(int x1, int y1, int x2, int y2, Color color);
  // The box filled (outline included).
  void FilledBox(int x1, int y1, int x2, int y2);
  void FilledBox(int x1, int y1, int x2, int y2, Color color);
  // A picture at (x, y), in its own size or stretched to width x height.
  void PaintPicture(const platform::Picture& p, int x, int y, int width = -1, int height = -1);
  // A page of printer operations (a print page's preview) drawn in one go:
  // each text at its place in its own font and colour and each line in its
  // colour, as Print and Line would draw them one by one at the surface's
  // DrawWidth, but the surface is redrawn once and its own font, ForeColor
  // and current position stay as they were.
  void PrintOps(const std::vector<PrintOp>& ops);
  // The colour shown at (x, y) twips (as RGB); 0xFFFFFFFF outside.
  Color Point(int x, int y) const;
  // Text size in twips in the current font.
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text = QString()) const;

  // The display list, for tests: each layer, and both in painting order.
  const std::vector<DrawOp>& persistentLayer() const { return persistent_; }
  const std::vector<DrawOp>& transientLayer() const { return transient_; }
  std::vector<DrawOp> displayList() const;
  // Everything the surface shows (back colour, picture, drawing), in pixels.
  QImage render() const;

 protected:
  virtual FontSetting canvasFont() const = 0;
  virtual Color canvasForeColor() const = 0;
  virtual Color canvasBackColor() const = 0;
  // Inside size in twips.
  virtual int canvasWidth() const = 0;
  virtual int canvasHeight() const = 0;
  virtual void canvasChanged() = 0;
  // Paints back colour, picture and layers; (0,0) twips at the painter's origin.
  void paintCanvas(QPainter& p) const;

 private:
  void add(DrawOp op);
  int currentX_ = 0, currentY_ = 0, drawWidth_ = 1;
  bool autoRedraw_ = false;
  platform::Picture picture_;
  std::vector<DrawOp> persistent_, transient_;
};

// ---- Template definitions --------------------------------------------------
template <class... I>
template <class To>
void EventSet<I...>::forwardTo(To& to, int index) {
  auto fwd = [index](auto& mine, auto& theirs) {
    mine = [&theirs, index](auto&&... a) {
      if (theirs) theirs(index, std::forward<decltype(a)>(a)...);
    };
  };
  fwd(onClick, to.onClick);
  fwd(onDblClick, to.onDblClick);
  fwd(onChange, to.onChange);
  fwd(onGotFocus, to.onGotFocus);
  fwd(onLostFocus, to.onLostFocus);
  fwd(onScroll, to.onScroll);
  fwd(onDropDown, to.onDropDown);
  fwd(onMouseDown, to.onMouseDown);
  fwd(onMouseMove, to.onMouseMove);
  fwd(onMouseUp, to.onMouseUp);
  fwd(onKeyDown, to.onKeyDown);
  fwd(onKeyPress, to.onKeyPress);
  fwd(onKeyUp, to.onKeyUp);
}

}  // namespace platform

#include "platform/windows/dispatch.h"

namespace platform {
template <class... P, class... A>
bool Control::raise(const std::function<void(P...)>& handler, A&&... args) {
  if (!handler) return true;
  return runHandler(form(), [&] { handler(std::forward<A>(args)...); });
}
}  // namespace platform
