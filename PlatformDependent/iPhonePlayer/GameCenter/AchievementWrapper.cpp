/*
 * Sends achievement requests to GameKit and turns the answers into calls on the managed
 * GameCenterPlatform. Completions repost their work to the main run loop before they touch the
 * shared GameCenterState, which holds the achievement cache and the image counter. Progress
 * reports need the cache: without one, reportProgress loads it first and then runs again, and
 * loadAchievements rebuilds it too. Arrays and records reach scripts through direct calls, plain
 * results mostly through the queue that delivers one per frame. The achievements screen needs an
 * instance, which deletes itself when it is done.
 */
#include "PlatformDependent/iPhonePlayer/GameCenter/AchievementWrapper.h"

#include <vector>

#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterCallbacks.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterImages.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterRecords.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterState.h"
#include "Platform/UIKit/UIImageView.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
typedef std::vector<std::shared_ptr<GKAchievement>> AchievementList;

// Needs an existing cache, which reportProgress checks before it calls this. The cached percentage
// decides whether the service is asked at all.
void ReportCachedAchievement(double percent, const std::string& identifier)
{
    GameCenterState& state = GetGameCenterState();
    GameCenterState::AchievementCache& cache = *state.GetAchievementCache();
    ConsolePrintf("Looking for %s, cache count is %d\n", identifier.c_str(), int(cache.size()));
    GameCenterState::AchievementCache::iterator found = cache.find(identifier);
    std::shared_ptr<GKAchievement> achievement;
    if (found != cache.end())
    {
        achievement = found->second;
        // Progress can only rise. With 40 cached, a report of 40 or 25 ends here with result 0,
        // while 60 goes on to the service; with 100 cached, no report gets through.
        if (achievement->percentComplete() >= 100.0 || percent <= achievement->percentComplete())
        {
            ConsolePrintf("Already reported %s\n", identifier.c_str());
            QueueGameCenterCallback("ProgressCallbackWrapper", 0);
            return;
        }
        achievement->setPercentComplete(percent);
    }
    else
    {
        // An identifier the service did not list starts as a new object. It goes into the cache as
        // well, so the next report for it is compared with this percentage.
        achievement = std::make_shared<GKAchievement>(identifier);
        achievement->setPercentComplete(percent);
        // The completion banner property exists from iOS 5 on, so the setter must not be reached
        // on older systems.
        if (IsGameCenterOSAtLeast("5.0"))
            achievement->setShowsCompletionBanner(state.GetShowCompletionBanner());
        cache[identifier] = achievement;
    }
    ConsolePrintf("Reporting achievement %s, with %f\n", identifier.c_str(), percent);
    achievement->reportAchievementWithCompletionHandler([](NSErrorRef error) {
        RunGameCenterCompletionOnMainLoop([error] { QueueGameCenterCallback("ProgressCallbackWrapper", error ? 0 : 1); });
    });
}
} // namespace

void AchievementWrapper::loadAchievements()
{
    GKAchievement::loadAchievementsWithCompletionHandler([](AchievementList achievements, NSErrorRef error) {
        RunGameCenterCompletionOnMainLoop([achievements, error] {
            MonoArray* array;
            if (error)
            {
                GameCenterSystemLog("Failed to load achievements %s\n", error->localizedDescription.value_or("").c_str());
                // Scripts get an empty array after an error, so their callback still runs.
                array = NewGameCenterRecordArray(CommonScriptingClasses::kGcAchievementData, 0);
            }
            else
            {
                ConsolePrintf("Achievements loaded %d\n", int(achievements.size()));
                GameCenterState& state = GetGameCenterState();
                // The old cache is dropped only after a successful load; a failed one leaves it as
                // it was.
                state.ReplaceAchievementCache();
                array = NewGameCenterRecordArray(CommonScriptingClasses::kGcAchievementData, achievements.size());
                for (size_t i = 0; i < achievements.size(); i++)
                {
                    const GKAchievement& achievement = *achievements[i];
                    GameCenterSystemLog("Nr %d: %s - %d - %s\n", int(i), achievement.identifier().c_str(), achievement.isCompleted() ? 1 : 0,
                                        FormatGameCenterDate(achievement.lastReportedDate()).c_str());
                    (*state.GetAchievementCache())[achievement.identifier()] = achievements[i];
                    SetGameCenterRecordArrayElement(array, i, FillAchievementData(achievement));
                }
            }
            // An array is a managed reference and goes into the argument list as it is; value
            // types go in by address.
            void* arguments[] = { array };
            CallGameCenterMethod("AchievementCallbackWrapper", arguments);
        });
    });
}

