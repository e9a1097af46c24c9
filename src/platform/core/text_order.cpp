/*
 * Compares and sorts texts through one shared collator, which both functions fetch from collator()
 * so that they cannot disagree on the order.
 */
#include "platform/core/text_order.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace platform {

namespace {
const QCollator& collator() {
  // Built by the first call and kept for later ones.
  static const QCollator c = [] {
    QCollator k(QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan));
    k.setCaseSensitivity(Qt::CaseInsensitive);
    return k;
  }();
  return c;
}
}  // namespace

int compareTexts(const QString& a, const QString& b) { return collator().compare(a, b); }

void sortTexts(QStringList& texts) {
  const QCollator& c = collator();
  std::stable_sort(texts.begin(), texts.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
}

}  // namespace platform
