#pragma once

// The script behaviour's natives live with the behaviour itself.
#include "Runtime/Mono/MonoBehaviourBindings.h"
