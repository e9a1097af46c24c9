#pragma once
// Everything a window needs from the platform.
#include "platform/core/services.h"
#include "platform/windows/controls.h"
#include "platform/windows/dispatch.h"
#include "platform/windows/form.h"
#include "platform/windows/printer.h"
#include "platform/windows/system.h"
#include "platform/windows/timer.h"
#include "platform/windows/window_catalog.h"
