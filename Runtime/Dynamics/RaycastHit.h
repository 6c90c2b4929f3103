#pragma once

#include "Runtime/BaseClasses/RaycastHit.h"
