#pragma once
// The controls. Each is a member of its form or of a container control;
// properties are VB-like (property.h), events per control.h.
#include "platform/windows/control.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace platform {

// ---- Label (lightweight) ---------------------------------------------------
// Events: Click, DblClick, MouseDown/Move/Up, Change (caption changed).
class Label : public Control {
 public:
  explicit Label(Container* parent, const char* name = nullptr);
  QString caption() const { return caption_; }
  void setCaption(const QString& v);
  // With AutoSize the label takes the caption's size (width = TextWidth).
  bool autoSize() const { return autoSize_; }
  void setAutoSize(const bool& v);
  int alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
  void setAlignment(const int& v);
  int backStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  void setBackStyle(const int& v);
  int borderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
  void setBorderStyle(const int& v);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(const bool& v);

  Prop<Label, QString, &Label::caption, &Label::setCaption> Caption{this};
  Prop<Label, bool, &Label::autoSize, &Label::setAutoSize> AutoSize{this};
  Prop<Label, int, &Label::alignment, &Label::setAlignment> Alignment{this};
  Prop<Label, int, &Label::backStyle, &Label::setBackStyle> BackStyle{this};
  Prop<Label, int, &Label::borderStyle, &Label::setBorderStyle> BorderStyle{this};
  Prop<Label, bool, &Label::wordWrap, &Label::setWordWrap> WordWrap{this};

  void copyDesign(const Control& from) override;

 protected:
  void makeWidget() override;
  void applyFont() override;

 private:
  void fitToCaption();
  QString caption_;
  bool autoSize_ = false, wordWrap_ = false;
  int alignment_ = 0, backStyle_ = 1, borderStyle_ = 0;
};

// ---- What a text box holds -------------------------------------------------
// A text box or an editable combo box is told what it holds, and that alone
// decides whether the input method composes in it: digits, amounts,
// quantities, dates, codes, barcodes, phone numbers and passwords take plain
// keys (a scanner's digits and Enter reach the box with chewing on), names
// and words compose, whatever IMEMode says. A box told nothing follows its
// IMEMode.
enum class Holds { Unset, Words, Digits, Amount, Quantity, Date, Code, Barcode, Phone, Password };
// Whether the input method composes in a box that holds `h` with `imeMode`.
bool composesIn(Holds h, int imeMode);
// The name of a kind ("words", "amount", ...), for messages and tests.
const char* holdsName(Holds h);

// ---- TextBox ---------------------------------------------------------------
// Events: Change, KeyDown, KeyPress, KeyUp, Click, DblClick, MouseDown/Move/Up,
// GotFocus, LostFocus.
class TextBox : public Control {
 public:
  explicit TextBox(Container* parent, const char* name = nullptr);
  ~TextBox() override;
  QString text() const;
  void setText(const QString& v);  // raises onChange when the text changes
  // Limits typing and pasting only (0: no limit); Text set from code is kept whole.
  int maxLength() const { return maxLength_; }
  void setMaxLength(const int& v) { maxLength_ = v; }
  bool locked() const { return locked_; }  // read-only, still focusable
  void setLocked(const bool& v);
  QString passwordChar() const { return passwordChar_; }  // "" or one character
  void setPasswordChar(const QString& v);
  // Selection: start (0-based) and length in characters, the selected text.
  int selStart() const;
  void setSelStart(const int& v);  // also empties the selection
  int selLength() const;
  void setSelLength(const int& v);
  QString selText() const;
  void setSelText(const QString& v);  // replaces the selection (raises onChange)
  // Multi-line with word wrap; set with the design values (before Show).
  bool multiLine() const { return multiLine_; }
  void setMultiLine(const bool& v);
  int scrollBars() const { return scrollBars_; }  // 0 none, 1 horizontal, 2 vertical, 3 both
  void setScrollBars(const int& v);
  int alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
  void setAlignment(const int& v);
  int borderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
  void setBorderStyle(const int& v);
  // Input method: 0 as the system has it, 2 or 3 switched off.
  int imeMode() const { return imeMode_; }
  void setImeMode(const int& v);
  // What the box holds (see Holds); set with the design values.
  Holds holds() const { return holds_; }
  void setHolds(Holds v);
  // Whether the input method is composing in the box (a preedit shows).
  bool composing() const;
  // Ends a composition in the box: what the input method shows is committed
  // as typed (KeyPress for each character), as a click elsewhere should.
  void commitComposition();

