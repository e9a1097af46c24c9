#include "platform/core/cp950.h"
