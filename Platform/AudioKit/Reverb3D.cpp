/*
 * Implements the reverb handle: each method turns the stored id into its ReverbObject under the
 * kit lock and works on it before the lock is dropped. Null pointers and bad distances are refused
 * before the lookup, and an id that finds no reverb gives kErrInvalidHandle.
 */
#include "Platform/AudioKit/Reverb3D.h"

#include <algorithm>

#include "Platform/AudioKit/DSPEffect.h"
#include "Platform/AudioKit/KitCore.h"

namespace AudioKit
{
namespace
{
// Holds the kit lock until f returns, so f may use the reference freely. The mutex is not
// recursive: f must not call a method that takes the kit lock again.
template<class F>
Result WithReverb(uint64_t id, F f)
{
    std::lock_guard<std::mutex> lock(KitLock());
    ReverbObject* reverb = Lookup<ReverbObject>(id, kKindReverb);
    if (!reverb)
        return kErrInvalidHandle;
    return f(*reverb);
}
} // namespace

Result Reverb3D::release()
{
    Result result = NoteKitCall("Reverb3D::release");
    if (result != kOK)
        return result;
    return WithReverb(m_Id, [](ReverbObject& reverb) {
        SystemState& state = *reverb.system;
        // The erase comes first because it needs the object's id and system, which are out of
        // reach once the object is destroyed.
        state.objects.erase(std::remove(state.objects.begin(), state.objects.end(), reverb.id), state.objects.end());
        DestroyKitObject(reverb.id);
        return kOK;
    });
}

Result Reverb3D::setActive(bool active)
{
    return WithReverb(m_Id, [active](ReverbObject& reverb) {
        reverb.active = active;
        return kOK;
    });
}

Result Reverb3D::getActive(bool* active)
{
    if (!active)
        return kErrInvalidParam;
    return WithReverb(m_Id, [active](ReverbObject& reverb) {
        *active = reverb.active;
        return kOK;
    });
}

Result Reverb3D::set3DAttributes(const Vector* position, float minDistance, float maxDistance)
{
    // The negated comparisons also refuse NaN, for which every >= is false. Equal distances pass.
    if (!(minDistance >= 0.0f) || !(maxDistance >= minDistance))
        return kErrInvalidParam;
    return WithReverb(m_Id, [=](ReverbObject& reverb) {
        // A null position keeps the earlier one and changes the distances only.
        if (position)
            reverb.position = *position;
        reverb.minDistance = minDistance;
        reverb.maxDistance = maxDistance;
        return kOK;
    });
}

Result Reverb3D::setProperties(const ReverbProperties* properties)
{
    if (!properties)
        return kErrInvalidParam;
    return WithReverb(m_Id, [properties](ReverbObject& reverb) {
        // Stored even when there is no effect yet, so getProperties returns it either way.
        reverb.properties = *properties;
        // The reverb adds its wet sound only; the dry mix passes beside it.
        if (reverb.effect)
        {
            const ReverbProperties& p = *properties;
            // The place in the array is the parameter index: Room goes to 1 and LFReference to 13.
            // Reordering the list would send values to the wrong parameters.
            const float values[14] = { -10000.0f, float(p.Room), float(p.RoomHF), p.DecayTime, p.DecayHFRatio, float(p.Reflections),
                                       p.ReflectionsDelay, float(p.Reverb), p.ReverbDelay, p.Diffusion, p.Density, p.HFReference,
                                       float(p.RoomLF), p.LFReference };
            for (int i = 0; i < 14; i++)
                reverb.effect->SetParameter(i, values[i]);
        }
        return kOK;
    });
}

Result Reverb3D::getProperties(ReverbProperties* properties)
{
    if (!properties)
        return kErrInvalidParam;
    return WithReverb(m_Id, [properties](ReverbObject& reverb) {
        *properties = reverb.properties;
        return kOK;
    });
}
} // namespace AudioKit
