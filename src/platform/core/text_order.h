#pragma once
// The order in which a Traditional-Chinese system sorts texts: characters by
// stroke order, letters without case (the collation of zh_TW). One collator
// serves every caller: opening one costs far more than a comparison.
#include <QString>
#include <QStringList>

namespace platform {

// Below 0, 0 or above 0 as a sorts before, with or after b.
int compareTexts(const QString& a, const QString& b);

// Sorts the texts in that order; texts that compare equal keep their order.
void sortTexts(QStringList& texts);

}  // namespace platform
