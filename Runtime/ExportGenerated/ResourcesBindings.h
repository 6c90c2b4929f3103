#pragma once

// The script behaviour's natives live with the behaviour itself, the rest with the script API's
// helpers.
#include "Runtime/Export/AssetBundleBindings.h"
#include "Runtime/Export/ResourcesBindings.h"
#include "Runtime/Mono/MonoBehaviourBindings.h"
