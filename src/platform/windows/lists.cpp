#include "platform/windows/windows_p.h"

#include "platform/core/text_order.h"

#include <QAbstractListModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <array>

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

// The entries of a list box: texts, or a line source building each line
// when asked (a few recent lines kept), and item data only once set.
class LineModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int count() const { return source_ ? sourceCount_ : static_cast<int>(texts_.size()); }
  // Line i (0 <= i < count()).
  QString text(int i) const {
    if (!source_) return texts_[static_cast<size_t>(i)];
    Cached& c = cache_[static_cast<size_t>(i) % cache_.size()];
    if (c.row != i) {
      c.text = source_(i);
      c.row = i;
    }
    return c.text;
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : count();
  }
  QVariant data(const QModelIndex& idx, int role) const override {
    if (!idx.isValid() || idx.row() >= count()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return text(idx.row());
    if (role == Qt::UserRole && static_cast<size_t>(idx.row()) < data_.size())
      return QVariant::fromValue<qlonglong>(data_[static_cast<size_t>(idx.row())]);
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex& idx) const override {
    return idx.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
  }

  // True while the entries are known to be in text order: every one was put
  // in its place by a sorted AddItem (`ordered`) since the list was empty.
  bool inOrder() const { return count() <= 1 || inOrder_; }

  void insert(int pos, const QStringList& texts, bool ordered = false) {
    inOrder_ = ordered && inOrder();
    materialise();
    const int n = static_cast<int>(texts.size());
    beginInsertRows(QModelIndex(), pos, pos + n - 1);
    texts_.insert(texts_.begin() + pos, texts.cbegin(), texts.cend());
    if (!data_.empty()) data_.insert(data_.begin() + pos, static_cast<size_t>(n), 0);
    endInsertRows();
  }
  void remove(int i) {
    materialise();
    beginRemoveRows(QModelIndex(), i, i);
    texts_.erase(texts_.begin() + i);
    if (!data_.empty()) data_.erase(data_.begin() + i);
    endRemoveRows();
  }
  void setText(int i, const QString& t) {
    inOrder_ = false;
    materialise();
    texts_[static_cast<size_t>(i)] = t;
    const QModelIndex idx = index(i);
    emit dataChanged(idx, idx, {Qt::DisplayRole, Qt::EditRole});
  }
  // Replaces every entry with `n` lines of `source` (none without one),
  // line i continuing the entry that was row was(i) (see ListBox::setLines):
  // the entries no line continues are removed and the new ones inserted,
  // so that what follows an entry (a press noted on it) finds it where it
  // is now, and then every row takes its line.
  void refill(std::function<QString(int)> source, int n, const std::function<int(int)>& was) {
    if (!source) n = 0;
    n = std::max(0, n);
    const int old = count();
    std::vector<int> from(static_cast<size_t>(n), -1);
    int last = -1;
    for (int i = 0; was && i < n; ++i) {
      const int w = was(i);
      if (w < 0 || w >= old) continue;
      if (w <= last) {  // out of order: every line new
        from.assign(from.size(), -1);
        break;
      }
      from[static_cast<size_t>(i)] = last = w;
    }
    if (last < 0) {
      reset(std::move(source), n);
      return;
    }
    materialise();
    std::vector<bool> kept(static_cast<size_t>(old), false);
    for (const int w : from)
      if (w >= 0) kept[static_cast<size_t>(w)] = true;
    // A run of rows at a time, from the end: the rows kept end up first,
    // in their order.
    for (int i = old - 1; i >= 0;) {
      if (kept[static_cast<size_t>(i)]) {
        --i;
        continue;
      }
      int j = i;
      while (j > 0 && !kept[static_cast<size_t>(j - 1)]) --j;
      beginRemoveRows(QModelIndex(), j, i);
      texts_.erase(texts_.begin() + j, texts_.begin() + i + 1);
      if (!data_.empty()) data_.erase(data_.begin() + j, data_.begin() + i + 1);
      endRemoveRows();
      i = j - 1;
    }
    // The new rows at their lines, a run at a time: row i is then line i.
    for (int i = 0; i < n;) {
      if (from[static_cast<size_t>(i)] >= 0) {
        ++i;
        continue;
      }
      int j = i;
      while (j + 1 < n && from[static_cast<size_t>(j + 1)] < 0) ++j;
      beginInsertRows(QModelIndex(), i, j);
      texts_.insert(texts_.begin() + i, static_cast<size_t>(j - i + 1), QString());
      if (!data_.empty()) data_.insert(data_.begin() + i, static_cast<size_t>(j - i + 1), 0);
      endInsertRows();
      i = j + 1;
    }
    // The same rows, now built from the source (no item data, as a source's
    // lines have none).
    texts_.clear();
    texts_.shrink_to_fit();
    data_.clear();
    data_.shrink_to_fit();
    source_ = std::move(source);
    sourceCount_ = n;
    inOrder_ = false;
    forget();
    emit dataChanged(index(0), index(n - 1));
  }
  // Replaces every entry: texts, or (with a source) `n` lines of it.
  void reset(std::function<QString(int)> source, int n) {
    beginResetModel();
    texts_.clear();
    texts_.shrink_to_fit();
    data_.clear();
    data_.shrink_to_fit();
    source_ = std::move(source);
    sourceCount_ = source_ ? std::max(0, n) : 0;
    inOrder_ = false;
    forget();
    endResetModel();
  }

  long long itemData(int i) const {
    return static_cast<size_t>(i) < data_.size() ? data_[static_cast<size_t>(i)] : 0;
  }
  void setItemData(int i, long long v) {
    if (data_.empty()) data_.assign(static_cast<size_t>(count()), 0);
    data_[static_cast<size_t>(i)] = v;
    const QModelIndex idx = index(i);
    emit dataChanged(idx, idx, {Qt::UserRole});
  }

 private:
  // A change of the entries needs them as texts: every line of the source
  // is built once (the rows stay the same rows, so the view is not told).
  void materialise() {
    if (!source_) return;
    std::vector<QString> all;
    all.reserve(static_cast<size_t>(sourceCount_));
    for (int i = 0; i < sourceCount_; ++i) all.push_back(text(i));
    texts_ = std::move(all);
    source_ = nullptr;
    sourceCount_ = 0;
    forget();
  }
  void forget() {
    for (Cached& c : cache_) c = Cached{};
  }

  struct Cached {
    int row = -1;
    QString text;
  };
  std::vector<QString> texts_;
  std::vector<long long> data_;  // empty while no entry has data
  std::function<QString(int)> source_;
  int sourceCount_ = 0;
  bool inOrder_ = false;
  mutable std::array<Cached, 128> cache_{};
};