  Prop<TextBox, QString, &TextBox::text, &TextBox::setText> Text{this};
  Prop<TextBox, int, &TextBox::maxLength, &TextBox::setMaxLength> MaxLength{this};
  Prop<TextBox, bool, &TextBox::locked, &TextBox::setLocked> Locked{this};
  Prop<TextBox, QString, &TextBox::passwordChar, &TextBox::setPasswordChar> PasswordChar{this};
  Prop<TextBox, int, &TextBox::selStart, &TextBox::setSelStart> SelStart{this};
  Prop<TextBox, int, &TextBox::selLength, &TextBox::setSelLength> SelLength{this};
  Prop<TextBox, QString, &TextBox::selText, &TextBox::setSelText> SelText{this};
  Prop<TextBox, bool, &TextBox::multiLine, &TextBox::setMultiLine> MultiLine{this};
  Prop<TextBox, int, &TextBox::scrollBars, &TextBox::setScrollBars> ScrollBars{this};
  Prop<TextBox, int, &TextBox::alignment, &TextBox::setAlignment> Alignment{this};
  Prop<TextBox, int, &TextBox::borderStyle, &TextBox::setBorderStyle> BorderStyle{this};
  Prop<TextBox, int, &TextBox::imeMode, &TextBox::setImeMode> IMEMode{this};

  void copyDesign(const Control& from) override;

  struct Impl;  // internal
  Impl* impl() const { return d_.get(); }

 protected:
  void makeWidget() override;
  void applyColors() override;

 private:
  void makeEditor();
  void applyInputMethod(bool before);  // before: whether it composed
  std::unique_ptr<Impl> d_;
  int maxLength_ = 0, scrollBars_ = 0, alignment_ = 0, borderStyle_ = 1, imeMode_ = 0;
  Holds holds_ = Holds::Unset;
  bool locked_ = false, multiLine_ = false;
  QString passwordChar_;
};

// Text a window puts into a box whose text is stored (a file name picked
// from a chooser) is held to the rule of typed text: a character the data
// files cannot hold keeps it out, the box stays as it was, and the user is
// told which character, as when it is typed. True when the text was set.
bool setStorableText(TextBox& box, const QString& text);

// ---- List entries shared by ListBox and ComboBox ---------------------------
// AddItem at the end (or at an index; a sorted list puts the entry in order),
// RemoveItem, Clear, List(i), ListCount, ListIndex (-1 none), ItemData(i),
// NewIndex (where the last AddItem put its entry).

