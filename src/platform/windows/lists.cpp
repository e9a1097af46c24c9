#include "platform/windows/windows_p.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace platform {

namespace {

// Rows one em (plus a pixel above and below) high, text drawn as everywhere.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& idx) const override {
    QSize s = QStyledItemDelegate::sizeHint(opt, idx);
    s.setHeight(emPixels(opt.font) + 2);
    return s;
  }
  void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override {
    const bool selected = opt.state & QStyle::State_Selected;
    const auto group = (opt.state & QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
    if (selected) p->fillRect(opt.rect, opt.palette.color(group, QPalette::Highlight));
    p->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    drawTextBlock(*p, opt.rect.adjusted(2, 1, 0, 0), idx.data().toString(), opt.font, 0, false);
  }
};

// A list whose horizontal scroll width can be set (the original's
// horizontal extent), independent of its entries.
class ListWidget : public QListWidget {
 public:
  int extent = 0;
  void refreshExtent() { updateGeometries(); }

 protected:
  void updateGeometries() override {
    if (extent <= 0) {
      QListWidget::updateGeometries();
      return;
    }
    // Showing or hiding a bar resizes the viewport, which lays the list out
    // again from inside this call: one pass at a time.
    if (updating_) return;
    updating_ = true;
    // The list view first sets the range its entries need and then the
    // extent's range replaces it: announced each time, the two would show
    // and hide the bar in turn for ever. Only a real change is announced,
    // and the bar stays while the extent is wider than the list (as the
    // original's list keeps it), so the viewport's height settles.
    QScrollBar* h = horizontalScrollBar();
    const int oldMax = h->maximum();
    {
      const QSignalBlocker quiet(h);
      QListWidget::updateGeometries();
      const Qt::ScrollBarPolicy want =
          extent > viewport()->width() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
      if (horizontalScrollBarPolicy() != want) setHorizontalScrollBarPolicy(want);
      h->setRange(0, std::max(0, extent - viewport()->width()));
      h->setPageStep(viewport()->width());
      h->setSingleStep(8);
    }
    if (h->maximum() != oldMax) emit h->rangeChanged(h->minimum(), h->maximum());
    updating_ = false;
  }

 private:
  bool updating_ = false;
};

class ComboWidget : public QComboBox {
 public:
  std::function<void()> onPopup;
  void showPopup() override {
    if (onPopup) onPopup();
    // The drop-down list and its row look are made when first dropped down:
    // a window of many combo boxes opens without building their lists.
    if (!rowsSet_) {
      rowsSet_ = true;
      setItemDelegate(new RowDelegate(this));
    }
    QComboBox::showPopup();
  }

 private:
  bool rowsSet_ = false;
};

