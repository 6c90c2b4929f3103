#pragma once

// The preference, profiler, layer and reproduction natives live with the script API's helpers.
#include "Runtime/Export/SystemInfoBindings.h"