// ---- ListBox ---------------------------------------------------------------
// Events: Click (selection changed, by the user or by ListIndex), DblClick,
// MouseDown/Move/Up (a right click does not move the selection), KeyDown,
// KeyPress, KeyUp, GotFocus, LostFocus.
//
// The entries are kept as plain texts (item data only once an entry has
// some); the view asks only for the lines it draws. A list may also be
// filled by a line source (setLines): a count and a function building line
// i when it is asked for, so a long list shows without building every line.
class ListBox : public Control {
 public:
  explicit ListBox(Container* parent, const char* name = nullptr);
  ~ListBox() override;
  void AddItem(const QString& text, int index = -1);
  // The entries added at the end in the order given, in one go: the same
  // entries, NewIndex and events as AddItem(text, ListCount) for each in
  // turn (no Click; a sorted list too), without laying the list out per
  // entry.
  void AddItems(const QStringList& texts);
  // Replaces the entries by `count` lines, line i being `line(i)`, built
  // only when drawn or asked for (List, Text, findExact...): the same
  // entries, NewIndex and events as Clear() and AddItems() of every line
  // (no Click; in the order given, a sorted list too). `line` must keep its
  // data alive and answer the same text for a line every time; a later
  // change of the entries (AddItem, RemoveItem, setList) builds every line
  // once and keeps them as texts from then on.
  //
  // With `was`, the lines replace the entries there were: line i is the
  // entry that was line was(i) (-1 or out of range: a new entry), its text
  // now line(i), and the entries no line continues leave. A click pressed
  // on a continued entry still picks it where it is now; one pressed on an
  // entry that left picks nothing. Continued entries keep their order (a
  // `was` that does not counts every line new).
  void setLines(int count, std::function<QString(int)> line, const std::function<int(int)>& was = nullptr);
  void RemoveItem(int index);
  void Clear();  // also ListIndex -1 (no Click)
  QString List(int index) const;  // "" outside the list
  void setList(int index, const QString& text);
  long long ItemData(int index) const;
  void setItemData(int index, long long value);
  // The index of the entry whose whole text equals `text` (case-insensitive,
  // as the list's own search), from `start`; -1 when none.
  int findExact(const QString& text, int start = 0) const;
  // Horizontal scroll width in pixels (0: none beyond the list's width).
  void setHorizontalExtent(int pixels);
  int horizontalExtent() const { return extent_; }

  int listCount() const;
  int listIndex() const;
  void setListIndex(const int& v);  // raises onClick when it changes
  QString text() const;             // the selected entry's text, "" when none
  void setText(const QString& v);   // selects the entry with this text (if any)
  int newIndex() const { return newIndex_; }
  int topIndex() const;
  void setTopIndex(const int& v);
  bool sorted() const { return sorted_; }
  void setSorted(const bool& v) { sorted_ = v; }

  ReadProp<ListBox, int, &ListBox::listCount> ListCount{this};
  Prop<ListBox, int, &ListBox::listIndex, &ListBox::setListIndex> ListIndex{this};
  Prop<ListBox, QString, &ListBox::text, &ListBox::setText> Text{this};
  ReadProp<ListBox, int, &ListBox::newIndex> NewIndex{this};
  Prop<ListBox, int, &ListBox::topIndex, &ListBox::setTopIndex> TopIndex{this};
  Prop<ListBox, bool, &ListBox::sorted, &ListBox::setSorted> Sorted{this};

  void copyDesign(const Control& from) override;

 protected:
  void makeWidget() override;
  void applyColors() override;

 private:
  void unselect();  // nothing selected and no current entry
  int extent_ = 0, newIndex_ = -1;
  int lastIndex_ = -1;  // the index the last Click reported
  bool sorted_ = false;
  bool muted_ = false;  // own changes of the entries raise no Click
  // The entries; the list view is made when the list is first seen.
  std::unique_ptr<class ListLines> lines_;
};

// ---- ComboBox --------------------------------------------------------------
// Style 0: editable (its Text may be a prompt that is no entry); style 2:
// list-only. Events: Click (a pick from the list, also of the entry shown; ListIndex
// changed), Change (text edited or set, editable style), DropDown, KeyDown, KeyPress,
// KeyUp (typing in the edit part, filtered as a text box), GotFocus, LostFocus.
class ComboBox : public Control {
 public:
  explicit ComboBox(Container* parent, const char* name = nullptr);
  ~ComboBox() override;
  void AddItem(const QString& text, int index = -1);
  // The texts added at the end (a sorted box: each at its place) as AddItem
  // adds them one by one, the list told once.
  void AddItems(const QStringList& texts);
  void RemoveItem(int index);
  void Clear();  // entries gone; an editable box also loses its text
  QString List(int index) const;
  void setList(int index, const QString& text);
  long long ItemData(int index) const;
  void setItemData(int index, long long value);
  int findExact(const QString& text, int start = 0) const;

