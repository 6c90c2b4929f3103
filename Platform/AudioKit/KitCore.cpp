/*
 * Keeps the table that turns 64-bit ids into kit objects, together with the render guard, the kit
 * lock and two small lookups. RegisterKitObject hands out an id, LookupKitObject resolves it and
 * DestroyKitObject ends it. The three share one slot vector and one free list and take no lock
 * themselves, so the caller holds KitLock() around them.
 */
#include "Platform/AudioKit/KitCore.h"

namespace AudioKit
{
namespace
{
struct Slot
{
    // Raised before each use of the slot, so the first object placed here has generation 1.
    uint32_t generation = 0;
    KitObject* object = nullptr;
};

// Never destroyed: the mixer thread may still look objects up while the process exits.
std::vector<Slot>& Slots()
{
    static std::vector<Slot>* s_Slots = new std::vector<Slot>();
    return *s_Slots;
}

std::vector<uint32_t>& FreeSlots()
{
    static std::vector<uint32_t>* s_Free = new std::vector<uint32_t>();
    return *s_Free;
}
} // namespace

RenderGuard::RenderGuard(SystemState& system) : m_Lock(system.renderLock)
{
    // Succeeds at once when the lock is free or this thread already holds it, so that no wait is
    // marked then.
    if (m_Lock.try_lock())
        return;
    // Lives until the constructor returns, so the mark covers the blocking lock() below and not
    // the time the lock is held.
    BlockingWait wait;
    m_Lock.lock();
}

RenderGuard::~RenderGuard()
{
    m_Lock.unlock();
}

// Not recursive: a thread that holds it must not take it again.
std::mutex& KitLock()
{
    static std::mutex s_Lock;
    return s_Lock;
}

uint64_t RegisterKitObject(KitObject* object)
{
    std::vector<Slot>& slots = Slots();
    uint32_t index;
    if (!FreeSlots().empty())
    {
        index = FreeSlots().back();
        FreeSlots().pop_back();
    }
    else
    {
        index = uint32_t(slots.size());
        slots.push_back(Slot());
    }
    // Taken after the push_back above, which may move the slots in memory.
    Slot& slot = slots[index];
    slot.generation++;
    slot.object = object;
    // Slot index 1 at generation 3 gives 0x0000000300000002. The + 1 keeps the low half above 0,
    // so no object gets the null handle's id.
    object->id = (uint64_t(slot.generation) << 32) | uint64_t(index + 1);
    return object->id;
}

KitObject* LookupKitObject(uint64_t id, int kind)
{
    uint32_t index = uint32_t(id & 0xffffffffu);
    if (index == 0 || index > Slots().size())
        return nullptr;
    Slot& slot = Slots()[index - 1];
    // A reused slot has a newer generation, so an old id fails here. The kind test is what makes
    // the static_cast in Lookup valid.
    if (slot.generation != uint32_t(id >> 32) || !slot.object || slot.object->kind != kind)
        return nullptr;
    return slot.object;
}

void DestroyKitObject(uint64_t id)
{
    uint32_t index = uint32_t(id & 0xffffffffu);
    if (index == 0 || index > Slots().size())
        return;
    Slot& slot = Slots()[index - 1];
    // Destroying the same id twice stops here, which keeps the slot's index from entering the free
    // list twice.
    if (slot.generation != uint32_t(id >> 32) || !slot.object)
        return;
    delete slot.object;
    // The generation stays as it is; until the slot is reused, this null is what makes the old id
    // fail.
    slot.object = nullptr;
    FreeSlots().push_back(index - 1);
}

int BytesPerSample(int format)
{
    switch (format)
    {
        case kFormatPCM8:
            return 1;
        case kFormatPCM16:
            return 2;
        case kFormatPCM24:
            return 3;
        case kFormatPCM32:
        case kFormatPCMFloat:
            return 4;
        default:
            return 0;
    }
}

const char* ResultString(Result result)
{
    switch (result)
    {
        case kOK:
            return "No errors.";
        case kErrAlreadyLocked:
            return "The sound data is already locked.";
        case kErrBadCommand:
            return "This call is not allowed on this object.";
        case kErrChannelAlloc:
            return "No channel could be found to play on.";
        case kErrUnsupportedSpeakerMode:
            return "This speaker mode is not supported.";
        case kErrDSPConnection:
            return "The unit could not be connected.";
        case kErrFileBad:
            return "The file could not be read.";
        case kErrFileCouldNotSeek:
            return "The file could not be positioned.";
        case kErrFileEOF:
            return "The end of the file was reached.";
        case kErrFileNotFound:
            return "The file was not found.";
        case kErrFormat:
            return "The sound data are in a format this kit does not decode.";
        case kErrInitialized:
            return "The system is initialised already.";
        case kErrInternal:
            return "An internal error occurred in the audio kit.";
        case kErrInvalidHandle:
            return "An invalid object handle was used. ";
        case kErrInvalidParam:
            return "A parameter is out of range or missing.";
        case kErrMemory:
            return "Not enough memory for the sound.";
        case kErrNeedsSoftware:
            return "This needs software mixing.";
        case kErrNotReady:
            return "The data are not ready yet.";
        case kErrOutputInit:
            return "The output could not be started.";
        case kErrRecord:
            return "Recording failed.";
        case kErrUninitialized:
            return "The system is not initialised.";
        case kErrUnsupported:
            return "This operation is not supported.";
        default:
            return "Unknown audio kit error.";
    }
}
} // namespace AudioKit
