#pragma once

// The asynchronous operation's natives live with the script API's helpers that create its wrappers.
#include "Runtime/Export/AsyncOperationBindings.h"
