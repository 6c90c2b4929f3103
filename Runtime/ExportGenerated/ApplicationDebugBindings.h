#pragma once

// The application's natives live with the script API's helpers.
#include "Runtime/Export/ApplicationBindings.h"
