/*
 * Controls single processing units through id handles: their place in a chain, bypass, parameters
 * and user data. Simple accessors resolve the id under the kit lock and work on the DSPObject
 * there. Release and remove first find the unit's system, then take its RenderGuard, then the kit
 * lock, and look the unit up a second time because it may have gone in the meantime. Parameter
 * values pass on to the unit's DSPEffect.
 */
#include "Platform/AudioKit/DSP.h"

#include <algorithm>

#include "Platform/AudioKit/DSPEffect.h"
#include "Platform/AudioKit/KitCore.h"

namespace AudioKit
{
namespace
{
// Holds the kit lock while f runs, so f must not call anything that takes that lock again.
template<class F>
Result WithUnit(uint64_t id, F f)
{
    std::lock_guard<std::mutex> lock(KitLock());
    DSPObject* unit = Lookup<DSPObject>(id, kKindDSP);
    if (!unit)
        return kErrInvalidHandle;
    return f(*unit);
}

// Releasing or moving a unit waits for a block that may be running it.
SystemState* UnitSystem(uint64_t id)
{
    std::lock_guard<std::mutex> lock(KitLock());
    DSPObject* unit = Lookup<DSPObject>(id, kKindDSP);
    return unit ? unit->system : nullptr;
}
} // namespace

Result DSP::release()
{
    Result result = NoteKitCall("DSP::release");
    if (result != kOK)
        return result;
    SystemState* system = UnitSystem(m_Id);
    if (!system)
        return kErrInvalidHandle;
    RenderGuard render(*system);
    return WithUnit(m_Id, [](DSPObject& unit) {
        SystemState& state = *unit.system;
        RemoveUnitFromChainLocked(unit);
        // Channels refer to the unit by id, so those playing it are ended while it still exists.
        // Destroying it first would leave them pointing at an id that no longer resolves.
        for (uint64_t id : state.channelSlots)
        {
            ChannelObject* channel = Lookup<ChannelObject>(id, kKindChannel);
            if (channel && channel->dspId == unit.id)
                EndChannelLocked(state, *channel);
        }
        state.objects.erase(std::remove(state.objects.begin(), state.objects.end(), unit.id), state.objects.end());
        DestroyKitObject(unit.id);
        return kOK;
    });
}

Result DSP::setBypass(bool bypass)
{
    Result result = NoteKitCall("DSP::setBypass", "%d", bypass ? 1 : 0);
    if (result != kOK)
        return result;
    return WithUnit(m_Id, [bypass](DSPObject& unit) {
        // The flag is atomic, so switching it needs no render guard and does not wait for a block.
        unit.bypass = bypass;
        return kOK;
    });
}

Result DSP::getBypass(bool* bypass)
{
    if (!bypass)
        return kErrInvalidParam;
    return WithUnit(m_Id, [bypass](DSPObject& unit) {
        *bypass = unit.bypass.load();
        return kOK;
    });
}

Result DSP::remove()
{
    Result result = NoteKitCall("DSP::remove");
    if (result != kOK)
        return result;
    SystemState* system = UnitSystem(m_Id);
    if (!system)
        return kErrInvalidHandle;
    RenderGuard render(*system);
    return WithUnit(m_Id, [](DSPObject& unit) {
        // A unit that is in no chain is accepted too, and the result is kOK.
        RemoveUnitFromChainLocked(unit);
        return kOK;
    });
}

Result DSP::setParameter(int index, float value)
{
    return WithUnit(m_Id, [index, value](DSPObject& unit) {
        // A unit may carry no effect, in which case it has no parameters and every index is
        // refused.
        if (!unit.effect)
            return kErrInvalidParam;
        return unit.effect->SetParameter(index, value) ? kOK : kErrInvalidParam;
    });
}

Result DSP::getParameter(int index, float* value)
{
    if (!value)
        return kErrInvalidParam;
    return WithUnit(m_Id, [index, value](DSPObject& unit) {
        if (!unit.effect)
            return kErrInvalidParam;
        return unit.effect->GetParameter(index, value) ? kOK : kErrInvalidParam;
    });
}

Result DSP::getUserData(void** userdata)
{
    if (!userdata)
        return kErrInvalidParam;
    *userdata = nullptr;
    return WithUnit(m_Id, [userdata](DSPObject& unit) {
        *userdata = unit.userdata;
        return kOK;
    });
}

Result DSP::setUserData(void* userdata)
{
    return WithUnit(m_Id, [userdata](DSPObject& unit) {
        unit.userdata = userdata;
        return kOK;
    });
}

Result DSP::getType(int* type)
{
    if (!type)
        return kErrInvalidParam;
    return WithUnit(m_Id, [type](DSPObject& unit) {
        *type = unit.type;
        return kOK;
    });
}
} // namespace AudioKit
