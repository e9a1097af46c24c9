#include "platform/core/dates.h"
