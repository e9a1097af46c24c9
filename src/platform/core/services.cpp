#include "platform/core/services.h"