// A list whose horizontal scroll width can be set (the original's
// horizontal extent), independent of its entries. It shows whole lines
// only, as the original's lists do: the rows' area ends at the last line
// that fits, the rest of the box stays empty, so no line is seen cut.
class ListView : public QListView {
 public:
  LineModel* lines = nullptr;
  int extent = 0;
  void refreshExtent() { updateGeometries(); }

 protected:
  void updateGeometries() override {
    wholeLines();
    if (extent <= 0) {
      QListView::updateGeometries();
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
      QListView::updateGeometries();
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
  // The viewport's bottom margin: what is left below the whole rows that
  // fit (a box lower than one row keeps all its height).
  void wholeLines() {
    const int row = emPixels(font()) + 2;  // RowDelegate's row
    const QMargins m = viewportMargins();
    const QScrollBar* h = horizontalScrollBar();
    const bool bar = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                     (horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded && h->isVisible());
    const int room = contentsRect().height() - (bar ? h->sizeHint().height() : 0);
    const int rest = room >= row ? room % row : 0;
    if (m.bottom() != rest) setViewportMargins(m.left(), m.top(), m.right(), rest);
  }
  bool updating_ = false;
};

// Presses that came to a window so far.
quint64 g_presses = 0;

// The entry under the pointer when the last press came to a window: the
// list it is in and the entry itself, which the list's model keeps at its
// row through every row added or removed before it (invalid once the entry
// is removed, or every entry replaced).
struct Pressed {
  quint64 press = 0;
  QPointer<QAbstractItemView> view;
  bool onEntry = false;
  QPersistentModelIndex entry;
};
Pressed g_pressed;

// A click on a list acts on the entry the pointer was on when the button
// went down. Between the press coming to the window and the list taking
// it, the focus moves to the list, and the input method's commit there
// (of a name still composing in a search box) runs the box's handlers,
// which may narrow, refill or scroll the list: the press would then land on
// whatever entry took the place. The press picks the entry pressed where it
// is now, or nothing when that entry is gone (the narrowed list shown); an
// entry of the same text is another entry. The rest of that click (its
// moves, its release, a double click's second press) leaves the choice
// alone.
class PickPressed : public QObject {
 public:
  PickPressed(QAbstractItemView* view, std::function<void(int)> pick)
      : QObject(view), view_(view), pick_(std::move(pick)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress: {
        held_ = false;
        auto* m = static_cast<QMouseEvent*>(e);
        const Pressed p = std::exchange(g_pressed, Pressed{});
        if (m->button() != Qt::LeftButton || p.press != g_presses || p.press == 0 || p.view != view_) return false;
        const QModelIndex now = view_->indexAt(m->position().toPoint());
        const int nowRow = now.isValid() ? now.row() : -1;
        // -1: no entry was pressed; -2: the entry pressed is gone.
        const int row = !p.onEntry ? -1 : p.entry.isValid() ? p.entry.row() : -2;
        if (row == nowRow) return false;  // under the pointer still
        held_ = true;
        if (row >= 0) pick_(row);
        return true;
      }
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return held_ && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
      case QEvent::MouseMove:
        return held_ && (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton);
      default:
        return false;
    }
  }

 private:
  QAbstractItemView* view_;
  std::function<void(int)> pick_;
  bool held_ = false;  // the rest of a click taken here
};

bool enterKey(const QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<const QKeyEvent*>(e)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}

class ComboWidget : public QComboBox {
 public:
  std::function<void()> onPopup;
  // An entry of the drop-down list picked (by the mouse, Enter, a key).
  std::function<void(int)> onPick;
  // Makes the text part of an editable box that has none yet (it is made
  // when the box is first shown or its text is first used).
  std::function<void()> needEdit;
  // True while the text part finishes an edit (the focus leaves the box, or
  // Enter): Qt then chooses the entry equal to the typed text and calls it
  // activated, though nothing was picked from the list.
  bool finishingEdit = false;
  void showPopup() override {
    makeEditOwed();
    if (onPopup) onPopup();
    // The drop-down list and its row look are made when first dropped down:
    // a window of many combo boxes opens without building their lists.
    if (!rowsSet_) {
      rowsSet_ = true;
      setItemDelegate(new RowDelegate(this));
      view()->viewport()->installEventFilter(new PickPressed(view(), [this](int row) {
        hidePopup();
        setCurrentIndex(row);
        if (onPick) onPick(row);
      }));
    }
    payFontOwed();
    QComboBox::showPopup();
  }

