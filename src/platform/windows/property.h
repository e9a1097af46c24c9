#pragma once
// VB-style properties, colour numbers and key codes.
//
// A property is a member object that reads and writes through the owner's
// getter and setter, so window code can say
//     條碼編號.Text = "";   if (條碼編號.Text == "123") ...;   x.Left = y.Left + 120;
// `prop()` returns the value itself (for member calls: `名稱.Text().trimmed()`).
// Every property also has its plain getter and setter (`text()`, `setText()`).
#include <QString>
#include <cstdint>
#include <type_traits>

namespace platform {

struct PropBase {};

template <class O, class T, T (O::*G)() const, void (O::*S)(const T&)>
class Prop : PropBase {
 public:
  explicit Prop(O* owner) : o_(owner) {}
  Prop(const Prop&) = delete;

  operator T() const { return (o_->*G)(); }
  T operator()() const { return (o_->*G)(); }

  Prop& operator=(const Prop& other) { (o_->*S)(other()); return *this; }
  template <class U>
    requires std::is_convertible_v<const U&, T>
  Prop& operator=(const U& v) { (o_->*S)(static_cast<T>(v)); return *this; }
  template <class U> Prop& operator+=(const U& v) { return *this = (o_->*G)() + v; }
  template <class U> Prop& operator-=(const U& v) { return *this = (o_->*G)() - v; }

 private:
  O* o_;
};

// A property that can only be read.
template <class O, class T, T (O::*G)() const>
class ReadProp : PropBase {
 public:
  explicit ReadProp(const O* owner) : o_(owner) {}
  ReadProp(const ReadProp&) = delete;
  ReadProp& operator=(const ReadProp&) = delete;
  operator T() const { return (o_->*G)(); }
  T operator()() const { return (o_->*G)(); }

 private:
  const O* o_;
};

// ---- Colours -------------------------------------------------------------
// Colour numbers as the original platform wrote them: &H00BBGGRR& for a
// colour, &H800000xx& for a system colour (xx = index below). Kept as set and
// mapped to a real colour only when painted (toQColor in colors.h).
using Color = uint32_t;

constexpr Color RGB(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// The 16 colours of QBColor(0..15).
Color QBColor(int index);

constexpr Color vbBlack = 0x000000;
constexpr Color vbRed = 0x0000FF;
constexpr Color vbGreen = 0x00FF00;
constexpr Color vbYellow = 0x00FFFF;
constexpr Color vbBlue = 0xFF0000;
constexpr Color vbMagenta = 0xFF00FF;
constexpr Color vbCyan = 0xFFFF00;
constexpr Color vbWhite = 0xFFFFFF;

constexpr Color vbScrollBars = 0x80000000;
constexpr Color vbDesktop = 0x80000001;
constexpr Color vbActiveTitleBar = 0x80000002;
constexpr Color vbInactiveTitleBar = 0x80000003;
constexpr Color vbMenuBar = 0x80000004;
constexpr Color vbWindowBackground = 0x80000005;
constexpr Color vbWindowFrame = 0x80000006;
constexpr Color vbMenuText = 0x80000007;
constexpr Color vbWindowText = 0x80000008;
constexpr Color vbTitleBarText = 0x80000009;
constexpr Color vbActiveBorder = 0x8000000A;
constexpr Color vbInactiveBorder = 0x8000000B;
constexpr Color vbApplicationWorkspace = 0x8000000C;
constexpr Color vbHighlight = 0x8000000D;
constexpr Color vbHighlightText = 0x8000000E;
constexpr Color vbButtonFace = 0x8000000F;
constexpr Color vbButtonShadow = 0x80000010;
constexpr Color vbGrayText = 0x80000011;
constexpr Color vbButtonText = 0x80000012;
constexpr Color vbInactiveCaptionText = 0x80000013;
constexpr Color vb3DHighlight = 0x80000014;
constexpr Color vb3DDKShadow = 0x80000015;
constexpr Color vb3DLight = 0x80000016;
constexpr Color vbInfoText = 0x80000017;
constexpr Color vbInfoBackground = 0x80000018;

constexpr bool isSystemColor(Color c) { return (c & 0xFF000000u) == 0x80000000u; }
// The plain colour a colour number stands for (system colours resolved to
// fixed, sensible values: window background white, button face light grey...).
Color resolveColor(Color c);
constexpr int redOf(Color c) { return c & 0xFF; }
constexpr int greenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Color c) { return (c >> 16) & 0xFF; }

// ---- Mouse and keys ------------------------------------------------------
// Mouse buttons and shift state as the mouse events pass them.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// Key codes of KeyDown / KeyUp (KeyPress gets character codes: 8 backspace,
// 13 Enter, 27 Esc, 22 Ctrl+V, 3 Ctrl+C, 24 Ctrl+X, else the character).
constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKey0 = 48;  // .. vbKey0 + 9
constexpr int vbKeyA = 65;  // .. vbKeyA + 25
constexpr int vbKeyNumpad0 = 96;  // .. + 9
constexpr int vbKeyMultiply = 106;
constexpr int vbKeyAdd = 107;
constexpr int vbKeySubtract = 109;
constexpr int vbKeyDecimal = 110;
constexpr int vbKeyDivide = 111;
constexpr int vbKeyF1 = 112;  // .. vbKeyF1 + 11

// Mouse pointers (MousePointer property).
constexpr int vbDefault = 0;
constexpr int vbArrow = 1;
constexpr int vbCrosshair = 2;
constexpr int vbIbeam = 3;
constexpr int vbSizeAll = 5;
constexpr int vbSizeNESW = 6;
constexpr int vbSizeNS = 7;
constexpr int vbSizeNWSE = 8;
constexpr int vbSizeWE = 9;
constexpr int vbUpArrow = 10;
constexpr int vbHourglass = 11;
constexpr int vbNoDrop = 12;
constexpr int vbArrowHourglass = 13;
constexpr int vbArrowQuestion = 14;
constexpr int vbSizePointer = 15;
constexpr int vbHandPointer = 99;  // a pointing hand

// Twips per pixel on our screens (96 dots per inch).
constexpr int kTwipsPerPixel = 15;

}  // namespace platform
