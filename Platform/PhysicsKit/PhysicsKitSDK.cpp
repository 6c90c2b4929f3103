/*
 * Creates the kit's single process object and keeps its parameters and scenes. Create claims a
 * process-wide flag that the destructor gives back, so a new SDK is possible only after the old
 * one is deleted. A parameter change is stored first and then pushed to the living scenes it
 * concerns. The SDK owns its scenes and deletes those still alive when it goes.
 */
#include "Platform/PhysicsKit/PhysicsKitSDK.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Platform/PhysicsKit/PhysicsKitAllocator.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"

namespace
{
std::atomic<bool> s_SDKLives(false);
}

PhysicsKitSDK* PhysicsKitSDK::Create(PhysicsKitOutput* output, PhysicsKitAllocator* allocator)
{
    const char* fail = getenv("VORNA_PHYSICS_KIT_FAIL");
    if (fail != nullptr && strcmp(fail, "sdk") == 0)
        return nullptr;
    bool expected = false;
    // The atomic exchange lets only one of several concurrent callers win. The allocator is set
    // after it, so a refused call leaves the living SDK's allocator alone.
    if (!s_SDKLives.compare_exchange_strong(expected, true))
        return nullptr;
    PhysicsKitSetAllocator(allocator);
    return new PhysicsKitSDK(output);
}

PhysicsKitSDK::PhysicsKitSDK(PhysicsKitOutput* output) : m_Output(output)
{
    std::fill(m_Parameters, m_Parameters + kPhysicsKitParamCount, 0.0f);
    m_Parameters[kPhysicsKitParamSkinWidth] = 0.025f;
    m_Parameters[kPhysicsKitParamSleepLinearVelocitySquared] = 0.15f * 0.15f;
    m_Parameters[kPhysicsKitParamSleepAngularVelocitySquared] = 0.14f * 0.14f;
    m_Parameters[kPhysicsKitParamBounceThreshold] = -2.0f;
    m_Parameters[kPhysicsKitParamMaxAngularVelocity] = 7.0f;
}

PhysicsKitSDK::~PhysicsKitSDK()
{
    // ReleaseScene erases the scene it deletes, so the loop ends. The flag is cleared last, when
    // no scene is left.
    while (!m_Scenes.empty())
        ReleaseScene(m_Scenes.back());
    s_SDKLives = false;
}

void PhysicsKitSDK::ReportError(int code, const char* message, const char* file, int line) const
{
    if (m_Output != nullptr)
        m_Output->ReportError(code, message, file, line);
}

void PhysicsKitSDK::SetParameter(int parameter, float value)
{
    if (parameter < 0 || parameter >= kPhysicsKitParamCount)
    {
        char text[96];
        snprintf(text, sizeof(text), "setParameter: unknown parameter %d", parameter);
        ReportError(1, text, __FILE__, __LINE__);
        return;
    }
    m_Parameters[parameter] = value;
    ApplyParameterToScenes(parameter);
}

float PhysicsKitSDK::GetParameter(int parameter) const
{
    if (parameter < 0 || parameter >= kPhysicsKitParamCount)
        return 0.0f;
    return m_Parameters[parameter];
}

void PhysicsKitSDK::ApplyParameterToScenes(int parameter)
{
    // The scene calls take no value, so the new one must be stored before this runs.
    for (PhysicsKitScene* scene : m_Scenes)
    {
        if (parameter == kPhysicsKitParamSleepLinearVelocitySquared || parameter == kPhysicsKitParamSleepAngularVelocitySquared)
            scene->ApplySleepThresholds();
        else if (parameter == kPhysicsKitParamBounceThreshold)
            scene->ApplySolverSettings();
    }
}

PhysicsKitScene* PhysicsKitSDK::CreateScene()
{
    PhysicsKitScene* scene = new PhysicsKitScene(*this);
    m_Scenes.push_back(scene);
    return scene;
}

void PhysicsKitSDK::ReleaseScene(PhysicsKitScene* scene)
{
    // A null, foreign or already released scene is not found and is ignored; the pointer is only
    // compared until it is known to be listed.
    auto found = std::find(m_Scenes.begin(), m_Scenes.end(), scene);
    if (found == m_Scenes.end())
        return;
    m_Scenes.erase(found);
    delete scene;
}
