#pragma once
// Captions cut by their control, as a person sees them on screen: a label
// narrower or lower than its caption (blanks at its end aside), a combo box
// whose text or an entry does not fit beside its drop-down arrow, an option
// button or check box whose caption does not fit beside its mark. Each found
// is "<control> <text>". Graphical option buttons and check boxes and
// auto-sized labels are left out (they size or draw their own).
#include <QStringList>

#include "platform/windows/windows.h"

namespace shoptest {

QStringList cutCaptions(platform::Container& container);

}  // namespace shoptest
