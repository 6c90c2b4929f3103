#pragma once

#include <memory>
#include <stdint.h>

#include "Runtime/Mono/MonoTypes.h"

class GKLeaderboard;

// A managed leaderboard's score request: the service's leaderboard and a strong handle on the
// managed object (the collector may move it while the request runs). Its pointer sits in the
// managed object's first field until the result is delivered or the object is disposed.
class LeaderboardHolder
{
public:
    // Releases the request the managed object had, then stores the new one in it.
    static LeaderboardHolder* Create(MonoObject* managed, const std::shared_ptr<GKLeaderboard>& board);
    // The managed object's request, or null.
    static LeaderboardHolder* Get(MonoObject* managed);
    // Releases the managed object's request (from any thread); its pointer reads 0 afterwards.
    static void Release(MonoObject* managed);
    // Whether the request has not been released yet.
    static bool IsLive(const LeaderboardHolder* holder);
    // Releases this request after its result: the handle is freed and the pointer reads 0.
    void ReleaseAfterDelivery();

    GKLeaderboard& GetBoard() const { return *m_Board; }
    MonoObject* GetManaged() const;

private:
    LeaderboardHolder(MonoObject* managed, const std::shared_ptr<GKLeaderboard>& board);
    ~LeaderboardHolder();
    static void ReleaseLocked(LeaderboardHolder* holder);
    uint32_t m_Handle;
    std::shared_ptr<GKLeaderboard> m_Board;
};
