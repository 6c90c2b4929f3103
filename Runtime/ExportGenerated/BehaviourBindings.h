#pragma once

// The script behaviour's natives live with the behaviour itself, the enabled switch with the
// script API's helpers.
#include "Runtime/Export/BehaviourBindings.h"
#include "Runtime/Mono/MonoBehaviourBindings.h"
