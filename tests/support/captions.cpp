#include "support/captions.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace shoptest {

using namespace platform;

namespace {

QString shown(QString text) {
  text.remove(u'&');
  while (text.endsWith(u' ')) text.chop(1);
  return text;
}

int textPixels(const QWidget* w, const QString& text) { return QFontMetrics(w->font()).horizontalAdvance(text); }

// Room for the caption beside a check or option mark of this style.
int captionRoom(QWidget* w, bool option) {
  QStyle* s = w->style();
  const int mark = s->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w);
  const int gap =
      s->pixelMetric(option ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
  return w->width() - mark - gap;
}

void measure(Container& container, QStringList& cut) {
  for (Control* k : container.children()) {
    const QString name = k->name();
    if (auto* l = dynamic_cast<Label*>(k); l && !l->autoSize()) {
      const QString t = shown(l->caption());
      if (!t.isEmpty() && ((!l->wordWrap() && textWidthTwips(l->font(), t) > l->width()) ||
                           textHeightTwips(l->font(), t) > l->height()))
        cut << name + u' ' + t;
    } else if (auto* c = dynamic_cast<ComboBox*>(k)) {
      auto* w = qobject_cast<QComboBox*>(c->widget());
      if (!w) continue;
      QStyleOptionComboBox opt;
      opt.initFrom(w);
      opt.rect = QRect(0, 0, c->width() / kTwipsPerPixel, c->height() / kTwipsPerPixel);
      opt.editable = c->style() == 0;
      opt.frame = true;
      const int room =
          w->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, w).width();
      QStringList texts{c->text()};
      for (int i = 0; i < c->listCount(); ++i) texts << c->List(i);
      for (const QString& t : texts)
        if (textPixels(w, shown(t)) > room) {
          cut << name + u' ' + shown(t);
          break;
        }
    } else if (auto* o = dynamic_cast<OptionButton*>(k); o && o->style() == 0) {
      const QString t = shown(o->caption());
      if (!t.isEmpty() && textPixels(o->widget(), t) > captionRoom(o->widget(), true)) cut << name + u' ' + t;
    } else if (auto* b = dynamic_cast<CheckBox*>(k); b && b->style() == 0) {
      const QString t = shown(b->caption());
      if (!t.isEmpty() && textPixels(b->widget(), t) > captionRoom(b->widget(), false)) cut << name + u' ' + t;
    }
    if (auto* inner = dynamic_cast<Container*>(k)) measure(*inner, cut);
  }
}

}  // namespace

QStringList cutCaptions(Container& container) {
  QStringList cut;
  measure(container, cut);
  return cut;
}

}  // namespace shoptest
