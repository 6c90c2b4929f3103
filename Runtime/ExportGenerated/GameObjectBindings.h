#pragma once

// The game object's natives live with the script API's game-object helpers.
#include "Runtime/Export/GameObjectBindings.h"
