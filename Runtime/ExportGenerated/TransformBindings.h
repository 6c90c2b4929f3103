#pragma once

// The transform's natives live with the script API's helpers.
#include "Runtime/Export/TransformBindings.h"
