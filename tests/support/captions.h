#pragma once
// Captions and texts cut by their control, as a person sees them on screen:
// a label narrower or lower than its caption (blanks at its end aside); a
// text box or a combo box's text too low for a line of its font, or a
// text wider than the box shows; a combo box entry that does not fit
// beside its drop-down arrow; a list whose rows' area cuts its last line;
// an option button or check box whose caption does not fit beside its
// mark; a caption past its container's edge or under a windowed control,
// and a picture button partly under another. Each found is
// "<control> <text>". Graphical option buttons and check boxes and
// auto-sized labels are left out (they size or draw their own).
#include <QStringList>

#include "platform/windows/windows.h"

namespace shoptest {

QStringList cutCaptions(platform::Container& container);

}  // namespace shoptest
