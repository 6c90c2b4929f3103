#pragma once

// The object and component natives live with the script API's helpers.
#include "Runtime/Export/ObjectComponentBindings.h"