  int style() const { return style_; }
  void setStyle(const int& v);  // design value
  int listCount() const;
  int listIndex() const;
  void setListIndex(const int& v);  // raises onClick when it changes
  QString text() const;
  // Editable: any text (onChange when it changes; the entry stays chosen
  // only when the text is its text). List-only: chooses the entry with
  // this text, or nothing when there is none.
  void setText(const QString& v);
  int newIndex() const { return newIndex_; }
  bool sorted() const { return sorted_; }
  void setSorted(const bool& v) { sorted_ = v; }
  bool locked() const { return locked_; }
  void setLocked(const bool& v);
  int maxLength() const { return maxLength_; }
  void setMaxLength(const int& v) { maxLength_ = v; }
  // What an editable box's text holds (see Holds); set with the design values.
  Holds holds() const { return holds_; }
  void setHolds(Holds v);
  bool composing() const;

  Prop<ComboBox, int, &ComboBox::style, &ComboBox::setStyle> Style{this};
  ReadProp<ComboBox, int, &ComboBox::listCount> ListCount{this};
  Prop<ComboBox, int, &ComboBox::listIndex, &ComboBox::setListIndex> ListIndex{this};
  Prop<ComboBox, QString, &ComboBox::text, &ComboBox::setText> Text{this};
  ReadProp<ComboBox, int, &ComboBox::newIndex> NewIndex{this};
  Prop<ComboBox, bool, &ComboBox::sorted, &ComboBox::setSorted> Sorted{this};
  Prop<ComboBox, bool, &ComboBox::locked, &ComboBox::setLocked> Locked{this};
  Prop<ComboBox, int, &ComboBox::maxLength, &ComboBox::setMaxLength> MaxLength{this};

  void copyDesign(const Control& from) override;

  struct Impl;  // internal
  Impl* impl() const { return d_.get(); }

 protected:
  void makeWidget() override;
  void applyColors() override;

 private:
  void applyInputMethod();
  std::unique_ptr<Impl> d_;
  int style_ = 0, newIndex_ = -1, maxLength_ = 0;
  Holds holds_ = Holds::Unset;
  bool sorted_ = false, locked_ = false;
};

// ---- CheckBox --------------------------------------------------------------
// Events: Click (Value changed, by the user or from code), MouseDown/Move/Up,
// KeyDown, KeyPress, KeyUp, GotFocus, LostFocus.
class CheckBox : public Control {
 public:
  explicit CheckBox(Container* parent, const char* name = nullptr);
  QString caption() const { return caption_; }
  void setCaption(const QString& v);
  int value() const { return value_; }  // 0 unchecked, 1 checked, 2 grey
  void setValue(const int& v);
  int style() const { return style_; }  // 0 standard, 1 graphical (a button down while ticked)
  void setStyle(const int& v);
  platform::Picture picture() const { return picture_; }
  void setPicture(const platform::Picture& p);

  Prop<CheckBox, QString, &CheckBox::caption, &CheckBox::setCaption> Caption{this};
  Prop<CheckBox, int, &CheckBox::value, &CheckBox::setValue> Value{this};
  Prop<CheckBox, int, &CheckBox::style, &CheckBox::setStyle> Style{this};
  Prop<CheckBox, platform::Picture, &CheckBox::picture, &CheckBox::setPicture> Picture{this};

  void copyDesign(const Control& from) override;

 protected:
  void makeWidget() override;

 private:
  QString caption_;
  int value_ = 0;
  int style_ = 0;
  platform::Picture picture_;
};

