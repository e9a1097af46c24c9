#pragma once
// Forms (top-level windows) and their one default instance per class.
//
//   class 主視窗 : public platform::Form {
//    public:
//     主視窗();                       // design values and handler wiring
//     platform::Label 提示{this, "提示"};
//     platform::Timer 讀取檔案{this, "讀取檔案"};
//     void Form_Load();
//   };
//   主視窗::主視窗() {
//     Caption = "..."; Width = 12000; Height = 9000; BorderStyle = 0;
//     提示.Move(120, 120, 3000, 255); 提示.Caption = "...";
//     讀取檔案.Interval = 150;
//     onLoad = [this] { Form_Load(); };
//   }
//   platform::instance<主視窗>().Show();
//
// A form is a Control (Left/Top/Width/Height in twips are its outer size and
// its position on the screen; Caption, BackColor, fonts, mouse and key
// events) and a Canvas (drawing, canvas members of control.h).
// Its onClick is a click on the free surface; its onKeyDown / onKeyPress /
// onKeyUp see only keys no control took.
#include "platform/windows/control.h"

#include <memory>
#include <typeindex>

namespace platform {

class Form : public Control, public Container, public Canvas {
 public:
  Form();
  ~Form() override;

  QString caption() const { return caption_; }
  void setCaption(const QString& v);  // also the task-bar text when frameless
  // 0 none (frameless, may be switched at run time), 1 fixed single,
  // 2 sizable, 3 fixed dialog.
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(const int& v);
  // 0 normal, 1 minimised, 2 maximised.
  int windowState() const;
  void setWindowState(const int& v);

  Prop<Form, QString, &Form::caption, &Form::setCaption> Caption{this};
  Prop<Form, int, &Form::borderStyle, &Form::setBorderStyle> BorderStyle{this};
  Prop<Form, int, &Form::windowState, &Form::setWindowState> WindowState{this};

  // Shows the window (never waits); loads it first when it is not loaded.
  void Show();
  void Hide();
  // Loads without showing (raises onLoad once).
  void Load();
  bool isLoaded() const { return loaded_; }
  // Whether a handler of this form (or of its controls) is running.
  bool isBusy() const { return busy_ > 0; }
  // Every control on the form (in containers too), in creation order.
  std::vector<Control*> allControls() const;
  // A control by name ("條碼編號", "購買量(3)"); null when there is none.
  Control* findControl(const QString& name) const;
  // Internal: a TabIndex changed; the Tab order is put in TabIndex order
  // when the form is shown or the next Tab key arrives.
  void tabOrderChanged() { tabOrderDirty_ = true; }
  void applyTabOrder();
  // The control after `from` in the keyboard order that can take the focus
  // (shown and enabled, none of `leaving`'s), a tab stop first; null when
  // there is none.
  Control* nextFocusAfter(const Control* from, const Control* leaving) const;

  // Form events (besides those of EventSet).
  std::function<void()> onLoad;    // once, when loaded
  std::function<void()> onUnload;  // when unloaded
  std::function<void()> onResize;  // the size or window state changed
  // The window system asks the window to close (its close box, Alt+F4, the
  // task bar). Unset: the window is unloaded. Set: this runs instead, and
  // the window decides (a window with an exit button runs that exit).
  std::function<void()> onSystemClose;
  // Closing this window ends a stretch of work, no hot path: once an Unload
  // has destroyed it, the freed memory the process keeps goes back to the
  // system (giveBackFreedMemory, from the event loop) instead of being held
  // for reads to come.
  bool giveBackMemoryWhenDestroyed = false;

  // Outer size vs inside (ScaleWidth / ScaleHeight): a bordered window loses
  // its frame and title bar (120 x 510 twips); a frameless one nothing.
  void setWidth(const int& v) override;
  void setHeight(const int& v) override;
  void setLeft(const int& v) override;
  void setTop(const int& v) override;
  void setVisible(const bool& v) override;
  void applyGeometry() override { applyWindowGeometry(); }

  QWidget* hostWidget() const override;
  Form* ownerForm() const override { return const_cast<Form*>(this); }
  Form* form() const override { return const_cast<Form*>(this); }

  // Internal: the window system moved, resized or changed the window.
  void windowGeometryChanged();
  void paintOn(QPainter& p) const;
  void enterHandler() { ++busy_; }
  // The control that had the focus last (a window that comes back to the
  // front gives it back without a new GotFocus).
  Control* focusMemory = nullptr;
  void leaveHandler();

 protected:
  FontSetting canvasFont() const override { return font(); }
  Color canvasForeColor() const override { return foreColor(); }
  Color canvasBackColor() const override { return backColor(); }
  int canvasWidth() const override;
  int canvasHeight() const override;
  void canvasChanged() override;
  void applyColors() override;

 private:
  friend void Unload(Form& f);
  friend void destroyUnloaded();
  // The controls that can hold the keyboard focus, in keyboard order.
  std::vector<Control*> keyboardOrder() const;
  void applyWindowFlags();
  void applyWindowGeometry();
  int extraWidth() const;
  int extraHeight() const;
  QString caption_;
  int borderStyle_ = 2;
  int state_ = 0;
  int busy_ = 0;
  bool loaded_ = false;
  bool unloading_ = false;
  bool syncing_ = false;
  bool tabOrderDirty_ = false;
};

// ---- Default instances -------------------------------------------------------
namespace detail {
Form* findInstance(std::type_index type);
void addInstance(std::type_index type, std::unique_ptr<Form> form);
}  // namespace detail

// The default instance of a window class: created with its design values and
// loaded (onLoad) on first use; after Unload the next use starts afresh.
template <class F>
F& instance() {
  if (Form* f = detail::findInstance(typeid(F))) return static_cast<F&>(*f);
  auto owned = std::make_unique<F>();
  F& f = *owned;
  detail::addInstance(typeid(F), std::move(owned));
  f.Load();
  return f;
}
// Whether the default instance exists now (never creates it).
template <class F>
bool isLoaded() {
  return detail::findInstance(typeid(F)) != nullptr;
}

// Unloads a form: raises onUnload, hides it and, for a default instance,
// forgets it at once and destroys it from the event loop once none of its
// handlers is running. A form that is no default instance is only hidden and
// marked not loaded.
void Unload(Form& f);
// Tests: destroys every default instance now.
void unloadAll();
// Internal: destroys the unloaded forms that are no longer busy.
void destroyUnloaded();

}  // namespace platform
