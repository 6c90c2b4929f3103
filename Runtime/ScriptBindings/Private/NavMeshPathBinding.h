#pragma once

#include "Runtime/Mono/MonoTypes.h"

struct NavMeshPath;

// The record of a script NavMeshPath: a null path raises NullReferenceException "(null)", a
// destroyed one the empty NullReferenceException; null then.
NavMeshPath* NavMeshPathRecordOrRaise(MonoObject* path);
