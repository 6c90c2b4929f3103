/*
 * Carries out operations on mixer groups, which form a tree inside one SystemState and hold
 * channels, child groups and a chain of DSP units. A handle holds an id, which is resolved to a
 * GroupObject under the kit lock on each call, so a stale handle yields kErrInvalidHandle instead
 * of a dangling pointer. Links between objects are ids as well, and both ends must change
 * together: parentId with children or rootGroups, and ownerId with dsps. Changing a chain through
 * addDSP also takes a RenderGuard, before the kit lock.
 */
#include "Platform/AudioKit/ChannelGroup.h"

#include <string.h>

#include <algorithm>

#include "Platform/AudioKit/DSP.h"
#include "Platform/AudioKit/KitCore.h"
#include "Platform/AudioKit/Spectrum.h"

namespace AudioKit
{
namespace
{
// Counted in stereo frames. The history buffer interleaves two sides, so it holds twice as many
// floats, 32768.
const size_t kGroupHistoryFrames = 16384;

// Runs f with the kit lock held for its whole length, so the group cannot be destroyed under it by
// another call that takes the lock. The lock is a plain std::mutex: f must not call back into a
// method that locks it again, which is why the lambdas use Lookup and the Locked helpers.
template<class F>
Result WithGroup(uint64_t id, F f)
{
    std::lock_guard<std::mutex> lock(KitLock());
    GroupObject* group = Lookup<GroupObject>(id, kKindGroup);
    if (!group)
        return kErrInvalidHandle;
    return f(*group);
}

// A group is listed either under its parent or in rootGroups. Both lists are purged without asking
// which, since erasing an absent id changes nothing. The caller must link the group somewhere new
// or destroy it.
void Detach(SystemState& system, GroupObject& group)
{
    if (GroupObject* parent = Lookup<GroupObject>(group.parentId, kKindGroup))
        parent->children.erase(std::remove(parent->children.begin(), parent->children.end(), group.id), parent->children.end());
    system.rootGroups.erase(std::remove(system.rootGroups.begin(), system.rootGroups.end(), group.id), system.rootGroups.end());
    group.parentId = 0;
}

// A group counts as its own ancestor. The walk ends at a parentId that resolves to no group, and
// it terminates because addGroup refuses links that would close a loop.
bool IsAncestor(uint64_t ancestor, uint64_t id)
{
    for (GroupObject* group = Lookup<GroupObject>(id, kKindGroup); group; group = Lookup<GroupObject>(group->parentId, kKindGroup))
    {
        if (group->id == ancestor)
            return true;
    }
    return false;
}
} // namespace

// Removes a unit from the chain that holds it; kit lock held.
void RemoveUnitFromChainLocked(DSPObject& unit)
{
    // A unit outside any chain finds no owner here, so the call is harmless for it.
    if (GroupObject* owner = Lookup<GroupObject>(unit.ownerId, kKindGroup))
        owner->dsps.erase(std::remove(owner->dsps.begin(), owner->dsps.end(), unit.id), owner->dsps.end());
    unit.ownerId = 0;
}

Result ChannelGroup::release()
{
    Result result = NoteKitCall("ChannelGroup::release");
    if (result != kOK)
        return result;
    return WithGroup(m_Id, [](GroupObject& group) {
        // Refusing the master also guarantees that the list walked below is not the one being
        // appended to.
        if (group.isMaster)
            return kErrBadCommand;
        SystemState& system = *group.system;
        GroupObject* master = Lookup<GroupObject>(system.masterGroupId, kKindGroup);
        // Its channels and child groups go to the master group.
        for (uint64_t id : system.channelSlots)
        {
            ChannelObject* channel = Lookup<ChannelObject>(id, kKindChannel);
            if (channel && channel->groupId == group.id)
                channel->groupId = system.masterGroupId;
        }
        for (uint64_t childId : group.children)
        {
            if (GroupObject* child = Lookup<GroupObject>(childId, kKindGroup))
            {
                child->parentId = master ? master->id : 0;
                if (master)
                    master->children.push_back(childId);
                else
                    system.rootGroups.push_back(childId);
            }
        }
        group.children.clear();
        // The units outlive the group. They lose their owner and can be added to another chain.
        for (uint64_t unitId : group.dsps)
        {
            if (DSPObject* unit = Lookup<DSPObject>(unitId, kKindDSP))
                unit->ownerId = 0;
        }
        Detach(system, group);
        system.objects.erase(std::remove(system.objects.begin(), system.objects.end(), group.id), system.objects.end());
        // This comes last because the steps above still read the group. Nothing may use the
        // reference afterwards.
        DestroyKitObject(group.id);
        return kOK;
    });
}

Result ChannelGroup::setVolume(float volume)
{
    Result result = NoteKitCall("ChannelGroup::setVolume", "%g", volume);
    if (result != kOK)
        return result;
    // NaN is the one value unequal to itself. It must be caught here, because the min/max clamp
    // below would let it through into the stored volume.
    if (!(volume == volume))
        return kErrInvalidParam;
    return WithGroup(m_Id, [volume](GroupObject& group) {
        // Out-of-range volumes are clamped, not refused: 1.5 is stored as 1 and -0.2 as 0.
        group.volume = std::min(std::max(volume, 0.0f), 1.0f);
        return kOK;
    });
}

Result ChannelGroup::getVolume(float* volume)
{
    if (!volume)
        return kErrInvalidParam;
    return WithGroup(m_Id, [volume](GroupObject& group) {
        *volume = group.volume;
        return kOK;
    });
}

Result ChannelGroup::setPaused(bool paused)
{
    return WithGroup(m_Id, [paused](GroupObject& group) {
        group.paused = paused;
        return kOK;
    });
}

Result ChannelGroup::getPaused(bool* paused)
{
    if (!paused)
        return kErrInvalidParam;
    return WithGroup(m_Id, [paused](GroupObject& group) {
        *paused = group.paused;
        return kOK;
    });
}

Result ChannelGroup::setMute(bool mute)
{
    return WithGroup(m_Id, [mute](GroupObject& group) {
        group.mute = mute;
        return kOK;
    });
}

Result ChannelGroup::stop()
{
    return WithGroup(m_Id, [](GroupObject& group) {
        SystemState& system = *group.system;
        for (uint64_t id : system.channelSlots)
        {
            ChannelObject* channel = Lookup<ChannelObject>(id, kKindChannel);
            // The ancestor test reaches channels in nested groups too, whereas getNumChannels
            // counts those directly in this group.
            if (channel && IsAncestor(group.id, channel->groupId))
                EndChannelLocked(system, *channel);
        }
        return kOK;
    });
}

Result ChannelGroup::addGroup(ChannelGroup child)
{
    return WithGroup(m_Id, [this, child](GroupObject& group) {
        GroupObject* added = Lookup<GroupObject>(child.GetId(), kKindGroup);
        // If B is a child of A, then B.addGroup(A) fails here because A is an ancestor of B.
        // Adding a group to itself fails the same way.
        if (!added || added->system != group.system || added->isMaster || IsAncestor(added->id, group.id))
            return kErrInvalidParam;
        // Detaching first keeps the group in one list. Re-adding an existing child moves it to the
        // end without a duplicate.
        Detach(*group.system, *added);
        added->parentId = group.id;
        group.children.push_back(added->id);
        return kOK;
    });
}

Result ChannelGroup::getParentGroup(ChannelGroup* parent)
{
    if (!parent)
        return kErrInvalidParam;
    return WithGroup(m_Id, [parent](GroupObject& group) {
        *parent = ChannelGroup(group.parentId);
        return kOK;
    });
}

Result ChannelGroup::getNumChannels(int* count)
{
    if (!count)
        return kErrInvalidParam;
    return WithGroup(m_Id, [count](GroupObject& group) {
        *count = 0;
        for (uint64_t id : group.system->channelSlots)
        {
            ChannelObject* channel = Lookup<ChannelObject>(id, kKindChannel);
            if (channel && channel->groupId == group.id)
                ++*count;
        }
        return kOK;
    });
}

Result ChannelGroup::addDSP(DSP dsp)
{
    Result result = NoteKitCall("ChannelGroup::addDSP");
    if (result != kOK)
        return result;
    // The kit lock is held just long enough to find the system, then dropped, so that the render
    // guard is taken before the lock, the same order as in DSP::release and DSP::remove. The group
    // may vanish in between, so WithGroup looks it up again.
    SystemState* system = nullptr;
    {
        std::lock_guard<std::mutex> lock(KitLock());
        GroupObject* group = Lookup<GroupObject>(m_Id, kKindGroup);
        if (!group)
            return kErrInvalidHandle;
        system = group->system;
    }
    RenderGuard render(*system);
    return WithGroup(m_Id, [dsp](GroupObject& group) {
        DSPObject* unit = Lookup<DSPObject>(dsp.GetId(), kKindDSP);
        if (!unit || unit->system != group.system)
            return kErrInvalidHandle;
        // Leaving the old chain first keeps a unit in one chain. Adding unit 1 again to the chain
        // 1, 2, 3 gives 2, 3, 1.
        RemoveUnitFromChainLocked(*unit);
        group.dsps.push_back(unit->id);
        unit->ownerId = group.id;
        return kOK;
    });
}

Result ChannelGroup::getNumDSPs(int* count)
{
    if (!count)
        return kErrInvalidParam;
    return WithGroup(m_Id, [count](GroupObject& group) {
        *count = int(group.dsps.size());
        return kOK;
    });
}

Result ChannelGroup::getDSP(int index, DSP* dsp)
{
    if (!dsp)
        return kErrInvalidParam;
    *dsp = DSP();
    return WithGroup(m_Id, [index, dsp](GroupObject& group) {
        // On a bad index or a stale group the caller is left with the empty handle set above.
        if (index < 0 || size_t(index) >= group.dsps.size())
            return kErrInvalidParam;
        *dsp = DSP(group.dsps[size_t(index)]);
        return kOK;
    });
}

Result ChannelGroup::getSpectrum(float* spectrum, int count, int channelOffset, int windowType)
{
    if (!spectrum || channelOffset < 0 || channelOffset > 1)
        return kErrInvalidParam;
    return WithGroup(m_Id, [=](GroupObject& group) {
        // The history is allocated on the first query, by this method or getWaveData, so groups
        // that are never inspected do not pay for it here. That first query reads zeros.
        if (group.history.empty())
            group.history.assign(kGroupHistoryFrames * 2, 0.0f);
        return Spectrum::Compute(group.history, group.historyWrite, channelOffset, count, windowType, spectrum) ? kOK : kErrInvalidParam;
    });
}

Result ChannelGroup::getWaveData(float* data, int count, int channelOffset)
{
    // The count is in frames of one side and cannot exceed what the history holds.
    if (!data || count <= 0 || size_t(count) > kGroupHistoryFrames || channelOffset < 0 || channelOffset > 1)
        return kErrInvalidParam;
    return WithGroup(m_Id, [=](GroupObject& group) {
        if (group.history.empty())
            group.history.assign(kGroupHistoryFrames * 2, 0.0f);
        Spectrum::Newest(group.history, group.historyWrite, channelOffset, count, data);
        return kOK;
    });
}

Result ChannelGroup::getName(char* name, int length)
{
    return WithGroup(m_Id, [name, length](GroupObject& group) {
        if (!name || length <= 0)
            return kErrInvalidParam;
        // One byte is kept for the terminator. With length 4 the name "Music" comes back as "Mus",
        // and the result is still kOK.
        size_t n = std::min(group.name.size(), size_t(length - 1));
        memcpy(name, group.name.data(), n);
        name[n] = 0;
        return kOK;
    });
}
} // namespace AudioKit
