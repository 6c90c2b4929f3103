/*
 * Fetches player profiles and delivers them to scripts one by one, followed by a callback that
 * marks the end. Friends take an extra first step that gets their identifiers, then share the path
 * of other users through loadUsers and processUsers. The condition flag travels through every step
 * and picks the script methods. Where photos can be loaded, the final callback waits for the last
 * photo answer.
 */
#include "PlatformDependent/iPhonePlayer/GameCenter/PlayerWrapper.h"

#include "Platform/GameKit/GameKit.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterCallbacks.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterImages.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterRecords.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterState.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Utilities/LogAssert.h"

void PlayerWrapper::loadFriends()
{
    GKLocalPlayer::localPlayer().loadFriendsWithCompletionHandler([](std::vector<std::string> identifiers, NSErrorRef error) {
        // An error becomes an empty list, which makes loadUsers skip the request and go straight
        // to the callback, so scripts still get an answer.
        RunGameCenterCompletionOnMainLoop([identifiers, error] { loadUsers(error ? std::vector<std::string>() : identifiers, true); });
    });
}

void PlayerWrapper::loadUsers(const std::vector<std::string>& identifiers, bool condition)
{
    if (identifiers.empty())
    {
        triggerCallback(condition);
        return;
    }
    GKPlayer::loadPlayersForIdentifiers(identifiers, [condition](std::vector<std::shared_ptr<GKPlayer>> players, NSErrorRef error) {
        RunGameCenterCompletionOnMainLoop([players, error, condition] {
            // An empty list without an error is logged too, but still goes to processUsers, which
            // clears the scripts' list with a count of 0.
            if (error || players.empty())
                ConsolePrintf("Error while loading user list\n");
            if (error)
                triggerCallback(condition);
            else
                processUsers(players, condition);
        });
    });
}

void PlayerWrapper::processUsers(const std::vector<std::shared_ptr<GKPlayer>>& players, bool condition)
{
    int count = int(players.size());
    void* clearArguments[] = { &count };
    CallGameCenterMethod(condition ? "ClearFriends" : "ClearUsers", clearArguments);
    const bool photos = IsGameCenterOSAtLeast("5.0");
    for (int i = 0; i < count; i++)
    {
        // Without photo loading the profile carries a placeholder image from the start.
        MonoObject* data = FillUserProfileData(*players[i], !photos);
        int index = i;
        void* setArguments[] = { data != NULL ? mono_object_unbox(data) : NULL, &index };
        // A missing record skips just this call; the photo is still requested below, because the
        // counter has to reach count.
        if (data != NULL)
            CallGameCenterMethod(condition ? "SetFriends" : "SetUser", setArguments);
        if (!photos)
            continue;
        players[i]->loadPhotoForSize(GKPhotoSizeSmall, [condition, index, count](std::shared_ptr<UIImage> image, NSErrorRef error) {
            RunGameCenterCompletionOnMainLoop([condition, index, count, image, error] {
                MonoObject* texture = TextureFromPhotoResult(image, error);
                // Captured values are const inside the lambda, so a copy is needed to pass a plain
                // pointer.
                int at = index;
                void* imageArguments[] = { texture, &at };
                CallGameCenterMethod(condition ? "SetFriendImage" : "SetUserImage", imageArguments);
                GameCenterState& state = GetGameCenterState();
                // Answers may come in any order, so they are counted: with three players the first
                // two raise the counter to 1 and 2, and the third resets it and sends the
                // callback.
                if (++state.photoCounter == count)
                {
                    state.photoCounter = 0;
                    triggerCallback(condition);
                }
            });
        });
    }
    // With no players no photo handler would run to send the callback, so it is sent here.
    if (count == 0 || !photos)
        triggerCallback(condition);
}

void PlayerWrapper::triggerCallback(bool condition)
{
    if (condition)
        QueueGameCenterCallback("TriggerFriendsCallbackWrapper", 1);
    else
        QueueGameCenterCallback("TriggerUsersCallbackWrapper", GameCenterCallback::kNoArgument);
}
