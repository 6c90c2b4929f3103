/*
 * Runs the native Game Center backend against a scripted service and checks which managed methods
 * it calls, with what, and when. Requests go to GKTestControl; Settle lets the answers come in on
 * the main run loop; some results call managed code right there, others wait in a queue that Frame
 * empties by one record per call. A managed recorder class notes the calls as text lines, which
 * Recorded takes. The script runtime is started once for the process, while the fixture resets
 * service, queue and backend state around each test. The last group sends results to the engine's
 * own managed platform class instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <stdlib.h>
#include <string>
#include <vector>

#include "Platform/GameKit/GameKitTestControl.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIViewController.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterCallbacks.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterState.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/ExportGenerated/GameCenterBindings.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/ScriptBindings/InternalCallRegistry.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"

namespace
{
const char* const kNamespace = "GameCenterRecorder";
const char* const kEngineNamespace = "VornaEngine.SocialPlatforms.GameCenter";
// Owned by the environment: created in its SetUp and destroyed in its TearDown. The helpers use it
// unchecked to look up managed classes.
MonoManager* s_GameCenterManager = NULL;

void RegisterGameCenterTestClasses()
{
    RegisterClass_GameObject();
    RegisterClass_Component();
    RegisterClass_TextAsset();
    RegisterClass_MonoScript();
    RegisterClass_MonoManager();
    RegisterClass_Texture();
    RegisterClass_Texture2D();
}

// Starts the script runtime once, before the first test. GoogleTest runs no tests after a fatal
// failure in here, so the tests can rely on a loaded runtime and manager.
class GameCenterScriptEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        InitializeTestClassRegistry(RegisterGameCenterTestClasses);
        Vorna::GameObject::InitializeMessageIdentifiers();
        // Without the variable the managed assemblies are looked for below the current folder, so
        // the tests must then be started from the build folder.
        const char* build = getenv("VORNA_BUILD_DIR");
        std::string folder = build != NULL ? build : ".";
        std::string searchPath = AppendPathName(folder, "Data/Managed");
        InstallInternalCallRegistration();
        ASSERT_TRUE(InitializeScriptRuntime(std::vector<std::string>(1, searchPath), searchPath));
        SetCurrentDirectory(AppendPathName(folder, "Tests/PlatformDependent/iPhonePlayer/GameCenter"));
        s_GameCenterManager = static_cast<MonoManager*>(Object::CreateObjectByClassID(ClassID(MonoManager), 0, kMemBaseObject, CreateAndRegister));
        ASSERT_NE(nullptr, s_GameCenterManager);
        // Both lookups depend on this list: the recorder classes are searched for by name in the
        // assemblies, and the engine's platform class comes from the engine image.
        s_GameCenterManager->SetAssemblyNames({ "VornaEngine.dll", "VornaEditor.dll", "GameCenterTests.dll" });
        ASSERT_EQ(MonoManager::kEverythingLoaded, s_GameCenterManager->ReloadAssembly(s_GameCenterManager->GetAvailableAssemblyMask()));
    }
    void TearDown() override
    {
        DestroySingleObject(s_GameCenterManager);
        s_GameCenterManager = NULL;
    }
};

::testing::Environment* const s_GameCenterEnvironment = ::testing::AddGlobalTestEnvironment(new GameCenterScriptEnvironment);

MonoClass* RecorderClass(const char* name)
{
    return s_GameCenterManager->FindClassInAssemblies(name, kNamespace);
}

// Calls a static method of a recorder class. The parameter count -1 matches any signature, so a
// method name must not be overloaded there. A missing method or a managed exception fails the test
// but lets it go on; the result is then NULL.
MonoObject* CallStatic(const char* klass, const char* method, void** arguments = NULL)
{
    MonoMethod* found = mono_class_get_method_from_name(RecorderClass(klass), method, -1);
    EXPECT_NE(nullptr, found) << method;
    MonoObject* exception = NULL;
    MonoObject* result = found != NULL ? mono_runtime_invoke(found, NULL, arguments, &exception) : NULL;
    EXPECT_EQ(nullptr, exception) << method;
    return result;
}

// The method is looked up in the target's own class and must exist there. A bool result comes back
// boxed, so callers unbox it before reading.
MonoObject* CallOn(MonoObject* target, const char* method, void** arguments = NULL)
{
    MonoMethod* found = mono_class_get_method_from_name(mono_object_get_class(target), method, -1);
    MonoObject* exception = NULL;
    MonoObject* result = mono_runtime_invoke(found, target, arguments, &exception);
    EXPECT_EQ(nullptr, exception) << method;
    return result;
}

MonoString* Text(const char* text)
{
    return mono_string_new(mono_domain_get(), text);
}

MonoArray* StringArray(std::initializer_list<const char*> items)
{
    // The elements are stored with mono_array_setref because the collector has to be told of a
    // reference written into a managed array.
    MonoArray* array = mono_array_new(mono_domain_get(), mono_get_string_class(), items.size());
    size_t i = 0;
    for (const char* item : items)
        mono_array_setref(array, i++, Text(item));
    return array;
}

// A recorder leaderboard whose scores load for the category, ranks 1 to 10 of all time.
MonoObject* LoadBoard(const char* name, const char* category)
{
    // The temporary vector lives until the end of the full expression, so the argument array is
    // valid for the whole call. Other calls here rely on the same rule.
    MonoObject* board = CallStatic("GcLeaderboard", "Make", std::vector<void*>{ Text(name) }.data());
    GcLeaderboard_Internal_LoadScores(board, Text(category), 1, 10, 0, 2);
    return board;
}

// The engine API's own private calls, as its glue makes them.
MonoObject* CallEnginePlatform(const char* method)
{
    // Looks in the engine image and not among the recorder classes, and asks for a method with no
    // parameters. Private methods are found too, which the scripts' own access rules would not
    // allow.
    MonoClass* platform = mono_class_from_name(s_GameCenterManager->GetImage(MonoManager::kEngineAssembly), kEngineNamespace, "GameCenterPlatform");
    EXPECT_NE(nullptr, platform);
    MonoMethod* found = platform != NULL ? mono_class_get_method_from_name(platform, method, 0) : NULL;
    EXPECT_NE(nullptr, found) << method;
    MonoObject* exception = NULL;
    MonoObject* result = found != NULL ? mono_runtime_invoke(found, NULL, NULL, &exception) : NULL;
    EXPECT_EQ(nullptr, exception) << method;
    return result;
}

// The lines the recorder wrote since the last call.
std::string Recorded()
{
    // Taking the lines also removes them, so two calls in a row give the text once and then an
    // empty string.
    return MonoStringToStdString(reinterpret_cast<MonoString*>(CallStatic("GameCenterRecord", "Take")));
}

// Lets the service answer and the main run loop handle the answers, until neither has work.
void Settle()
{
    // Several rounds are needed because handling one answer can send the next request. At sign-in
    // the first round handles the answer, which asks for the photo, the second handles the photo,
    // and a later one finds nothing and returns. The limit of 50 ends a chain that would never
    // come to rest.
    for (int round = 0; round < 50; round++)
    {
        GKTestControl::WaitUntilIdle();
        bool handled = false;
        while (NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true) == kCFRunLoopRunHandledSource)
            handled = true;
        if (!handled)
            return;
    }
}

// One end-of-frame delivery; what it called.
std::string Frame()
{
    // Delivers at most one queued result. The returned text also holds lines recorded earlier and
    // not yet taken, so tests call Recorded first when they want to tell direct calls from queued
    // ones.
    DeliverGameCenterCallback();
    return Recorded();
}

std::vector<uint8_t> RealPng(int width, int height)
{
    // Built by the converter the fixtures use, so the decoder reads a complete file.
    std::string path = "gamecenter-photo-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    // Needs the convert tool on the path. If the file can't be opened the result is empty, which a
    // scripted player treats as having no photo data. The size is part of the name, so equal sizes
    // share one file.
    std::string command = "convert -size " + std::to_string(width) + "x" + std::to_string(height) + " xc:red " + path;
    EXPECT_EQ(0, system(command.c_str()));
    std::vector<uint8_t> bytes;
    FILE* file = fopen(path.c_str(), "rb");
    if (file == NULL)
        return bytes;
    // An int, because EOF must stay distinct from the byte 0xFF.
    int c;
    while ((c = fgetc(file)) != EOF)
        bytes.push_back(uint8_t(c));
    fclose(file);
    return bytes;
}

// The root controller hook is a lambda without captures, so it reaches the controller through this
// variable.
UIViewController* s_TestRoot = NULL;

// Gives each test an idle service, an empty queue and a signed-out backend whose results go to the
// recorder. Tests script the service first and then call the backend's entry points directly,
// without going through managed code.
class GameCenterBackend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GKTestControl::Reset();
        NSRunLoop::mainRunLoop().reset();
        ClearQueuedGameCenterCallbacks();
        GameCenterState::ResetForTests();
        SetDeviceSettings(DeviceSettings());
        SetGameCenterResultClassForTests(RecorderClass("GameCenterPlatform"));
        // Drops lines left by an earlier test, which would otherwise show up in the first
        // comparison.
        Recorded();
    }
    void TearDown() override
    {
        GKTestControl::Reset();
        // Comes before the queue is cleared, because the late answers handled here can still queue
        // results.
        Settle();
        ClearQueuedGameCenterCallbacks();
        GameCenterState::ResetForTests();
        SetGameCenterRootViewControllerHook(NULL);
        // NULL hands the results back to the engine's own class.
        SetGameCenterResultClassForTests(NULL);
        SetDeviceSettings(DeviceSettings());
    }
    // The service is there and "Ann" (a0) signs in when asked.
    static void ScriptSignIn(const std::vector<uint8_t>& photo = {})
    {
        GKTestControl::SetAvailable(true);
        GKScriptedPlayer ann;
        ann.alias = "Ann";
        ann.playerID = "a0";
        ann.photo = photo;
        GKTestControl::SetLocalPlayer(ann, true);
    }
    static void SignIn()
    {
        // Needs ScriptSignIn first. It takes the sign-in result off the queue and then clears the
        // request log, so that Requests and Frame afterwards show just what the test itself
        // caused.
        GameCenterPlatform_Internal_Authenticate();
        Settle();
        // A failure leaves this helper but not the calling test, which goes on with a backend that
        // isn't signed in.
        ASSERT_EQ("AuthenticateCallbackWrapper 1", Frame());
        GKTestControl::ClearRequests();
    }
};
} // namespace

TEST_F(GameCenterBackend, WithoutTheServiceEverythingAnswersAtOnceAndEmpty)
{
    testing::internal::CaptureStdout();
    EXPECT_FALSE(GameCenterPlatform_Internal_Authenticated());
    EXPECT_EQ("", MonoStringToStdString(GameCenterPlatform_Internal_UserName()));
    EXPECT_EQ("", MonoStringToStdString(GameCenterPlatform_Internal_UserID()));
    EXPECT_FALSE(GameCenterPlatform_Internal_Underage());
    GameCenterPlatform_Internal_Authenticate();
    // Read with Recorded and not Frame: without the service the callback runs inside the call, and
    // nothing is queued.
    EXPECT_EQ("AuthenticateCallbackWrapper 0", Recorded());
    GameCenterPlatform_Internal_LoadFriends();
    EXPECT_EQ("FriendsCallbackWrapper False", Recorded());
    std::string out = testing::internal::GetCapturedStdout();
    const std::string warning = "Warning, GameCenter is not supported on this device\n";
    ASSERT_NE(std::string::npos, out.find(warning));
    // Searches again from one character past the first hit, which shows that the warning is
    // printed once although several calls ran into the missing service.
    EXPECT_EQ(std::string::npos, out.find(warning, out.find(warning) + 1)) << out;
    EXPECT_NE(std::string::npos, out.find("Must authenticate first\n"));
    EXPECT_EQ(0u, GetQueuedGameCenterCallbackCount());
    EXPECT_TRUE(GKTestControl::Requests().empty());
}

TEST_F(GameCenterBackend, AnOldSystemHasNoService)
{
    GKTestControl::SetAvailable(true);
    DeviceSettings settings;
    // The service is there, but the system version rules it out. Version 4.3 is accepted in
    // another test.
    settings.systemVersion = "4.0.2";
    SetDeviceSettings(settings);
    testing::internal::CaptureStdout();
    GameCenterPlatform_Internal_Authenticate();
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("Warning, GameCenter is not supported on this device"));
    EXPECT_EQ("AuthenticateCallbackWrapper 0", Recorded());
}

TEST_F(GameCenterBackend, SignInQueuesTheResultAfterThePhotoAndThenAnswersDirectly)
{
    ScriptSignIn(RealPng(6, 4));
    GKScriptedPlayer ann;
    ann.alias = "Ann";
    ann.playerID = "a0";
    ann.photo = RealPng(6, 4);
    GKTestControl::SetPlayers({ ann });
    GameCenterPlatform_Internal_Authenticate();
    // Nothing has been called yet, since the answer has not passed through the main run loop.
    EXPECT_EQ("", Recorded());
    Settle();
    EXPECT_EQ((std::vector<std::string>{ "authenticate", "photo a0" }), GKTestControl::Requests());
    EXPECT_EQ("", Recorded()) << "queued results wait for the frame's end";
    EXPECT_EQ("AuthenticateCallbackWrapper 1", Frame());
    // The result was removed when it was delivered, so the next frame has nothing to call.
    EXPECT_EQ("", Frame());
    EXPECT_TRUE(GameCenterPlatform_Internal_Authenticated());
    EXPECT_TRUE(GameCenterPlatform_Internal_Underage());
    EXPECT_EQ("Ann", MonoStringToStdString(GameCenterPlatform_Internal_UserName()));
    EXPECT_EQ("a0", MonoStringToStdString(GameCenterPlatform_Internal_UserID()));
    Texture2D* photo = ScriptingWrapperToObject<Texture2D>(GameCenterPlatform_Internal_UserImage());
    ASSERT_NE(nullptr, photo);
    // 6 x 4 differs from the 76 x 76 blank image and isn't square, so the check tells the decoded
    // photo from a placeholder and catches swapped sides.
    EXPECT_EQ(6, photo->GetDataWidth());
    EXPECT_EQ(4, photo->GetDataHeight());
    EXPECT_EQ(photo, ScriptingWrapperToObject<Texture2D>(GameCenterPlatform_Internal_UserImage())) << "the cached photo every call";

    GameCenterPlatform_Internal_Authenticate();
    EXPECT_EQ("AuthenticateCallbackWrapper 1", Recorded()) << "already signed in: at once";
    EXPECT_EQ(0u, GetQueuedGameCenterCallbackCount());
}

TEST_F(GameCenterBackend, BeforeSignInEveryUserImageIsANewBlankOne)
{
    ScriptSignIn();
    Texture2D* first = ScriptingWrapperToObject<Texture2D>(GameCenterPlatform_Internal_UserImage());
    Texture2D* second = ScriptingWrapperToObject<Texture2D>(GameCenterPlatform_Internal_UserImage());
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    // The service is available but nobody has signed in, so there is no photo to cache and each
    // call makes another texture.
    EXPECT_NE(first, second);
    EXPECT_EQ(76, first->GetDataWidth());
    EXPECT_EQ(76, first->GetDataHeight());
}

TEST_F(GameCenterBackend, AFailedSignInQueuesFalseWithTheReason)
{
    ScriptSignIn();
    // The description ends up in the log, while the managed callback receives nothing but 0.
    GKTestControl::FailRequests(kGKAuthenticate, NSError{ "cancelled by the player", GKErrorDomain, 2 });
    testing::internal::CaptureStdout();
    GameCenterPlatform_Internal_Authenticate();
    Settle();
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("Failed to authenticate local user cancelled by the player\n"));
    EXPECT_EQ("AuthenticateCallbackWrapper 0", Frame());
    EXPECT_FALSE(GameCenterPlatform_Internal_Authenticated());
}

TEST_F(GameCenterBackend, QueuedResultsArriveOnePerFrameInOrder)
{
    ScriptSignIn();
    SignIn();
    GameCenterPlatform_Internal_ReportScore(100, Text("board"));
    // Lets the first report succeed before the failure is scripted. Without this the script for
    // the second report could reach the first one too.
    Settle();
    GKTestControl::FailRequests(kGKReportScore, NSError{ "offline", GKErrorDomain, 3 });
    GameCenterPlatform_Internal_ReportScore(5, Text("board"));
    GameCenterPlatform_Internal_ResetAllAchievements();
    Settle();
    EXPECT_EQ((std::vector<std::string>{ "score board 100", "score board 5", "reset" }), GKTestControl::Requests());
    // All three answers are in, yet they are delivered over three frames in the order of the
    // requests. The failure in the middle doesn't hold up the reset behind it.
    EXPECT_EQ(3u, GetQueuedGameCenterCallbackCount());
    EXPECT_EQ("ScoreCallbackWrapper True", Frame());
    EXPECT_EQ("ScoreCallbackWrapper False", Frame());
    EXPECT_EQ("TriggerResetAchievementCallback True", Frame());
    EXPECT_EQ("", Frame());
}

TEST_F(GameCenterBackend, AResultWithoutArgumentCallsTheMethodWithoutOne)
{
    QueueGameCenterCallback("TriggerUsersCallbackWrapper", GameCenterCallback::kNoArgument);
    // The recorder has no such method. The second Frame must still take the record away, or it
    // would block the results queued after it.
    QueueGameCenterCallback("NoSuchMethod", 1);
    EXPECT_EQ("TriggerUsersCallbackWrapper", Frame());
    EXPECT_EQ("", Frame());
    EXPECT_EQ(0u, GetQueuedGameCenterCallbackCount()) << "a missing method is logged and its record removed";
}

TEST_F(GameCenterBackend, ProgressBelowTheCachedPercentIsNotReported)
{
    ScriptSignIn();
    GKTestControl::SetAchievements({ GKScriptedAchievement{ "climb", 80, false, 1000 } });
    SignIn();
    testing::internal::CaptureStdout();
    // The first report loads the achievement cache, which gives "climb" 80 percent. As 50 is below
    // 80, no report is sent and the callback gets False. The log lines checked below follow these
    // steps.
    GameCenterPlatform_Internal_ReportProgress(Text("climb"), 50);
    Settle();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find("Adding to cache climb - 80.000000\n"));
    EXPECT_NE(std::string::npos, out.find("Looking for climb, cache count is 1\n"));
    EXPECT_NE(std::string::npos, out.find("Already reported climb\n"));
    EXPECT_EQ((std::vector<std::string>{ "achievements" }), GKTestControl::Requests()) << "nothing reported";
    EXPECT_EQ("ProgressCallbackWrapper False", Frame());

    // With the banner switched on, the request still says banner 0 for 90 percent and banner 1 for
    // 100: the banner goes with a report that completes the achievement. The cache is not loaded a
    // second time, so "achievements" stays a single entry.
    GameCenterPlatform_Internal_ShowDefaultAchievementBanner(true);
    GameCenterPlatform_Internal_ReportProgress(Text("climb"), 90);
    GameCenterPlatform_Internal_ReportProgress(Text("swim"), 100);
    Settle();
    EXPECT_EQ((std::vector<std::string>{ "achievements", "achievement climb 90 banner 0", "achievement swim 100 banner 1" }),
              GKTestControl::Requests());
    EXPECT_EQ("ProgressCallbackWrapper True", Frame());
    EXPECT_EQ("ProgressCallbackWrapper True", Frame());
    // "swim" was not among the scripted achievements, so the refusal comes from what the cache
    // learned from the report before. The False is queued inside the call, which is why no Settle
    // is needed.
    GameCenterPlatform_Internal_ReportProgress(Text("swim"), 100);
    EXPECT_EQ("ProgressCallbackWrapper False", Frame()) << "a completed achievement is not reported again";
}

TEST_F(GameCenterBackend, AFailedCacheLoadReportsNothing)
{
    ScriptSignIn();
    SignIn();
    GKTestControl::FailRequests(kGKLoadAchievements, NSError{ "offline", GKErrorDomain, 3 });
    testing::internal::CaptureStdout();
    GameCenterPlatform_Internal_ReportProgress(Text("climb"), 50);
    Settle();
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("Failed to populate achievement cache\n"));
    // Unlike a refused report, a failed cache load queues no callback at all, and the report
    // itself is never sent.
    EXPECT_EQ(0u, GetQueuedGameCenterCallbackCount());
    EXPECT_EQ((std::vector<std::string>{ "achievements" }), GKTestControl::Requests());
}

TEST_F(GameCenterBackend, UsersArriveWithTheirPhotosAndOneTrigger)
{
    ScriptSignIn();
    std::vector<uint8_t> photo = RealPng(5, 3);
    GKScriptedPlayer bob{ "Bob", "b1", true, photo, std::nullopt };
    GKScriptedPlayer cid{ "Cid", "c2", false, {}, NSError{ "no photo", GKErrorDomain, 3 } };
    GKTestControl::SetPlayers({ bob, cid });
    SignIn();
    testing::internal::CaptureStdout();
    // The identifiers are in the opposite order to the scripted players. Indices follow the
    // request: Cid gets 0 and Bob gets 1.
    GameCenterPlatform_Internal_LoadUsers(StringArray({ "c2", "b1" }));
    Settle();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find("Failed to download image: no photo\nThe user probably does not have a profile photo set up\n"));
    EXPECT_EQ((std::vector<std::string>{ "players c2,b1", "photo c2", "photo b1" }), GKTestControl::Requests());
    // Users are first stored without an image, then the images follow by index. Cid's failed
    // download still yields an image, the 76 x 76 placeholder. These calls are direct; the trigger
    // alone is queued, once both photos are settled.
    EXPECT_EQ("ClearUsers 2\nSetUser Cid,c2,0,null 0\nSetUser Bob,b1,1,null 1\nSetUserImage 76x76 0\nSetUserImage 5x3 1", Recorded());
    EXPECT_EQ("TriggerUsersCallbackWrapper", Frame());
    EXPECT_EQ("", Frame());
}

TEST_F(GameCenterBackend, AnEmptyUserListClearsAtOnceAndTriggers)
{
    ScriptSignIn();
    SignIn();
    // With no list at all the stored users aren't cleared: the trigger is queued inside the call,
    // and nothing is sent or recorded.
    GameCenterPlatform_Internal_LoadUsers(NULL);
    EXPECT_EQ("", Recorded());
    EXPECT_EQ("TriggerUsersCallbackWrapper", Frame()) << "no identifiers: the trigger at once";
    // An identifier unknown to the service takes the other path: the load fails, the users are
    // cleared to 0 and the trigger still follows, so a waiting script gets its callback.
    GameCenterPlatform_Internal_LoadUsers(StringArray({ "nobody" }));
    testing::internal::CaptureStdout();
    Settle();
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("Error while loading user list\n"));
    EXPECT_EQ("ClearUsers 0", Recorded());
    EXPECT_EQ("TriggerUsersCallbackWrapper", Frame());
}

TEST_F(GameCenterBackend, BeforeFiveFriendsGetPlaceholdersAndNoPhotoRequests)
{
    ScriptSignIn();
    DeviceSettings settings;
    // Set before the sign-in, because the version also decides whether the local player's photo is
    // requested.
    settings.systemVersion = "4.3";
    SetDeviceSettings(settings);
    GKTestControl::SetPlayers({ GKScriptedPlayer{ "Bob", "b1", true, RealPng(5, 3), std::nullopt } });
    GKTestControl::SetFriendIDs({ "b1" });
    GameCenterPlatform_Internal_Authenticate();
    Settle();
    EXPECT_EQ("AuthenticateCallbackWrapper 1", Frame());
    GameCenterPlatform_Internal_LoadFriends();
    Settle();
    // SignIn isn't used here, as it would clear the log. The full list shows that neither the
    // sign-in nor the friend load asked for a photo.
    EXPECT_EQ((std::vector<std::string>{ "authenticate", "friends", "players b1" }), GKTestControl::Requests());
    // The placeholder is passed along with the friend's record, so no separate image call follows.
    // On a newer system the photo arrives later through SetFriendImage.
    EXPECT_EQ("ClearFriends 1\nSetFriends Bob,b1,1,76x76 0", Recorded());
    EXPECT_EQ("TriggerFriendsCallbackWrapper 1", Frame());
}

TEST_F(GameCenterBackend, DescriptionsArriveWithImagesAndOneTrigger)
{
    ScriptSignIn();
    GKScriptedDescription first{ "d1", "First", "got it", "get it", false, 10, RealPng(4, 4), std::nullopt };
    GKScriptedDescription second{ "d2", "Second", "won", "win", true, 20, {}, NSError{ "gone", GKErrorDomain, 3 } };
    GKTestControl::SetDescriptions({ first, second });
    SignIn();
    testing::internal::CaptureStdout();
    GameCenterPlatform_Internal_LoadAchievementDescriptions();
    Settle();
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("Failed to load achievement image nr 1\n"));
    // The second description's image fails, so index 1 appears in the log and gets no image call.
    // There is no placeholder here, unlike for users.
    EXPECT_EQ("ClearAchievementDescriptions 2\nSetAchievementDescription d1,First,null,got it,get it,0,10 0\n"
              "SetAchievementDescription d2,Second,null,won,win,1,20 1\nSetAchievementDescriptionImage 4x4 0",
              Recorded());
    EXPECT_EQ("TriggerAchievementDescriptionCallback", Frame());
    EXPECT_EQ("", Frame());

    GKTestControl::SetDescriptions({});
    GameCenterPlatform_Internal_LoadAchievementDescriptions();
    Settle();
    // An empty answer clears the stored descriptions directly and queues the trigger, although
    // there is no image to wait for.
    EXPECT_EQ("ClearAchievementDescriptions 0", Recorded());
    EXPECT_EQ("TriggerAchievementDescriptionCallback", Frame());
    EXPECT_EQ("", Frame()) << "once";

    GKTestControl::FailRequests(kGKLoadDescriptions, NSError{ "offline", GKErrorDomain, 3 });
    GameCenterPlatform_Internal_LoadAchievementDescriptions();
    Settle();
    EXPECT_EQ("", Recorded());
    // After a failure the clearing goes through the queue as well, so it takes one frame and the
    // trigger the next. Their order matters: the trigger must find the list already empty.
    EXPECT_EQ("ClearAchievementDescriptions 0", Frame());
    EXPECT_EQ("TriggerAchievementDescriptionCallback", Frame());
}

TEST_F(GameCenterBackend, AchievementsLoadIntoRecordsDirectly)
{
    ScriptSignIn();
    GKTestControl::SetAchievements({ GKScriptedAchievement{ "climb", 100, false, 1500000000.75 }, GKScriptedAchievement{ "swim", 25, true, 7 } });
    SignIn();
    GameCenterPlatform_Internal_LoadAchievements();
    Settle();
    // Each entry reads id, percent, completed, hidden, seconds. 100 percent counts as completed,
    // and the fraction of 1500000000.75 is cut off. The call is made without the queue.
    EXPECT_EQ("AchievementCallbackWrapper [climb:100:1:0:1500000000 swim:25:0:1:7]", Recorded());
    GKTestControl::FailRequests(kGKLoadAchievements, NSError{ "offline", GKErrorDomain, 3 });
    GameCenterPlatform_Internal_LoadAchievements();
    Settle();
    // A failed load still calls back, with an empty array.
    EXPECT_EQ("AchievementCallbackWrapper []", Recorded());
    EXPECT_EQ(0u, GetQueuedGameCenterCallbackCount());
}

TEST_F(GameCenterBackend, TheBestScoreOfACategoryGoesStraightToTheLoader)
{
    ScriptSignIn();
    GKScriptedBoard board{ "board", "Best", 40, { GKScriptedScore{ "b1", 900, "900 pts", 1600000000, 1 }, GKScriptedScore{ "a0", 10, "10 pts", 5, 2 } }, std::nullopt };
    GKTestControl::SetBoards({ board });
    SignIn();
    GameCenterPlatform_Internal_LoadScores(Text("board"));
    Settle();
    // The backend asks for range 1,1, so of the two scripted scores just the one ranked first
    // comes back.
    EXPECT_EQ((std::vector<std::string>{ "scores board time 2 players 0 range 1,1" }), GKTestControl::Requests());
    EXPECT_EQ("ScoreLoaderCallbackWrapper [board:900:1600000000:900 pts:b1:1]", Recorded());
    EXPECT_EQ(0u, GetQueuedGameCenterCallbackCount());
}

TEST_F(GameCenterBackend, ALeaderboardIsFilledByNameAndReleasedAfterItsResult)
{
    ScriptSignIn();
    GKScriptedScore mine{ "a0", 10, "10 pts", 5, 2 };
    GKScriptedBoard board{ "board", "Best", 40, { GKScriptedScore{ "b1", 900, "900 pts", 1600000000, 1 }, mine }, mine };
    GKTestControl::SetBoards({ board });
    SignIn();
    // Keeps the answer away, so that the loading state and a collection can be checked while the
    // request is pending.
    GKTestControl::HoldAnswers(true);
    MonoObject* first = LoadBoard("first", "board");
    // The handle keeps the leaderboard alive but doesn't pin it. That is why the pointer is
    // fetched again from the handle after the collection.
    uint32_t keep = mono_gchandle_new(first, false);
    EXPECT_TRUE(GcLeaderboard_Loading(first));
    // The backend has to find the managed leaderboard again after this, when the answer fills it.
    mono_gc_collect(mono_gc_max_generation());
    GKTestControl::ReleaseAnswers();
    Settle();
    first = mono_gchandle_get_target(keep);
    EXPECT_EQ("first.SetScores [board:900:1600000000:900 pts:b1:1 board:10:5:10 pts:a0:2]\nfirst.SetLocalScore board:10:5:10 pts:a0:2\n"
              "first.SetMaxRange 40\nfirst.SetTitle Best",
              Recorded());
    EXPECT_EQ("LeaderboardCallbackWrapper True", Frame());
    // The finished load has already let go of its request, before any Dispose. The two calls below
    // show that disposing is still allowed then, and more than once.
    EXPECT_FALSE(*static_cast<MonoBoolean*>(mono_object_unbox(CallOn(first, "HasRequest"))));
    EXPECT_FALSE(GcLeaderboard_Loading(first));
    GcLeaderboard_Dispose(first);
    GcLeaderboard_Dispose(first);
    mono_gchandle_free(keep);

    GKTestControl::HoldAnswers(false);
    MonoObject* users = CallStatic("GcLeaderboard", "Make", std::vector<void*>{ Text("users") }.data());
    GcLeaderboard_Internal_LoadScoresWithUsers(users, Text("board"), 1, StringArray({ "a1", "b2" }));
    Settle();
    // Loading for given users sends their identifiers in place of a player scope, with the range
    // 1,10.
    EXPECT_EQ("scores board time 1 for a1,b2 range 1,10", GKTestControl::Requests().back());
    // Neither user has a score on the board, so the list is empty; the local player's score, the
    // range and the title are set all the same.
    EXPECT_EQ("users.SetScores []\nusers.SetLocalScore board:10:5:10 pts:a0:2\nusers.SetMaxRange 40\nusers.SetTitle Best", Recorded());
    EXPECT_EQ("LeaderboardCallbackWrapper True", Frame());
    (void)users;
}

TEST_F(GameCenterBackend, ADisposedOrReplacedLeaderboardDropsItsLateAnswer)
{
    ScriptSignIn();
    GKTestControl::SetBoards({ GKScriptedBoard{ "board", "Best", 1, { GKScriptedScore{ "b1", 9, "9", 0, 1 } }, std::nullopt } });
    SignIn();
    GKTestControl::HoldAnswers(true);
    MonoObject* board = LoadBoard("gone", "board");
    // Disposed while its answer is held back. No line starting with "gone" may appear below, and
    // no result may be queued for it.
    GcLeaderboard_Dispose(board);
    EXPECT_FALSE(*static_cast<MonoBoolean*>(mono_object_unbox(CallOn(board, "HasRequest"))));
    EXPECT_FALSE(GcLeaderboard_Loading(board));
    MonoObject* twice = LoadBoard("twice", "board");
    // Replaces the load LoadBoard has just started for the same object. Both requests get an
    // answer, but the first one must be ignored.
    GcLeaderboard_Internal_LoadScores(twice, Text("board"), 1, 5, 1, 0);
    GKTestControl::ReleaseAnswers();
    testing::internal::CaptureStdout();
    Settle();
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("No local player score found\n"));
    // The board has no score of the local player, so SetLocalScore is missing here and the log
    // says so.
    EXPECT_EQ("twice.SetScores [board:9:0:9:b1:1]\ntwice.SetMaxRange 1\ntwice.SetTitle Best", Recorded()) << "one answer: the second load's";
    EXPECT_EQ("LeaderboardCallbackWrapper True", Frame());
    EXPECT_EQ("", Frame());

    GKTestControl::HoldAnswers(false);
    GKTestControl::FailRequests(kGKLoadScores, NSError{ "offline", GKErrorDomain, 3 });
    LoadBoard("failed", "board");
    Settle();
    // A failed load leaves the leaderboard's fields alone and reports False through the queue.
    EXPECT_EQ("", Recorded());
    EXPECT_EQ("LeaderboardCallbackWrapper False", Frame());
}

TEST_F(GameCenterBackend, ScreensShowOnTheRootControllerUntilClosed)
{
    // Static, so the controller outlasts the test body and the pointer in s_TestRoot stays valid.
    static UIViewController root;
    s_TestRoot = &root;
    SetGameCenterRootViewControllerHook([] { return s_TestRoot; });
    GameCenterPlatform_Internal_ShowAchievementsUI();
    EXPECT_EQ(nullptr, root.modalViewController()) << "no service, no screen";
    // Makes the service available without signing in, which is enough for the screens to open.
    ScriptSignIn();
    GameCenterPlatform_Internal_ShowAchievementsUI();
    ASSERT_NE(nullptr, GKTestControl::OpenAchievementScreen());
    EXPECT_EQ(GKTestControl::OpenAchievementScreen(), root.modalViewController());
    GKTestControl::CloseScreens();
    // Closing is handled on the main run loop, so the root controller lets go of the screen in
    // here.
    Settle();
    EXPECT_EQ(nullptr, root.modalViewController());
    EXPECT_EQ(nullptr, GKTestControl::OpenAchievementScreen());
    GameCenterPlatform_Internal_ShowLeaderboardUI();
    EXPECT_EQ(GKTestControl::OpenLeaderboardScreen(), root.modalViewController());
    GKTestControl::CloseScreens();
    Settle();
    EXPECT_EQ(nullptr, GKTestControl::OpenLeaderboardScreen());
}

TEST_F(GameCenterBackend, ScriptsReachTheBackendThroughTheirBindings)
{
    ScriptSignIn();
    SignIn();
    // Goes through the engine's managed methods, whereas the other tests call the native functions
    // themselves. A missing or wrongly bound internal call would show up here.
    EXPECT_EQ("Ann", MonoStringToStdString(reinterpret_cast<MonoString*>(CallEnginePlatform("Internal_UserName"))));
    EXPECT_EQ("a0", MonoStringToStdString(reinterpret_cast<MonoString*>(CallEnginePlatform("Internal_UserID"))));
    EXPECT_TRUE(*static_cast<MonoBoolean*>(mono_object_unbox(CallEnginePlatform("Internal_Authenticated"))));
    EXPECT_NE(nullptr, ScriptingWrapperToObject<Texture2D>(CallEnginePlatform("Internal_UserImage")));
}

TEST_F(GameCenterBackend, NoManagedCodeRunsOffTheMainThread)
{
    ScriptSignIn(RealPng(2, 2));
    // Photos, friends, descriptions and scores are all scripted so that many kinds of answer come
    // in from the service, each of which could call managed code from the wrong thread.
    GKTestControl::SetPlayers({ GKScriptedPlayer{ "Bob", "b1", true, RealPng(3, 3), std::nullopt } });
    GKTestControl::SetFriendIDs({ "b1" });
    GKTestControl::SetDescriptions({ GKScriptedDescription{ "d1", "First", "a", "u", false, 5, RealPng(2, 2), std::nullopt } });
    GKTestControl::SetBoards({ GKScriptedBoard{ "board", "Best", 1, {}, std::nullopt } });
    GameCenterPlatform_Internal_Authenticate();
    Settle();
    GameCenterPlatform_Internal_LoadFriends();
    GameCenterPlatform_Internal_LoadAchievements();
    GameCenterPlatform_Internal_LoadAchievementDescriptions();
    GameCenterPlatform_Internal_LoadScores(Text("board"));
    LoadBoard("b", "board");
    Settle();
    std::string all;
    // Queued results come one per frame, so ten frames leave room for those of all the loads
    // above. The first Frame also returns the lines recorded directly during Settle.
    for (int i = 0; i < 10; i++)
        all += Frame() + "\n";
    all += Recorded();
    EXPECT_EQ(std::string::npos, all.find("off the main thread")) << all;
    // These two finds prove that the image answers really arrived; without them the check above
    // would also pass if nothing had run.
    EXPECT_NE(std::string::npos, all.find("SetFriendImage 3x3 0"));
    EXPECT_NE(std::string::npos, all.find("SetAchievementDescriptionImage 2x2 0"));
}

namespace
{
// Calls a static method of the managed driver, which uses the engine API as a script would. A
// method without a result gives an empty string; one with a result must return a string. Arguments
// follow Mono's rule: references as they are, value types by address.
std::string Drive(const char* method, std::vector<void*> arguments = {})
{
    MonoObject* result = CallStatic("SocialDriver", method, arguments.empty() ? NULL : arguments.data());
    return result != NULL ? MonoStringToStdString(reinterpret_cast<MonoString*>(result)) : std::string();
}

// The engine API's own glue receives the results; its class-wide state lasts for the process,
// so the cases run in order: before the service, before sign-in, then signed in.
class SocialPlatformOnTheService : public GameCenterBackend
{
protected:
    void SetUp() override
    {
        GameCenterBackend::SetUp();
        // Must come after the base SetUp, which points the results at the recorder class.
        SetGameCenterResultClassForTests(NULL);
    }
};
} // namespace

TEST_F(SocialPlatformOnTheService, WithoutTheServiceSignInFailsAtOnce)
{
    testing::internal::CaptureStdout();
    Drive("Authenticate");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find("Warning, GameCenter is not supported on this device\n")) << out;
    // After the colon come the signed-in state, id, name and underage flag. Id and name are empty,
    // which leaves three spaces in a row.
    EXPECT_EQ("signed in False: False   False", Recorded());
    EXPECT_EQ("False   False", Drive("LocalUser")) << "the record was refreshed before the callback";
}

TEST_F(SocialPlatformOnTheService, BeforeSignInRequestsCallBackAtOnceWithNothing)
{
    ScriptSignIn();
    Drive("LoadAchievements");
    // Answered inside the call with an empty array and not null, so no Settle or Frame is needed.
    EXPECT_EQ("achievements 0 Achievement[]", Recorded());
    // The double is passed by address, and the temporary vector holding it lives until the call is
    // over.
    Drive("ReportProgress", { Text("climb"), std::vector<double>{ 50.0 }.data() });
    EXPECT_EQ("progress climb False", Recorded());
    Drive("Reset");
    // The reset does reach the service, so unlike the two calls before it the answer needs Settle
    // and then a frame.
    Settle();
    EXPECT_EQ("reset True", Frame()) << "no sign-in needed";
    EXPECT_EQ((std::vector<std::string>{ "reset" }), GKTestControl::Requests()) << "nothing else reached the service";
}

TEST_F(SocialPlatformOnTheService, SignedInResultsArriveAtTheFramesEnd)
{
    GKScriptedPlayer bob{ "Bob", "b1", true, RealPng(3, 3), std::nullopt };
    ScriptSignIn(RealPng(2, 2));
    GKTestControl::SetPlayers({ bob });
    GKTestControl::SetFriendIDs({ "b1" });
    // Three cases for the image: real data, no data and no error, and an error. They become 4x4,
    // null and null in the results below.
    GKTestControl::SetDescriptions({ GKScriptedDescription{ "d1", "First", "a", "u", false, 5, RealPng(4, 4), std::nullopt },
                                     GKScriptedDescription{ "d2", "Second", "a", "u", false, 7, {}, std::nullopt },
                                     GKScriptedDescription{ "d3", "Third", "a", "u", false, 9, {}, NSError{ "gone", GKErrorDomain, 3 } } });
    GKTestControl::SetBoards({ GKScriptedBoard{ "first", "First board", 30, { GKScriptedScore{ "b1", 900, "900", 86400, 1 } }, std::nullopt },
                               GKScriptedBoard{ "second", "Second board", 2, { GKScriptedScore{ "b1", 7, "7", 0, 1 }, GKScriptedScore{ "c2", 5, "5", 0, 2 } },
                                                GKScriptedScore{ "a0", 3, "3", 0, 9 } } });

    Drive("Authenticate");
    Settle();
    EXPECT_EQ("", Recorded()) << "the result waits for the frame's end";
    EXPECT_EQ("signed in True: True a0 Ann True", Frame());
    EXPECT_EQ("True a0 Ann True", Drive("LocalUser"));

    Drive("LoadFriends");
    Settle();
    EXPECT_EQ("friends True Bob:b1:True:3x3", Frame());

    Drive("LoadDescriptions");
    // The descriptions are stored now, but their trigger is still queued. The stray image below
    // therefore arrives between the filling of the cache and the script's callback.
    Settle();
    // An image for an index the cache does not have is dropped; the three arrive.
    void* arguments[] = { NULL, std::vector<int>{ 5 }.data() };
    CallStaticMonoMethodOfClass(mono_class_from_name(s_GameCenterManager->GetImage(MonoManager::kEngineAssembly), kEngineNamespace, "GameCenterPlatform"),
                                "SetAchievementDescriptionImage", arguments);
    EXPECT_EQ("descriptions 3 d1:5:4x4 d2:7:null d3:9:null", Frame());

    // A description or a profile for an index outside its cache is logged and dropped.
    MonoClass* platform = mono_class_from_name(s_GameCenterManager->GetImage(MonoManager::kEngineAssembly), kEngineNamespace, "GameCenterPlatform");
    testing::internal::CaptureStdout();
    // Both records are value types. An object made without running a constructor is zero-filled,
    // and unboxing it gives the address the call expects for its argument.
    for (const char* record : { "GcAchievementDescriptionData", "GcUserProfileData" })
    {
        MonoObject* data = mono_object_new(mono_domain_get(),
                                           mono_class_from_name(s_GameCenterManager->GetImage(MonoManager::kEngineAssembly), kEngineNamespace, record));
        // One index past the end of the cache and one below zero, so both bounds are checked.
        for (int index : { 7, -1 })
        {
            void* storeArguments[] = { mono_object_unbox(data), &index };
            // Receives anything the managed method throws, so that the expectation below can tell
            // a dropped record from an exception.
            MonoException* exception = NULL;
            CallStaticMonoMethodOfClass(platform, std::string(record) == "GcUserProfileData" ? "SetFriends" : "SetAchievementDescription", storeArguments,
                                        &exception);
            EXPECT_EQ(nullptr, exception) << record << " " << index;
        }
    }
    const std::string dropped = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, dropped.find("Achievement description dropped: its index is out of range")) << dropped;
    EXPECT_NE(std::string::npos, dropped.find("Failed to store the user profile: its index is out of range")) << dropped;
    Drive("LoadDescriptions");
    Settle();
    EXPECT_EQ("descriptions 3 d1:5:4x4 d2:7:null d3:9:null", Frame()) << "the cache kept";

    GKTestControl::HoldAnswers(true);
    Drive("LoadTwoBoards");
    // Until the answer comes, each board shows its default title, a range of 0, loading True and a
    // local score of 0.
    EXPECT_EQ("first unknown_leaderboard 0 True local 0 | second unknown_leaderboard 0 True local 0", Drive("Boards")) << "loading until the answer";
    Drive("Collect");
    // Holding is switched off before the release, so later requests are answered without a further
    // call.
    GKTestControl::HoldAnswers(false);
    GKTestControl::ReleaseAnswers();
    Settle();
    Drive("Collect");
    // Two loads queue two results, and a frame delivers one of them.
    EXPECT_EQ("board True", Frame());
    EXPECT_EQ("board True", Frame()) << "both results reach the latest callback";
    // 86400 seconds become 1970-01-02. The second board was asked for b1 alone, so c2's score is
    // left out, while the local score 3 is still filled in. The first board has no local score and
    // keeps 0.
    EXPECT_EQ("first First board 30 False b1:900:1:1970-01-02 00:00:00 local 0 | second Second board 2 False b1:7:1:1970-01-01 00:00:00 local 3",
              Drive("Boards"));
    const std::vector<std::string> requests = GKTestControl::Requests();
    // Searched for in the log, not compared with the whole of it, because the sign-in, friend and
    // description requests are in there too.
    EXPECT_NE(requests.end(), std::find(requests.begin(), requests.end(), "scores first time 2 players 0 range 1,10"));
    EXPECT_NE(requests.end(), std::find(requests.begin(), requests.end(), "scores second time 2 for b1 range 1,10"));
}