// ---- OptionButton ----------------------------------------------------------
// The option buttons of one container form a group: setting one makes the
// others false. None selected is possible (all false).
// Events: Click (became selected, by the user or Value = true),
// MouseDown/Move/Up, DblClick, KeyDown, KeyPress, KeyUp, GotFocus, LostFocus.
class OptionButton : public Control {
 public:
  explicit OptionButton(Container* parent, const char* name = nullptr);
  QString caption() const { return caption_; }
  void setCaption(const QString& v);
  bool value() const { return value_; }
  void setValue(const bool& v);
  int style() const { return style_; }  // 0 standard, 1 graphical (a push button)
  void setStyle(const int& v);
  platform::Picture picture() const { return picture_; }
  void setPicture(const platform::Picture& p);

  Prop<OptionButton, QString, &OptionButton::caption, &OptionButton::setCaption> Caption{this};
  Prop<OptionButton, bool, &OptionButton::value, &OptionButton::setValue> Value{this};
  Prop<OptionButton, int, &OptionButton::style, &OptionButton::setStyle> Style{this};
  Prop<OptionButton, platform::Picture, &OptionButton::picture, &OptionButton::setPicture> Picture{this};

  void copyDesign(const Control& from) override;

 protected:
  void makeWidget() override;

 private:
  QString caption_;
  bool value_ = false;
  int style_ = 0;
  platform::Picture picture_;
};

// ---- CommandButton ---------------------------------------------------------
// Style 0 plain, 1 graphical (Picture above the Caption). Enter or Space
// clicks a focused button. Events: Click, MouseDown/Move/Up, KeyDown,
// KeyPress, KeyUp, GotFocus, LostFocus.
class CommandButton : public Control {
 public:
  explicit CommandButton(Container* parent, const char* name = nullptr);
  QString caption() const { return caption_; }
  void setCaption(const QString& v);
  int style() const { return style_; }
  void setStyle(const int& v);
  platform::Picture picture() const { return picture_; }
  void setPicture(const platform::Picture& p);
  // Pressed by the mouse only: the button never takes the focus, so no
  // Enter or Space (a scanner's, a hurried cashier's) presses it.
  bool mouseOnly() const { return mouseOnly_; }
  void setMouseOnly(const bool& v);

  Prop<CommandButton, QString, &CommandButton::caption, &CommandButton::setCaption> Caption{this};
  Prop<CommandButton, int, &CommandButton::style, &CommandButton::setStyle> Style{this};
  Prop<CommandButton, platform::Picture, &CommandButton::picture, &CommandButton::setPicture> Picture{this};
  Prop<CommandButton, bool, &CommandButton::mouseOnly, &CommandButton::setMouseOnly> MouseOnly{this};

  void copyDesign(const Control& from) override;

 protected:
  void makeWidget() override;

 private:
  QString caption_;
  int style_ = 0;
  platform::Picture picture_;
  bool mouseOnly_ = false;
};

// ---- PictureBox ------------------------------------------------------------
// A container and a drawing surface (Canvas: Picture, AutoRedraw, Cls, Print,
// Line, Box, FilledBox, PaintPicture, Point, TextWidth, TextHeight,
// CurrentX/Y, DrawWidth, ScaleWidth/Height, Image).
// A picture box takes no focus: clicking it (or the labels on it, as the
// on-screen pads are made) leaves the focus and the caret where they are.
// Events: Click, DblClick, MouseDown/Move/Up.
class PictureBox : public Control, public Container, public Canvas {
 public:
  explicit PictureBox(Container* parent, const char* name = nullptr);
  int borderStyle() const { return borderStyle_; }  // 0 none, 1 sunken border (2 pixels)
  void setBorderStyle(const int& v);
  Prop<PictureBox, int, &PictureBox::borderStyle, &PictureBox::setBorderStyle> BorderStyle{this};

  void setPicture(const platform::Picture& p) override;
  QWidget* hostWidget() const override;
  Form* ownerForm() const override;
  Form* form() const override { return ownerForm(); }
  int insetPixels() const override;
  void copyDesign(const Control& from) override;

  void paintOn(QPainter& p) const;  // internal: the widget's paintEvent

