/*
 * Supplies the script environment, fixture and curve helpers that the animation tests share. A
 * static initialiser hands over the script assembly together with the functions that register
 * native classes and internal calls. SetUp then connects the animation manager to the player loop
 * for each test, and the helper methods create clips, scripts and components directly by class ID.
 * Clips are tracked by instance ID, so TearDown can destroy those that are still alive.
 */
#include "Tests/Runtime/Animation/AnimationScriptSupport.h"

#include <string>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoBehaviourBindings.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"

namespace
{
void RegisterAnimationScriptClasses()
{
    RegisterClass_AnimationClip();
    RegisterClass_Animation();
    RegisterClass_AnimationManager();
    RegisterClass_Shader();
    Vorna::RegisterClass_Material();
    RegisterClass_Renderer();
    RegisterClass_MeshRenderer();
}

// Called from managed code. The wrapper may no longer have a native behaviour behind it, and the
// game object may already be on its way out, for example when a script asks twice; both cases do
// nothing.
void ScriptDestroyGameObject(MonoObject* self)
{
    MonoBehaviour* behaviour = ScriptingWrapperToObject<MonoBehaviour>(self);
    Vorna::GameObject* gameObject = behaviour != NULL ? behaviour->GetGameObject() : NULL;
    if (gameObject != NULL && !gameObject->IsDestroying())
        DestroyGameObjectHierarchy(gameObject);
}

void RegisterAnimationScriptCalls()
{
    RegisterMonoBehaviourInternalCalls();
    // Managed declarations are bound by these names. The casts to const void* drop the signatures,
    // so the compiler cannot tell when a native function and its managed declaration differ.
    ScriptTest::RegisterInternalCalls("AnimationScripts.Engine", {
        { "Log", (const void*)&ScriptTest::LogEvent },
        { "DestroyGameObject", (const void*)&ScriptDestroyGameObject },
    });
}

::testing::Environment* const s_AnimationScriptEnvironment = ScriptTest::AddScriptFrameEnvironment(
    { { "AnimationTestScripts.dll", "Tests/Runtime/Animation/Managed", "AnimationScripts" }, &RegisterAnimationScriptClasses, nullptr,
      &RegisterAnimationScriptCalls });
} // namespace

void AnimationScriptTest::SetUp()
{
    ScriptFrameTest::SetUp();
    // An existing manager is kept, so a new one is made only when the table has none.
    if (GetAnimationManager() == NULL)
        SetManager(ManagerTable::kAnimationManager,
                   static_cast<GameManager*>(Object::CreateObjectByClassID(AnimationManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    GetPlayerLoopHooks().animationUpdate = &UpdateAnimationManager;
    // The first frame after the reset keeps the time, the second takes the default step; from then
    // on each frame advances by its own step.
    ScriptTest::RunFrame(0.0);
    ScriptTest::RunFrame(0.0);
}

void AnimationScriptTest::TearDown()
{
    ScriptFrameTest::TearDown();
    // Clips go first: the states of the components still alive forget them.
    for (SInt32 id : m_Clips)
        if (Object* clip = InstanceIDToObject(id))
            DestroySingleObject(clip);
    // Emptied so that the IDs of this test are not looked up again.
    m_Clips.clear();
}

MonoBehaviour* AnimationScriptTest::AddScript(Vorna::GameObject* gameObject, const char* className)
{
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister));
    // Script and defaults are in place before the component is attached, so the game object takes
    // a behaviour that already knows its class.
    behaviour->SetScript(PPtr<MonoScript>(ScriptTest::Script(className)));
    behaviour->Reset();
    gameObject->AddComponentInternal(behaviour);
    return behaviour;
}

Animation* AnimationScriptTest::AddAnimation(Vorna::GameObject* gameObject, std::initializer_list<AnimationClip*> clips)
{
    Animation* animation = static_cast<Animation*>(Object::CreateObjectByClassID(Animation::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    animation->Reset();
    for (AnimationClip* clip : clips)
        animation->GetClips().push_back(PPtr<AnimationClip>(clip));
    // Attached last, with the given clips already in the list. An empty list is fine; tests then
    // add clips themselves.
    gameObject->AddComponentInternal(animation);
    return animation;
}

AnimationClip* AnimationScriptTest::NewClip(const char* name, int wrapMode)
{
    AnimationClip* clip = static_cast<AnimationClip*>(Object::CreateObjectByClassID(ClassID(AnimationClip), 0, kMemBaseObject, CreateAndRegister));
    clip->AwakeAfterLoad(4);
    clip->SetName(name);
    clip->m_WrapMode = wrapMode;
    // The ID is kept instead of the pointer: a clip that a test has destroyed itself no longer
    // resolves and is skipped in TearDown.
    m_Clips.push_back(clip->GetInstanceID());
    return clip;
}

// With both tangents equal to the slope, the cubic between the keys is a straight line. Line(0, 0,
// 2, 4) has slope 2 and gives 1 at 0.5. The times must differ, as the slope divides by t1 - t0.
AnimationCurve Line(float t0, float v0, float t1, float v1)
{
    const float slope = (v1 - v0) / (t1 - t0);
    Keyframe keys[2] = { Keyframe(t0, v0), Keyframe(t1, v1) };
    for (Keyframe& key : keys)
        key.inSlope = key.outSlope = slope;
    AnimationCurve curve;
    curve.Assign(keys, keys + 2);
    return curve;
}

// Sets one scalar curve, such as "localPosition.x" for 'x', so the other axes stay free. An empty
// path means the animated game object itself.
void SetPositionCurve(AnimationClip& clip, const char* path, char axis, const AnimationCurve& curve)
{
    clip.SetCurve(path, 4, PPtr<MonoScript>(), std::string("localPosition.") + axis, &curve);
}

// Writes four constant curves over one second. The components go in with the signs they have, so q
// and its negation remain different curves for the same rotation.
void SetRotation(AnimationClip& clip, const char* path, const Quaternionf& q)
{
    const float values[4] = { q.x, q.y, q.z, q.w };
    const char* const components[4] = { "x", "y", "z", "w" };
    for (int i = 0; i < 4; ++i)
    {
        const AnimationCurve curve = Line(0, values[i], 1, values[i]);
        clip.SetCurve(path, 4, PPtr<MonoScript>(), std::string("localRotation.") + components[i], &curve);
    }
}