int findExactIn(int count, const std::function<QString(int)>& textAt, const QString& text, int start) {
  for (int i = std::max(0, start); i < count; ++i)
    if (textAt(i).compare(text, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int sortedPosition(int count, const std::function<QString(int)>& textAt, const QString& text) {
  int i = 0;
  while (i < count && textAt(i).compare(text, Qt::CaseInsensitive) <= 0) ++i;
  return i;
}

[[noreturn]] void badIndex(const char* what) { throw std::out_of_range(what); }

ListWidget* listOf(const Control* c) { return static_cast<ListWidget*>(c->widget()); }

}  // namespace

// ---- ListBox -------------------------------------------------------------------

ListBox::ListBox(Container* parent, const char* name) : Control(parent, name, false) {
  auto* w = new ListWidget;
  w->setSelectionMode(QAbstractItemView::SingleSelection);
  w->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w->setItemDelegate(new RowDelegate(w));
  w->setUniformItemSizes(true);
  w->setEditTriggers(QAbstractItemView::NoEditTriggers);
  w->setDragEnabled(false);
  w->viewport()->setMouseTracking(true);
  w->viewport()->setAttribute(Qt::WA_NoMousePropagation);
  w->setContextMenuPolicy(Qt::NoContextMenu);
  setBackColor(vbWindowBackground);
  setForeColor(vbWindowText);
  attachWidget(w);
  auto* router = new EventRouter(this, EventRouter::NoClick, true);
  router->swallowRightButton = true;
  w->installEventFilter(router);
  w->viewport()->installEventFilter(router);
  QObject::connect(w, &QListWidget::itemSelectionChanged, w, [this] {
    if (muted_) return;
    const int now = listIndex();
    if (now == lastIndex_) return;
    lastIndex_ = now;
    raise(onClick);
  });
}

int ListBox::listCount() const { return listOf(this)->count(); }

int ListBox::listIndex() const {
  const auto sel = listOf(this)->selectedItems();
  return sel.isEmpty() ? -1 : listOf(this)->row(sel.first());
}

void ListBox::setListIndex(const int& v) {
  ListWidget* w = listOf(this);
  if (v < -1 || v >= w->count()) badIndex("ListIndex out of range");
  if (v == -1) {
    w->clearSelection();
    w->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
  } else {
    w->setCurrentRow(v, QItemSelectionModel::ClearAndSelect);
    w->scrollToItem(w->item(v));
  }
  const int now = listIndex();
  if (now != lastIndex_) {  // the selection signal was muted or not sent
    lastIndex_ = now;
    raise(onClick);
  }
}

void ListBox::AddItem(const QString& text, int index) {
  ListWidget* w = listOf(this);
  if (index > w->count()) badIndex("AddItem index out of range");
  int pos = index;
  if (pos < 0) {
    pos = sorted_ ? sortedPosition(w->count(), [w](int i) { return w->item(i)->text(); }, text)
                  : w->count();
  }
  muted_ = true;
  w->insertItem(pos, text);
  muted_ = false;
  lastIndex_ = selectedRow();
  newIndex_ = pos;
}

void ListBox::AddItems(const QStringList& texts) {
  if (texts.isEmpty()) return;
  ListWidget* w = listOf(this);
  const int pos = w->count();
  muted_ = true;
  w->insertItems(pos, texts);  // one insertion of all the rows
  muted_ = false;
  lastIndex_ = selectedRow();
  newIndex_ = pos + static_cast<int>(texts.size()) - 1;
}

int ListBox::selectedRow() const {
  // Filling a list with nothing chosen is the usual case: no list of the
  // chosen entries is built for it.
  ListWidget* w = listOf(this);
  if (!w->selectionModel() || !w->selectionModel()->hasSelection()) return -1;
  return listIndex();
}

void ListBox::RemoveItem(int index) {
  ListWidget* w = listOf(this);
  if (index < 0 || index >= w->count()) badIndex("RemoveItem index out of range");
  const int selected = listIndex();
  muted_ = true;
  delete w->takeItem(index);
  if (selected == index) {
    w->clearSelection();
    w->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
  }
  muted_ = false;
  lastIndex_ = selectedRow();
}

void ListBox::Clear() {
  muted_ = true;
  listOf(this)->clear();
  muted_ = false;
  lastIndex_ = -1;
  newIndex_ = -1;
}

QString ListBox::List(int index) const {
  QListWidgetItem* it = listOf(this)->item(index);
  return it ? it->text() : QString();
}

void ListBox::setList(int index, const QString& text) {
  if (QListWidgetItem* it = listOf(this)->item(index)) it->setText(text);
  else badIndex("List index out of range");
}

long long ListBox::ItemData(int index) const {
  QListWidgetItem* it = listOf(this)->item(index);
  if (!it) badIndex("ItemData index out of range");
  return it->data(Qt::UserRole).toLongLong();
}

void ListBox::setItemData(int index, long long value) {
  QListWidgetItem* it = listOf(this)->item(index);
  if (!it) badIndex("ItemData index out of range");
  it->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(value));
}

int ListBox::findExact(const QString& text, int start) const {
  ListWidget* w = listOf(this);
  return findExactIn(w->count(), [w](int i) { return w->item(i)->text(); }, text, start);
}

void ListBox::setHorizontalExtent(int pixels) {
  extent_ = std::max(0, pixels);
  ListWidget* w = listOf(this);
  w->extent = extent_;
  if (extent_ <= 0) w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w->refreshExtent();
}

QString ListBox::text() const { return List(listIndex()); }

void ListBox::setText(const QString& v) {
  const int i = findExact(v);
  if (i >= 0) setListIndex(i);
}

int ListBox::topIndex() const {
  ListWidget* w = listOf(this);
  QListWidgetItem* it = w->itemAt(QPoint(1, 1));
  return it ? w->row(it) : 0;
}

void ListBox::setTopIndex(const int& v) {
  ListWidget* w = listOf(this);
  if (QListWidgetItem* it = w->item(v)) w->scrollToItem(it, QAbstractItemView::PositionAtTop);
}

void ListBox::applyColors() {
  Control::applyColors();
  if (widget()) static_cast<ListWidget*>(widget())->viewport()->update();
}

void ListBox::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const ListBox*>(&from)) {
    sorted_ = o->sorted_;
    setHorizontalExtent(o->extent_);
  }
}

