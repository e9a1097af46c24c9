#include "platform/core/records.h"
