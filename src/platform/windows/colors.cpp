/*
 * Translates between the codes the controls use for colours, mouse pointers, buttons and keys and
 * those of Qt. The functions keep no state beyond constant tables, so they can be called in any
 * order. A key press yields two separate codes: vbKeyCode names the key, keyAsciiOf the character
 * it types, and either is 0 when there is none.
 */
#include "platform/windows/windows_p.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

Color QBColor(int index) {
  static const Color table[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                  0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                  0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  // The mask wraps any index into the table: 16 gives entry 0 and -1 gives entry 15.
  return table[index & 15];
}

Color resolveColor(Color c) {
  // A plain colour only loses its top byte. A system colour is an index in its low byte, looked up
  // below.
  if (!isSystemColor(c)) return c & 0xFFFFFF;
  // The classic desktop scheme the windows were designed against.
  static const Color system[25] = {
      RGB(212, 208, 200), RGB(58, 110, 165),  RGB(10, 36, 106),   RGB(128, 128, 128),
      RGB(212, 208, 200), RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),
      RGB(0, 0, 0),       RGB(255, 255, 255), RGB(212, 208, 200), RGB(212, 208, 200),
      RGB(128, 128, 128), RGB(10, 36, 106),   RGB(255, 255, 255), RGB(212, 208, 200),
      RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(212, 208, 200),
      RGB(255, 255, 255), RGB(64, 64, 64),    RGB(212, 208, 200), RGB(0, 0, 0),
      RGB(255, 255, 225)};
  unsigned i = c & 0xFF;
  // The last entry is 24; a higher index gives a medium grey.
  return i < 25 ? system[i] : RGB(128, 128, 128);
}

QColor qcolor(Color c) {
  Color r = resolveColor(c);
  return QColor(redOf(r), greenOf(r), blueOf(r));
}

// Codes without a case of their own get the arrow.
Qt::CursorShape cursorFor(int p) {
  switch (p) {
    case vbCrosshair: return Qt::CrossCursor;
    case vbIbeam: return Qt::IBeamCursor;
    case vbSizeAll: case vbSizePointer: return Qt::SizeAllCursor;
    case vbSizeNESW: return Qt::SizeBDiagCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeNWSE: return Qt::SizeFDiagCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbUpArrow: return Qt::UpArrowCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbNoDrop: return Qt::ForbiddenCursor;
    case vbArrowHourglass: return Qt::BusyCursor;
    case vbArrowQuestion: return Qt::WhatsThisCursor;
    case vbHandPointer: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

int vbShift(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= vbShiftMask;
  if (m & Qt::ControlModifier) s |= vbCtrlMask;
  if (m & Qt::AltModifier) s |= vbAltMask;
  return s;
}

// For the one button that caused an event; vbButtons gives the set of those held, as a sum of
// bits.
int vbButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
  }
}

int vbButtons(Qt::MouseButtons b) {
  int r = 0;
  if (b & Qt::LeftButton) r |= vbLeftButton;
  if (b & Qt::RightButton) r |= vbRightButton;
  if (b & Qt::MiddleButton) r |= vbMiddleButton;
  return r;
}

int vbKeyCode(const QKeyEvent* e) {
  const int k = e->key();
  const bool keypad = e->modifiers() & Qt::KeypadModifier;
  // Qt reports the same key for both rows of digits and tells them apart by the modifier, so the
  // keypad must be tested first; the next line would otherwise claim its digits. Key_5 gives
  // vbKeyNumpad0 + 5 here and vbKey0 + 5 there.
  if (keypad && k >= Qt::Key_0 && k <= Qt::Key_9) return vbKeyNumpad0 + (k - Qt::Key_0);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return vbKey0 + (k - Qt::Key_0);
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return vbKeyA + (k - Qt::Key_A);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    // Qt reports Shift+Tab as a key of its own. It gets the code of Tab, and the shift state comes
    // from vbShift.
    case Qt::Key_Tab: case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Asterisk: return keypad ? vbKeyMultiply : 106;
    // Off the keypad, plus and equals share 187, as Qt names the typed character and not the
    // physical key.
    case Qt::Key_Plus: return keypad ? vbKeyAdd : 187;
    case Qt::Key_Minus: return keypad ? vbKeySubtract : 189;
    case Qt::Key_Period: return keypad ? vbKeyDecimal : 190;
    case Qt::Key_Slash: return keypad ? vbKeyDivide : 191;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    default: return 0;
  }
}

int keyAsciiOf(const QKeyEvent* e) {
  const int k = e->key();
  const auto m = e->modifiers();
  // The same code as Ctrl+V, which gives 1 + 21 below, so both ways to paste look alike to a
  // handler.
  if (k == Qt::Key_Insert && (m & Qt::ShiftModifier)) return 22;
  // These keys come before the Ctrl test, so Ctrl+Enter still gives 13.
  if (k == Qt::Key_Return || k == Qt::Key_Enter) return 13;
  if (k == Qt::Key_Backspace) return 8;
  if (k == Qt::Key_Escape) return 27;
  // Ctrl with a letter gives 1 to 26, so Ctrl+C is 3. Ctrl with Alt is let through, because AltGr
  // arrives as that pair on Windows and types real characters.
  if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier)) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 1 + (k - Qt::Key_A);
    return 0;
  }
  const QString t = e->text();
  if (t.isEmpty()) return 0;
  // Read as a full code point, so a character stored as a surrogate pair gives one value above
  // 65535 and not half a pair. Only the first character of the text counts.
  const char32_t c = t.toUcs4().value(0);
  // The control codes that matter were returned above; others, such as 9 from Tab or 127 from
  // Delete, count as no character.
  if (c < 32 || c == 127) return 0;
  return static_cast<int>(c);
}

}  // namespace platform