 protected:
  FontSetting canvasFont() const override { return font(); }
  Color canvasForeColor() const override { return foreColor(); }
  Color canvasBackColor() const override { return backColor(); }
  int canvasWidth() const override;
  int canvasHeight() const override;
  void canvasChanged() override;
  void applyColors() override;

 private:
  int borderStyle_ = 1;
};

// ---- Image (lightweight) ---------------------------------------------------
// Picture from another control (`a.Picture = b.Picture`), the picture store
// or a file (LoadPicture). Without Stretch the image takes the picture's
// size; with Stretch the picture fills the image.
// Events: Click, DblClick, MouseDown/Move/Up.
class Image : public Control {
 public:
  explicit Image(Container* parent, const char* name = nullptr);
  platform::Picture picture() const { return picture_; }
  void setPicture(const platform::Picture& p);
  bool stretch() const { return stretch_; }
  void setStretch(const bool& v);
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(const int& v);

  Prop<Image, platform::Picture, &Image::picture, &Image::setPicture> Picture{this};
  Prop<Image, bool, &Image::stretch, &Image::setStretch> Stretch{this};
  Prop<Image, int, &Image::borderStyle, &Image::setBorderStyle> BorderStyle{this};

  void copyDesign(const Control& from) override;

 protected:
  void makeWidget() override;

 private:
  platform::Picture picture_;
  bool stretch_ = false;
  int borderStyle_ = 0;
};

// ---- Frame -----------------------------------------------------------------
// A container with a caption and a border. Events: Click, DblClick,
// MouseDown/Move/Up.
class Frame : public Control, public Container {
 public:
  explicit Frame(Container* parent, const char* name = nullptr);
  QString caption() const { return caption_; }
  void setCaption(const QString& v);
  int borderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
  void setBorderStyle(const int& v);

  Prop<Frame, QString, &Frame::caption, &Frame::setCaption> Caption{this};
  Prop<Frame, int, &Frame::borderStyle, &Frame::setBorderStyle> BorderStyle{this};

  QWidget* hostWidget() const override;
  Form* ownerForm() const override;
  Form* form() const override { return ownerForm(); }
  void copyDesign(const Control& from) override;

 private:
  QString caption_;
  int borderStyle_ = 1;
};

// ---- Shape (lightweight, no events) ----------------------------------------
class Shape : public Control {
 public:
  explicit Shape(Container* parent, const char* name = nullptr);
  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
  int shape() const { return shape_; }
  void setShape(const int& v);
  Color borderColor() const { return borderColor_; }
  void setBorderColor(const Color& v);
  int borderWidth() const { return borderWidth_; }  // pixels
  void setBorderWidth(const int& v);
  int borderStyle() const { return borderStyle_; }  // 0 none, 1 solid, 2 dash, 3 dot
  void setBorderStyle(const int& v);
  int fillStyle() const { return fillStyle_; }  // 0 solid, 1 transparent
  void setFillStyle(const int& v);
  Color fillColor() const { return fillColor_; }
  void setFillColor(const Color& v);
  int backStyle() const { return backStyle_; }  // 0 transparent, 1 opaque (BackColor)
  void setBackStyle(const int& v);

  // The original's "Shape" property (a member cannot carry the class's name).
  Prop<Shape, int, &Shape::shape, &Shape::setShape> ShapeType{this};
  Prop<Shape, Color, &Shape::borderColor, &Shape::setBorderColor> BorderColor{this};
  Prop<Shape, int, &Shape::borderWidth, &Shape::setBorderWidth> BorderWidth{this};
  Prop<Shape, int, &Shape::borderStyle, &Shape::setBorderStyle> BorderStyle{this};
  Prop<Shape, int, &Shape::fillStyle, &Shape::setFillStyle> FillStyle{this};
  Prop<Shape, Color, &Shape::fillColor, &Shape::setFillColor> FillColor{this};
  Prop<Shape, int, &Shape::backStyle, &Shape::setBackStyle> BackStyle{this};

  void copyDesign(const Control& from) override;

