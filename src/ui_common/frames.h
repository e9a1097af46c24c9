#pragma once
// The frame drawings 視窗邊框 and 彈出框線 are part of the window frame.
#include "ui_common/window_frame.h"
