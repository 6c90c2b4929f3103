#pragma once

#include "Runtime/Mono/MonoTypes.h"

// The four terrain records scripts exchange match the engine's; logs each difference.
bool CheckTerrainRecordLayouts(MonoImage* engineImage);