void AchievementWrapper::reportProgress(double percent, const std::string& identifier)
{
    if (GetGameCenterState().GetAchievementCache() != NULL)
    {
        ReportCachedAchievement(percent, identifier);
        return;
    }
    // The percentage and identifier are captured by value because the caller's string may be gone
    // when the answer arrives.
    GKAchievement::loadAchievementsWithCompletionHandler([percent, identifier](AchievementList achievements, NSErrorRef error) {
        RunGameCenterCompletionOnMainLoop([percent, identifier, achievements, error] {
            if (error)
            {
                ConsolePrintf("Failed to populate achievement cache\n");
                return;
            }
            GameCenterState& state = GetGameCenterState();
            state.ReplaceAchievementCache();
            for (const std::shared_ptr<GKAchievement>& achievement : achievements)
            {
                ConsolePrintf("Adding to cache %s - %f\n", achievement->identifier().c_str(), achievement->percentComplete());
                (*state.GetAchievementCache())[achievement->identifier()] = achievement;
            }
            // The second pass finds the cache, even an empty one, and so takes the branch above
            // instead of loading again.
            reportProgress(percent, identifier);
        });
    });
}

void AchievementWrapper::loadAchievementDescriptions()
{
    typedef std::vector<std::shared_ptr<GKAchievementDescription>> DescriptionList;
    GKAchievementDescription::loadAchievementDescriptionsWithCompletionHandler([](DescriptionList descriptions, NSErrorRef error) {
        RunGameCenterCompletionOnMainLoop([descriptions, error] {
            if (error)
            {
                GameCenterSystemLog("Failed to load achievement descriptions %s\n", error->localizedDescription.value_or("").c_str());
                // The queue keeps its order and delivers one entry per frame, so scripts see the
                // clear one frame before the trigger.
                QueueGameCenterCallback("ClearAchievementDescriptions", 0);
                QueueGameCenterCallback("TriggerAchievementDescriptionCallback", GameCenterCallback::kNoArgument);
                return;
            }
            int count = int(descriptions.size());
            // Called directly, not queued: a queued clear would run at the end of a frame, after
            // the descriptions below had been set.
            void* clearArguments[] = { &count };
            CallGameCenterMethod("ClearAchievementDescriptions", clearArguments);
            // The loop below does not run for an empty list, so no image answer would ever send
            // the trigger.
            if (count == 0)
            {
                ConsolePrintf("Achievement description loading was successful but none were returned\n");
                QueueGameCenterCallback("TriggerAchievementDescriptionCallback", GameCenterCallback::kNoArgument);
            }
            for (int i = 0; i < count; i++)
            {
                MonoObject* data = FillAchievementDescriptionData(*descriptions[i]);
                int index = i;
                // The runtime takes a struct argument as a pointer to its data, hence the
                // unboxing. Without a record the call is skipped, but the image is still
                // requested, so the number of answers still matches count.
                void* setArguments[] = { data != NULL ? mono_object_unbox(data) : NULL, &index };
                if (data != NULL)
                    CallGameCenterMethod("SetAchievementDescription", setArguments);
                descriptions[i]->loadImageWithCompletionHandler([index, count](std::shared_ptr<UIImage> image, NSErrorRef imageError) {
                    RunGameCenterCompletionOnMainLoop([index, count, image, imageError] {
                        GameCenterState& state = GetGameCenterState();
                        // Failed images count too, otherwise one failure would hold back the
                        // trigger. With three descriptions, the third answer makes the counter 3,
                        // resets it to 0 for the next load and queues the trigger.
                        state.imageCounter++;
                        if (imageError)
                        {
                            ConsolePrintf("Failed to load achievement image nr %d\n", index);
                        }
                        else
                        {
                            // The captured index is const inside this lambda, and the argument
                            // array needs a pointer to a plain int.
                            int at = index;
                            void* imageArguments[] = { image ? TextureFromImage(*image) : NULL, &at };
                            CallGameCenterMethod("SetAchievementDescriptionImage", imageArguments);
                        }
                        if (state.imageCounter == count)
                        {
                            state.imageCounter = 0;
                            QueueGameCenterCallback("TriggerAchievementDescriptionCallback", GameCenterCallback::kNoArgument);
                        }
                    });
                });
            }
        });
    });
}

// The object must come from new and must not be used by the caller afterwards: it is deleted here
// if the screen can't be shown, else when the screen finishes.
void AchievementWrapper::showAchievementsUI()
{
    m_Controller = GKAchievementViewController::create();
    UIViewController* root = GetGameCenterRootViewController();
    if (!m_Controller || root == NULL)
    {
        delete this;
        return;
    }
    m_Controller->setAchievementDelegate(this);
    root->presentModalViewController(m_Controller.get(), true);
}

// The delete also frees the controller held in m_Controller, so the dismissal has to come first
// and no member may be used after it.
void AchievementWrapper::achievementViewControllerDidFinish(GKAchievementViewController& controller)
{
    if (UIViewController* root = GetGameCenterRootViewController())
        root->dismissModalViewControllerAnimated(true);
    delete this;
}
