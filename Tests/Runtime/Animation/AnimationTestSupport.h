#pragma once

#include <vector>

#include "Runtime/BaseClasses/BaseTypes.h"

class AnimationClip;

// The engine-core classes, game objects, transforms and AnimationClip, registered once.
void InitializeAnimationTestEngine();
// Made as a script makes one: created, then awoken with mode 4.
AnimationClip* NewAnimationClip();

// The clip's stream as a data file holds it.
std::vector<UInt8> ClipBytes(AnimationClip& clip);
// Reads the clip from its stream, expecting every byte to be read.
void ReadClipBytes(AnimationClip& clip, const std::vector<UInt8>& bytes);
// Reads whatever the bytes give, as the loader does with a damaged file.
void ReadClipBytesLeniently(AnimationClip& clip, const std::vector<UInt8>& bytes);
