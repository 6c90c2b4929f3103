#pragma once

#include <initializer_list>
#include <vector>

#include "Runtime/Animation/AnimationCurve.h"
#include "Runtime/Math/Quaternion.h"
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"

class Animation;
class AnimationClip;
class MonoBehaviour;

// Animation in the frame: the script runtime with the test scripts "AnimationScripts", the
// animation manager in its slot and the player loop's animation step. Clips made through NewClip
// are destroyed after each test.
class AnimationScriptTest : public ScriptFrameTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    MonoBehaviour* AddScript(Vorna::GameObject* gameObject, const char* className);
    Animation* AddAnimation(Vorna::GameObject* gameObject, std::initializer_list<AnimationClip*> clips);
    AnimationClip* NewClip(const char* name, int wrapMode);

    std::vector<SInt32> m_Clips;
};

// A straight line through two keys.
AnimationCurve Line(float t0, float v0, float t1, float v1);
void SetPositionCurve(AnimationClip& clip, const char* path, char axis, const AnimationCurve& curve);
// A constant rotation over [0, 1].
void SetRotation(AnimationClip& clip, const char* path, const Quaternionf& q);