// ---- ComboBox ------------------------------------------------------------------

struct ComboBox::Impl : TextInput {
  ComboBox* box = nullptr;
  ComboWidget* combo = nullptr;
  int last = -1;

  QLineEdit* edit() const { return combo ? combo->lineEdit() : nullptr; }
  QString currentText() const override { return edit() ? edit()->text() : QString(); }
  int selectionLength() const override { return edit() ? static_cast<int>(edit()->selectedText().size()) : 0; }
  void insertText(const QString& s) override { if (edit()) edit()->insert(s); }
  void backspace() override { if (edit()) edit()->backspace(); }
  void copy() override {
    if (edit() && edit()->hasSelectedText()) Clipboard.SetText(edit()->selectedText());
  }
  void cut() override {
    copy();
    if (edit() && edit()->hasSelectedText()) edit()->insert(QString());
  }
  void undo() override { if (edit()) edit()->undo(); }
  void selectAll() override { if (edit()) edit()->selectAll(); }
  bool readOnly() const override { return box->locked(); }
  int maxLength() const override { return box->maxLength(); }
  Control* owner() const override { return box; }
  void nativeKey(QKeyEvent* e) override { static_cast<QObject*>(combo)->event(e); }

  // Qt's current entry follows ours; an editable box keeps its text.
  void syncCurrent() {
    const QString t = currentText();
    combo->setCurrentIndex(last);
    if (edit() && edit()->text() != t) edit()->setText(t);
  }
};

TextInput* comboInput(ComboBox& b) { return b.impl(); }

ComboBox::ComboBox(Container* parent, const char* name)
    : Control(parent, name, false), d_(std::make_unique<Impl>()) {
  d_->box = this;
  setBackColor(vbWindowBackground);
  setForeColor(vbWindowText);
  auto* w = new ComboWidget;
  d_->combo = w;
  w->setInsertPolicy(QComboBox::NoInsert);
  w->setMaxVisibleItems(8);
  w->onPopup = [this] { raise(onDropDown); };
  attachWidget(w);
  auto* router = new EventRouter(this, EventRouter::NoClick, true);
  router->keyHandler = [this](QKeyEvent* e, QWidget*) {
    if (!d_->edit()) return false;
    return d_->keyPress(e);
  };
  w->installEventFilter(router);
  w->installEventFilter(makeTextExtras(w, this, d_.get()));
  QObject::connect(w, &QComboBox::activated, w, [this](int i) {
    if (i == d_->last) return;
    d_->last = i;
    raise(onClick);
  });
  setStyle(style_);
}

ComboBox::~ComboBox() = default;

void ComboBox::setStyle(const int& v) {
  style_ = v;
  ComboWidget* w = d_->combo;
  const bool editable = v != 2;
  if (w->isEditable() == editable) return;
  w->setEditable(editable);
  if (editable) {
    w->setCompleter(nullptr);
    QLineEdit* e = w->lineEdit();
    e->setMouseTracking(true);
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(e, &QLineEdit::customContextMenuRequested, e, [this, e](const QPoint& pos) {
      std::unique_ptr<QMenu> menu(textContextMenu(*this));
      menu->exec(e->mapToGlobal(pos));
    });
    QObject::connect(e, &QLineEdit::textEdited, e, [this] {
      if (d_->last >= 0 && d_->combo->itemText(d_->last) != d_->currentText()) d_->last = -1;
      raise(onChange);
    });
    if (d_->last < 0) e->clear();
  }
}

