#pragma once

// The time, random and input natives live with the script API's helpers.
#include "Runtime/Export/TimeRandomInputBindings.h"