 protected:
  void makeWidget() override;

 private:
  int shape_ = 0, borderWidth_ = 1, borderStyle_ = 1, fillStyle_ = 1, backStyle_ = 0;
  Color borderColor_ = vbWindowText, fillColor_ = vbBlack;
};

// ---- Line (lightweight, no events) -----------------------------------------
// End points in twips inside the container (Left/Top/Width/Height follow them).
class Line : public Control {
 public:
  explicit Line(Container* parent, const char* name = nullptr);
  int x1() const { return x1_; }
  void setX1(const int& v);
  int y1() const { return y1_; }
  void setY1(const int& v);
  int x2() const { return x2_; }
  void setX2(const int& v);
  int y2() const { return y2_; }
  void setY2(const int& v);
  Color borderColor() const { return borderColor_; }
  void setBorderColor(const Color& v);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(const int& v);
  int borderStyle() const { return borderStyle_; }  // 0 transparent, 1 solid, 2 dash, 3 dot
  void setBorderStyle(const int& v);

  Prop<Line, int, &Line::x1, &Line::setX1> X1{this};
  Prop<Line, int, &Line::y1, &Line::setY1> Y1{this};
  Prop<Line, int, &Line::x2, &Line::setX2> X2{this};
  Prop<Line, int, &Line::y2, &Line::setY2> Y2{this};
  Prop<Line, Color, &Line::borderColor, &Line::setBorderColor> BorderColor{this};
  Prop<Line, int, &Line::borderWidth, &Line::setBorderWidth> BorderWidth{this};
  Prop<Line, int, &Line::borderStyle, &Line::setBorderStyle> BorderStyle{this};

  void copyDesign(const Control& from) override;

 protected:
  void makeWidget() override;
  void applyGeometry() override;

 private:
  void placeWidget();
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, borderWidth_ = 1, borderStyle_ = 1;
  Color borderColor_ = vbWindowText;
};

// ---- Scroll bars -----------------------------------------------------------
// Min may exceed Max (the bar then runs the other way). Value set from code
// or by the arrows and the track raises Change when it changes; dragging the
// thumb raises Scroll for each step and Change when released.
// Events: Change, Scroll, KeyDown, KeyUp, GotFocus, LostFocus.
class ScrollBar : public Control {
 public:
  int min() const { return min_; }
  void setMin(const int& v);
  int max() const { return max_; }
  void setMax(const int& v);
  int value() const { return value_; }
  void setValue(const int& v);
  int smallChange() const { return small_; }
  void setSmallChange(const int& v);
  int largeChange() const { return large_; }
  void setLargeChange(const int& v);

  Prop<ScrollBar, int, &ScrollBar::min, &ScrollBar::setMin> Min{this};
  Prop<ScrollBar, int, &ScrollBar::max, &ScrollBar::setMax> Max{this};
  Prop<ScrollBar, int, &ScrollBar::value, &ScrollBar::setValue> Value{this};
  Prop<ScrollBar, int, &ScrollBar::smallChange, &ScrollBar::setSmallChange> SmallChange{this};
  Prop<ScrollBar, int, &ScrollBar::largeChange, &ScrollBar::setLargeChange> LargeChange{this};

  void copyDesign(const Control& from) override;
  void userValue(int v, bool dragging);  // internal: the bar moved
  void dragEnded();                      // internal

 protected:
  ScrollBar(Container* parent, const char* name, bool horizontal);

 private:
  void applyRange();
  int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
  int valueAtDragStart_ = 0;
  bool horizontal_;
};

class HScrollBar : public ScrollBar {
 public:
  explicit HScrollBar(Container* parent, const char* name = nullptr)
      : ScrollBar(parent, name, true) {}
};

class VScrollBar : public ScrollBar {
 public:
  explicit VScrollBar(Container* parent, const char* name = nullptr)
      : ScrollBar(parent, name, false) {}
};

}  // namespace platform