int ComboBox::listCount() const { return d_->combo->count(); }
int ComboBox::listIndex() const { return d_->last; }

void ComboBox::setListIndex(const int& v) {
  if (v < -1 || v >= d_->combo->count()) badIndex("ListIndex out of range");
  const bool changed = v != d_->last;
  d_->last = v;
  d_->combo->setCurrentIndex(v);
  if (v < 0 && d_->edit()) d_->edit()->clear();
  if (changed) raise(onClick);
}

QString ComboBox::text() const {
  if (d_->edit()) return d_->edit()->text();
  return d_->last >= 0 ? d_->combo->itemText(d_->last) : QString();
}

void ComboBox::setText(const QString& v) {
  if (QLineEdit* e = d_->edit()) {
    const QString before = e->text();
    e->setText(v);
    e->setCursorPosition(0);
    if (d_->last >= 0 && d_->combo->itemText(d_->last) != v) d_->last = -1;
    if (before != v) raise(onChange);
    return;
  }
  setListIndex(findExact(v));
}

void ComboBox::AddItem(const QString& text, int index) {
  ComboWidget* w = d_->combo;
  if (index > w->count()) badIndex("AddItem index out of range");
  int pos = index;
  if (pos < 0) {
    pos = sorted_ ? sortedPosition(w->count(), [w](int i) { return w->itemText(i); }, text) : w->count();
  }
  if (d_->last >= pos) ++d_->last;
  const QString t = d_->currentText();
  w->insertItem(pos, text);
  d_->syncCurrent();
  if (d_->edit() && d_->edit()->text() != t) d_->edit()->setText(t);
  newIndex_ = pos;
}

void ComboBox::RemoveItem(int index) {
  ComboWidget* w = d_->combo;
  if (index < 0 || index >= w->count()) badIndex("RemoveItem index out of range");
  if (d_->last == index) d_->last = -1;
  else if (d_->last > index) --d_->last;
  const QString t = d_->currentText();
  w->removeItem(index);
  d_->syncCurrent();
  if (d_->edit() && d_->edit()->text() != t) d_->edit()->setText(t);
}

void ComboBox::Clear() {
  d_->combo->clear();
  d_->last = -1;
  if (d_->edit()) d_->edit()->clear();
  newIndex_ = -1;
}

QString ComboBox::List(int index) const {
  if (index < 0 || index >= d_->combo->count()) return QString();
  return d_->combo->itemText(index);
}

void ComboBox::setList(int index, const QString& text) {
  if (index < 0 || index >= d_->combo->count()) badIndex("List index out of range");
  d_->combo->setItemText(index, text);
}

long long ComboBox::ItemData(int index) const {
  if (index < 0 || index >= d_->combo->count()) badIndex("ItemData index out of range");
  return d_->combo->itemData(index).toLongLong();
}

void ComboBox::setItemData(int index, long long value) {
  if (index < 0 || index >= d_->combo->count()) badIndex("ItemData index out of range");
  d_->combo->setItemData(index, QVariant::fromValue<qlonglong>(value));
}

int ComboBox::findExact(const QString& text, int start) const {
  ComboWidget* w = d_->combo;
  return findExactIn(w->count(), [w](int i) { return w->itemText(i); }, text, start);
}

void ComboBox::setLocked(const bool& v) {
  locked_ = v;
  if (d_->edit()) d_->edit()->setReadOnly(v);
}

void ComboBox::applyColors() {
  Control::applyColors();
  if (d_ && d_->edit()) d_->edit()->setPalette(widget()->palette());
}

void ComboBox::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const ComboBox*>(&from)) {
    setStyle(o->style_);
    sorted_ = o->sorted_;
    maxLength_ = o->maxLength_;
    setLocked(o->locked_);
  }
}

}  // namespace platform
