/*
 * Ties a native score request to a managed object through a raw pointer kept in that object's
 * first instance field. One mutex guards both these pointers and the list of live holders, so a
 * release on one thread cannot interleave with a lookup on another. Create registers a holder, and
 * either Release or ReleaseAfterDelivery removes and deletes it.
 */
#include "PlatformDependent/iPhonePlayer/GameCenter/LeaderboardHolder.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "Platform/GameKit/GameKit.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"

namespace
{
std::mutex& HolderMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<const LeaderboardHolder*>& LiveHolders()
{
    static std::vector<const LeaderboardHolder*> holders;
    return holders;
}

MonoClassField* PointerField(MonoObject* managed)
{
    return managed != NULL ? GetFirstInstanceField(mono_object_get_class(managed)) : NULL;
}

LeaderboardHolder* ReadPointer(MonoObject* managed)
{
    MonoClassField* field = PointerField(managed);
    void* pointer = NULL;
    if (field != NULL)
        mono_field_get_value(managed, field, &pointer);
    return static_cast<LeaderboardHolder*>(pointer);
}

void WritePointer(MonoObject* managed, LeaderboardHolder* holder)
{
    if (MonoClassField* field = PointerField(managed))
    {
        void* pointer = holder;
        // Mono copies the field from this address, so it gets the address of the local variable
        // and not the holder pointer itself.
        mono_field_set_value(managed, field, &pointer);
    }
}
} // namespace

LeaderboardHolder::LeaderboardHolder(MonoObject* managed, const std::shared_ptr<GKLeaderboard>& board)
    : m_Handle(mono_gchandle_new(managed, false)), m_Board(board)
{
}

LeaderboardHolder::~LeaderboardHolder()
{
    mono_gchandle_free(m_Handle);
}

LeaderboardHolder* LeaderboardHolder::Create(MonoObject* managed, const std::shared_ptr<GKLeaderboard>& board)
{
    std::lock_guard<std::mutex> lock(HolderMutex());
    if (LeaderboardHolder* old = ReadPointer(managed))
        ReleaseLocked(old);
    LeaderboardHolder* holder = new LeaderboardHolder(managed, board);
    LiveHolders().push_back(holder);
    WritePointer(managed, holder);
    return holder;
}

LeaderboardHolder* LeaderboardHolder::Get(MonoObject* managed)
{
    std::lock_guard<std::mutex> lock(HolderMutex());
    return ReadPointer(managed);
}

void LeaderboardHolder::Release(MonoObject* managed)
{
    std::lock_guard<std::mutex> lock(HolderMutex());
    if (LeaderboardHolder* holder = ReadPointer(managed))
    {
        ReleaseLocked(holder);
        WritePointer(managed, NULL);
    }
}

bool LeaderboardHolder::IsLive(const LeaderboardHolder* holder)
{
    std::lock_guard<std::mutex> lock(HolderMutex());
    std::vector<const LeaderboardHolder*>& live = LiveHolders();
    // Only addresses are compared and the holder is not dereferenced, so a pointer to a deleted
    // one may be passed.
    return std::find(live.begin(), live.end(), holder) != live.end();
}

void LeaderboardHolder::ReleaseAfterDelivery()
{
    std::lock_guard<std::mutex> lock(HolderMutex());
    MonoObject* managed = mono_gchandle_get_target(m_Handle);
    // The field is cleared only while it still points here, so another holder's pointer is left
    // alone.
    if (managed != NULL && ReadPointer(managed) == this)
        WritePointer(managed, NULL);
    // This deletes the object, so it comes last; the lock can still unlock afterwards because the
    // mutex is static.
    ReleaseLocked(this);
}

MonoObject* LeaderboardHolder::GetManaged() const
{
    return mono_gchandle_get_target(m_Handle);
}

void LeaderboardHolder::ReleaseLocked(LeaderboardHolder* holder)
{
    std::vector<const LeaderboardHolder*>& live = LiveHolders();
    live.erase(std::remove(live.begin(), live.end(), holder), live.end());
    delete holder;
}
