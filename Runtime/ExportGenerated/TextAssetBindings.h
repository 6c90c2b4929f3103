#pragma once

// The text asset's natives live with the script API's helpers.
#include "Runtime/Export/TextAssetBindings.h"