  // The drop-down list gets the box's font when it is made (a font change
  // would otherwise build it only to give it the font).
  void payFontOwed() {
    if (!fontOwed_ || !listMade()) return;
    fontOwed_ = false;
    view()->parentWidget()->setFont(font());
    view()->doItemsLayout();
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Show) makeEditOwed();
    if (lineEdit() && (e->type() == QEvent::FocusOut || enterKey(e))) {
      const bool was = finishingEdit;
      finishingEdit = true;
      const bool taken = QComboBox::event(e);
      finishingEdit = was;
      return taken;
    }
    return QComboBox::event(e);
  }
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::FontChange && !lineEdit() && !listMade()) {
      fontOwed_ = true;
      QWidget::changeEvent(e);
      return;
    }
    QComboBox::changeEvent(e);
  }

 public:
  void makeEditOwed() {
    if (!needEdit) return;
    const std::function<void()> make = std::move(needEdit);
    needEdit = nullptr;
    make();
  }

 private:
  // The drop-down list is a window of its own among the box's children.
  bool listMade() const {
    for (QObject* o : children())
      if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) return true;
    return false;
  }
  bool rowsSet_ = false;
  bool fontOwed_ = false;
};

int findExactIn(int count, const std::function<QString(int)>& textAt, const QString& text, int start) {
  for (int i = std::max(0, start); i < count; ++i)
    if (textAt(i).compare(text, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// A sorted list's place for a new entry: after every entry before the first
// that sorts after it. Entries in order are halved; others (put in by index
// or while the list was not sorted) are walked.
int sortedPosition(const LineModel& m, const QString& text) {
  const int count = m.count();
  if (m.inOrder()) {
    int lo = 0, hi = count;
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (compareTexts(m.text(mid), text) <= 0) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  }
  int i = 0;
  while (i < count && compareTexts(m.text(i), text) <= 0) ++i;
  return i;
}

[[noreturn]] void badIndex(const char* what) { throw std::out_of_range(what); }

ListView* listOf(const Control* c) { return static_cast<ListView*>(c->widget()); }

}  // namespace

void notePressInLists(QWindow* window, const QPointF& at) {
  ++g_presses;
  QWidget* top = nullptr;
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->windowHandle() == window) top = t;
  if (!top) return;
  const QPoint p = at.toPoint();
  QWidget* hit = top->childAt(p);
  for (QWidget* w = hit; w && w != top; w = w->parentWidget()) {
    auto* v = qobject_cast<QAbstractItemView*>(w);
    if (!v) continue;
    if (hit != v->viewport()) return;  // a scroll bar, the frame
    const QModelIndex idx = v->indexAt(v->viewport()->mapFrom(top, p));
    g_pressed = Pressed{g_presses, v, idx.isValid(), QPersistentModelIndex(idx)};
    return;
  }
}

// A list box's entries: they need no view, so a list not seen yet keeps
// them alone.
class ListLines : public LineModel {
 public:
  using LineModel::LineModel;
};

// ---- ListBox -------------------------------------------------------------------

ListBox::ListBox(Container* parent, const char* name)
    : Control(parent, name, false), lines_(std::make_unique<ListLines>()) {
  setBackColor(vbWindowBackground);
  setForeColor(vbWindowText);
  deferWidget();
}

// The view goes before its entries.
ListBox::~ListBox() { delete made(); }

void ListBox::makeWidget() {
  auto* w = new ListView;
  for (QScrollBar* bar : {w->verticalScrollBar(), w->horizontalScrollBar()}) bar->setStyle(controlLook());
  // The row look and uniform rows before the entries: set afterwards, each
  // would lay the entries out again (the first layout with the style's own
  // row look, measuring a line in a way no row is drawn).
  w->setItemDelegate(new RowDelegate(w));
  w->setUniformItemSizes(true);
  w->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w->lines = lines_.get();
  w->setModel(w->lines);
  w->setSelectionMode(QAbstractItemView::SingleSelection);
  w->setEditTriggers(QAbstractItemView::NoEditTriggers);
  w->setDragEnabled(false);
  w->viewport()->setMouseTracking(true);
  w->viewport()->setAttribute(Qt::WA_NoMousePropagation);
  w->setContextMenuPolicy(Qt::NoContextMenu);
  attachWidget(w);
  if (extent_ > 0) {
    w->extent = extent_;
    w->refreshExtent();
  }
  // The entry pressed picked (its filter sees the press after the
  // router's MouseDown).
  w->viewport()->installEventFilter(new PickPressed(w, [this](int row) { setListIndex(row); }));
  auto* router = new EventRouter(this, EventRouter::NoClick, true);
  router->swallowRightButton = true;
  w->installEventFilter(router);
  w->viewport()->installEventFilter(router);
  QObject::connect(w->selectionModel(), &QItemSelectionModel::selectionChanged, w, [this] {
    if (muted_) return;
    const int now = listIndex();
    if (now == lastIndex_) return;
    lastIndex_ = now;
    raise(onClick);
  });
}

int ListBox::listCount() const { return lines_->count(); }

int ListBox::listIndex() const {
  if (!made()) return -1;  // a list not seen yet has nothing selected
  const QItemSelectionModel* sm = listOf(this)->selectionModel();
  if (!sm->hasSelection()) return -1;
  const QModelIndexList sel = sm->selectedIndexes();
  return sel.isEmpty() ? -1 : sel.first().row();
}

void ListBox::unselect() {
  if (!made()) return;
  ListView* w = listOf(this);
  w->clearSelection();
  w->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBox::setListIndex(const int& v) {
  if (v < -1 || v >= listCount()) badIndex("ListIndex out of range");
  if (v == -1) {
    unselect();
  } else {
    ListView* w = listOf(this);
    const QModelIndex idx = w->lines->index(v);
    w->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
    w->scrollTo(idx);
  }
  const int now = listIndex();
  if (now != lastIndex_) {  // the selection signal was muted or not sent
    lastIndex_ = now;
    raise(onClick);
  }
}

void ListBox::AddItem(const QString& text, int index) {
  LineModel* m = lines_.get();
  if (index > m->count()) badIndex("AddItem index out of range");
  int pos = index;
  if (pos < 0) pos = sorted_ ? sortedPosition(*m, text) : m->count();
  muted_ = true;
  m->insert(pos, QStringList{text}, sorted_ && index < 0);
  muted_ = false;
  lastIndex_ = listIndex();
  newIndex_ = pos;
}

void ListBox::AddItems(const QStringList& texts) {
  if (texts.isEmpty()) return;
  LineModel* m = lines_.get();
  const int pos = m->count();
  muted_ = true;
  m->insert(pos, texts);  // one insertion of all the rows
  muted_ = false;
  lastIndex_ = listIndex();
  newIndex_ = pos + static_cast<int>(texts.size()) - 1;
}

void ListBox::setLines(int count, std::function<QString(int)> line, const std::function<int(int)>& was) {
  if (!line) count = 0;  // no lines without a source
  count = std::max(0, count);
  muted_ = true;
  if (made()) listOf(this)->selectionModel()->clear();
  lines_->refill(count > 0 ? std::move(line) : nullptr, count, was);
  muted_ = false;
  lastIndex_ = -1;
  newIndex_ = count - 1;
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= listCount()) badIndex("RemoveItem index out of range");
  const int selected = listIndex();
  muted_ = true;
  lines_->remove(index);
  if (selected == index) unselect();
  muted_ = false;
  lastIndex_ = listIndex();
}

void ListBox::Clear() {
  muted_ = true;
  if (made()) listOf(this)->selectionModel()->clear();
  lines_->reset(nullptr, 0);
  muted_ = false;
  lastIndex_ = -1;
  newIndex_ = -1;
}

QString ListBox::List(int index) const {
  const LineModel* m = lines_.get();
  return index >= 0 && index < m->count() ? m->text(index) : QString();
}

void ListBox::setList(int index, const QString& text) {
  if (index < 0 || index >= listCount()) badIndex("List index out of range");
  lines_->setText(index, text);
}

long long ListBox::ItemData(int index) const {
  if (index < 0 || index >= listCount()) badIndex("ItemData index out of range");
  return lines_->itemData(index);
}

void ListBox::setItemData(int index, long long value) {
  if (index < 0 || index >= listCount()) badIndex("ItemData index out of range");
  lines_->setItemData(index, value);
}

int ListBox::findExact(const QString& text, int start) const {
  const LineModel* m = lines_.get();
  return findExactIn(m->count(), [m](int i) { return m->text(i); }, text, start);
}

void ListBox::setHorizontalExtent(int pixels) {
  extent_ = std::max(0, pixels);
  if (!made()) return;  // given to the view when it is made
  ListView* w = listOf(this);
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
  if (!made()) return 0;
  const QModelIndex idx = listOf(this)->indexAt(QPoint(1, 1));
  return idx.isValid() ? idx.row() : 0;
}

void ListBox::setTopIndex(const int& v) {
  if (v < 0 || v >= listCount()) return;
  ListView* w = listOf(this);
  w->scrollTo(w->lines->index(v), QAbstractItemView::PositionAtTop);
}

void ListBox::applyColors() {
  Control::applyColors();
  if (made()) listOf(this)->viewport()->update();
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
  ComboWidget* combo = nullptr;  // made when the box is first seen or used
  ListLines lines;               // the entries, with or without the box
  int last = -1;
  // An editable box whose text part is not made yet: its text is kept here
  // and no entry is chosen. Most boxes of a window are never typed into, and
  // many are never shown; the text part costs more than the rest of the box.
  bool pending = false;
  QString pendingText;       // what the text part will show
  bool pendingAtEnd = false;  // its cursor after the text, else before it
  bool paletteOwed = false;  // colours set since the box was made

  void makeEdit();
  // The text part, made if it is owed.
  QLineEdit* edit() const {
    if (pending) const_cast<Impl*>(this)->makeEdit();
    return combo ? combo->lineEdit() : nullptr;
  }
  // The text part if there is one (reading the text needs none).
  QLineEdit* madeEdit() const { return combo ? combo->lineEdit() : nullptr; }
  QString currentText() const override {
    if (pending) return pendingText;
    return madeEdit() ? madeEdit()->text() : QString();
  }
  int selectionLength() const override {
    return madeEdit() ? static_cast<int>(madeEdit()->selectedText().size()) : 0;
  }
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
  void nativeKey(QKeyEvent* e) override { static_cast<QObject*>(box->widget())->event(e); }

  // Qt's current entry follows ours; an editable box keeps its text.
  void syncCurrent() {
    if (!combo) return;
    const QString t = currentText();
    combo->setCurrentIndex(last);
    if (madeEdit() && madeEdit()->text() != t) madeEdit()->setText(t);
  }
};

void ComboBox::Impl::makeEdit() {
  if (!pending) return;
  if (!combo) box->widget();  // the box first: it may make the text part itself
  if (!pending) return;
  pending = false;
  combo->needEdit = nullptr;
  combo->setEditable(true);
  combo->payFontOwed();
  combo->setCompleter(nullptr);
  QLineEdit* e = combo->lineEdit();
  e->setStyle(controlLook());
  e->setMouseTracking(true);
  e->setContextMenuPolicy(Qt::CustomContextMenu);
  ComboBox* b = box;
  QObject::connect(e, &QLineEdit::customContextMenuRequested, e, [b, e](const QPoint& pos) {
    std::unique_ptr<QMenu> menu(textContextMenu(*b));
    menu->exec(e->mapToGlobal(pos));
  });
  QObject::connect(e, &QLineEdit::textEdited, e, [this, b] {
    if (last >= 0 && lines.text(last) != currentText()) last = -1;
    b->raise(b->onChange);
  });
  e->clear();
  if (!pendingText.isEmpty()) {
    e->setText(pendingText);
    if (!pendingAtEnd) e->setCursorPosition(0);
    pendingText.clear();
  }
  if (b->locked()) e->setReadOnly(true);
  b->applyInputMethod();
  if (paletteOwed) e->setPalette(combo->palette());
  paletteOwed = false;
}

TextInput* comboInput(ComboBox& b) { return b.impl(); }

ComboBox::ComboBox(Container* parent, const char* name)
    : Control(parent, name, false), d_(std::make_unique<Impl>()) {
  d_->box = this;
  setBackColor(vbWindowBackground);
  setForeColor(vbWindowText);
  setStyle(style_);
  deferWidget();
}

// The box goes before its entries.
ComboBox::~ComboBox() { delete made(); }

void ComboBox::makeWidget() {
  auto* w = new ComboWidget;
  w->setStyle(controlLook());
  w->setModel(&d_->lines);
  w->setInsertPolicy(QComboBox::NoInsert);
  w->setMaxVisibleItems(8);
  w->onPopup = [this] { raise(onDropDown); };
  w->setCurrentIndex(d_->last);  // taking the entries chose the first
  d_->combo = w;
  // An editable box's text part is made when first needed (shown, as
  // attaching may do, typed into, given an entry).
  if (d_->pending) {
    d_->paletteOwed = false;
    w->needEdit = [this] { d_->makeEdit(); };
  }
  attachWidget(w);
  auto* router = new EventRouter(this, EventRouter::NoClick, true);
  router->keyHandler = [this](QKeyEvent* e, QWidget*) {
    if (!d_->edit()) return false;
    return d_->keyPress(e);
  };
  w->installEventFilter(router);
  w->installEventFilter(makeTextExtras(w, this, d_.get()));
  // A pick of the entry shown is a pick too: the handler reads again what
  // it shows.
  w->onPick = [this](int i) {
    d_->last = i;
    raise(onClick);
  };
  QObject::connect(w, &QComboBox::activated, w, [this, w](int i) {
    // A typed text that equals an entry picks nothing: the chosen entry
    // stays, and Qt's follows it again.
    if (w->finishingEdit) {
      d_->syncCurrent();
      return;
    }
    // Anything else is a pick: the mouse or Enter on an entry of the
    // dropped list, or a key that moved the closed box to another entry (Qt
    // signals those only when the entry changes).
    w->onPick(i);
  });
  if (d_->pending && d_->last >= 0) d_->makeEdit();  // showing the chosen entry
}

void ComboBox::setStyle(const int& v) {
  style_ = v;
  ComboWidget* w = d_->combo;
  const bool editable = v != 2;
  if (!editable && d_->pending) {
    d_->pending = false;
    d_->pendingText.clear();
    if (w) w->needEdit = nullptr;
    return;
  }
  if (!w) {
    // A list-only box showing an entry turns editable with the entry's text
    // in its text part: that needs the box. Otherwise the box, when made,
    // takes the style.
    if (!(editable && !d_->pending && d_->last >= 0)) {
      d_->pending = editable;
      return;
    }
    w = static_cast<ComboWidget*>(widget());
  }
  if (w->isEditable() == editable || (editable && d_->pending)) return;
  if (!editable) {
    w->setEditable(false);
    w->payFontOwed();
    return;
  }
  // An empty text part is made when first needed; one showing the chosen
  // entry now.
  d_->pending = true;
  d_->paletteOwed = false;
  w->needEdit = [this] { d_->makeEdit(); };
  if (d_->last >= 0 || w->isVisible()) d_->makeEdit();
}

int ComboBox::listCount() const { return d_->lines.count(); }
int ComboBox::listIndex() const { return d_->last; }

void ComboBox::setListIndex(const int& v) {
  if (v < -1 || v >= listCount()) badIndex("ListIndex out of range");
  const bool changed = v != d_->last;
  if (v >= 0) d_->edit();  // the entry's text shows in the text part
  d_->last = v;
  if (d_->combo) d_->combo->setCurrentIndex(v);
  if (v < 0 && d_->madeEdit()) d_->madeEdit()->clear();
  if (v < 0) d_->pendingText.clear();
  if (changed) raise(onClick);
}

QString ComboBox::text() const {
  if (d_->pending) return d_->pendingText;
  if (d_->madeEdit()) return d_->madeEdit()->text();
  return d_->last >= 0 ? d_->lines.text(d_->last) : QString();
}

void ComboBox::setText(const QString& v) {
  if (d_->pending) {  // kept until the text part is made; no entry is chosen
    const bool changed = d_->pendingText != v;
    d_->pendingText = v;
    d_->pendingAtEnd = false;
    if (changed) raise(onChange);
    return;
  }
  if (QLineEdit* e = d_->edit()) {
    if (d_->last >= 0 && d_->lines.text(d_->last) != v) d_->last = -1;
    // The text it has already: nothing changes (caret, selection and a
    // composition showing stay). A composition showing goes in first.
    if (e->text() == v) return;
    const bool typing = d_->typing > 0 || d_->composing();
    if (d_->composing() && (endComposition(*this), e->text() == v)) return;
    e->setText(v);
    e->setCursorPosition(typing ? static_cast<int>(v.size()) : 0);
    raise(onChange);
    return;
  }
  setListIndex(findExact(v));
}

void ComboBox::AddItem(const QString& text, int index) {
  ListLines& m = d_->lines;
  if (index > m.count()) badIndex("AddItem index out of range");
  int pos = index;
  if (pos < 0) pos = sorted_ ? sortedPosition(m, text) : m.count();
  if (d_->last >= pos) ++d_->last;
  // A text part would have its text put back, the cursor after it.
  d_->pendingAtEnd = true;
  const QString t = d_->currentText();
  m.insert(pos, QStringList{text}, sorted_ && index < 0);
  d_->syncCurrent();
  if (d_->madeEdit() && d_->madeEdit()->text() != t) d_->madeEdit()->setText(t);
  newIndex_ = pos;
}

void ComboBox::AddItems(const QStringList& texts) {
  if (texts.isEmpty()) return;
  if (sorted_) {
    for (const QString& t : texts) AddItem(t);
    return;
  }
  ListLines& m = d_->lines;
  const int pos = m.count();
  d_->pendingAtEnd = true;  // as in AddItem
  const QString t = d_->currentText();
  m.insert(pos, texts, false);
  d_->syncCurrent();
  if (d_->madeEdit() && d_->madeEdit()->text() != t) d_->madeEdit()->setText(t);
  newIndex_ = pos + static_cast<int>(texts.size()) - 1;
}

void ComboBox::RemoveItem(int index) {
  ListLines& m = d_->lines;
  if (index < 0 || index >= m.count()) badIndex("RemoveItem index out of range");
  if (d_->last == index) d_->last = -1;
  else if (d_->last > index) --d_->last;
  d_->pendingAtEnd = true;  // as in AddItem
  const QString t = d_->currentText();
  m.remove(index);
  d_->syncCurrent();
  if (d_->madeEdit() && d_->madeEdit()->text() != t) d_->madeEdit()->setText(t);
}

void ComboBox::Clear() {
  d_->lines.reset(nullptr, 0);
  d_->last = -1;
  d_->syncCurrent();
  if (d_->madeEdit()) d_->madeEdit()->clear();
  d_->pendingText.clear();
  newIndex_ = -1;
}

QString ComboBox::List(int index) const {
  if (index < 0 || index >= listCount()) return QString();
  return d_->lines.text(index);
}

void ComboBox::setList(int index, const QString& text) {
  if (index < 0 || index >= listCount()) badIndex("List index out of range");
  d_->lines.setText(index, text);
}

long long ComboBox::ItemData(int index) const {
  if (index < 0 || index >= listCount()) badIndex("ItemData index out of range");
  return d_->lines.itemData(index);
}

void ComboBox::setItemData(int index, long long value) {
  if (index < 0 || index >= listCount()) badIndex("ItemData index out of range");
  d_->lines.setItemData(index, value);
}

int ComboBox::findExact(const QString& text, int start) const {
  const ListLines& m = d_->lines;
  return findExactIn(m.count(), [&m](int i) { return m.text(i); }, text, start);
}

void ComboBox::setLocked(const bool& v) {
  locked_ = v;
  if (d_->madeEdit()) d_->madeEdit()->setReadOnly(v);
  applyInputMethod();
}

void ComboBox::setHolds(Holds v) {
  holds_ = v;
  applyInputMethod();
}

bool ComboBox::composing() const { return d_->composing(); }

// The box is the focus of its text part: it answers the input method.
void ComboBox::applyInputMethod() {
  QWidget* w = made();
  if (!w || !d_->madeEdit()) return;
  const bool on = takesComposition(*this);
  if (w->testAttribute(Qt::WA_InputMethodEnabled) == on) return;
  w->setAttribute(Qt::WA_InputMethodEnabled, on);
  if (QGuiApplication::focusObject() == w) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void ComboBox::applyColors() {
  Control::applyColors();
  if (!d_) return;
  if (d_->madeEdit()) d_->madeEdit()->setPalette(made()->palette());
  else if (d_->pending) d_->paletteOwed = true;
}

void ComboBox::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const ComboBox*>(&from)) {
    setStyle(o->style_);
    sorted_ = o->sorted_;
    maxLength_ = o->maxLength_;
    holds_ = o->holds_;
    setLocked(o->locked_);
  }
}

}  // namespace platform
