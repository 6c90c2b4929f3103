#pragma once

#include <stddef.h>

#include "Runtime/Mono/MonoTypes.h"

class GKAchievement;
class GKAchievementDescription;
class GKPlayer;
class GKScore;

// The managed records results travel in, filled field by field in declaration order; each is a
// boxed value (the runtime's argument is its unboxed data). Null when the class is missing.
MonoObject* FillScoreData(const GKScore& score);
MonoObject* FillAchievementData(const GKAchievement& achievement);
MonoObject* FillAchievementDescriptionData(const GKAchievementDescription& description);
// With a new placeholder image when asked, else a null image.
MonoObject* FillUserProfileData(const GKPlayer& player, bool placeholderImage);

// Arrays of the records by their common-class index.
MonoArray* NewGameCenterRecordArray(int commonClass, size_t count);
void SetGameCenterRecordArrayElement(MonoArray* array, size_t index, MonoObject* record);
