#pragma once
// The key faces of an on-screen pad: key labels inside the pad's picture box.
// One key is drawn raised while the pointer is over it (its Tag "1", the
// others "0"); a press draws it sunken over that. The drawing is the box's
// transient layer, so clearing it leaves the key faces. The number pad and
// the calculator pad share these looks.
#include "platform/windows/controls.h"

namespace ui_common::鍵面 {

// The pointer over the box itself: every key back to its plain face.
void 框滑過(platform::PictureBox& 框, platform::ControlArray<platform::Label>& 鍵, int 鍵數);
// The pointer over key `Index`: it alone is drawn raised.
void 鍵滑過(platform::PictureBox& 框, platform::ControlArray<platform::Label>& 鍵, int Index);
// A press on key `Index`: drawn sunken when it is the raised one.
void 鍵按下(platform::PictureBox& 框, platform::ControlArray<platform::Label>& 鍵, int Index);

}  // namespace ui_common::鍵面
