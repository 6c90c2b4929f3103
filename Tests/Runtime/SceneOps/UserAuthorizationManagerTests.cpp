#include <gtest/gtest.h>

#include "Platform/AVFoundation/AVFoundationTestControl.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/UserAuthorizationManager.h"
#include "Tests/Runtime/SceneOps/SceneOpsTestSupport.h"

namespace
{
char s_DialogClass;
Object* s_DialogScript = nullptr;

bool DialogCheckScript(Object* script, ScriptAddCheck& out)
{
    out.klass = reinterpret_cast<MonoClass*>(&s_DialogClass);
    return script == s_DialogScript;
}
Object* DialogFindScript(const char* name)
{
    return std::string(name) == "UserAuthorizationDialog" ? s_DialogScript : nullptr;
}

int s_Completions = 0;
void CountCompletion(Object*, void*) { s_Completions++; }

class UserAuthorizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeSceneOpsTestEngine();
        GameObjectUtilityScriptHooks hooks = {};
        hooks.checkScript = &DialogCheckScript;
        hooks.findScriptByClassName = &DialogFindScript;
        SetGameObjectUtilityScriptHooks(hooks);
        s_DialogScript = created.Add(NewGameObject("UserAuthorizationDialog", {}, false));
        s_Completions = 0;
        AVCaptureDeviceSetAnswer(kAVCaptureAnswerGrant);
        GetUserAuthorizationManager().Reset();
    }
    void TearDown() override
    {
        GetUserAuthorizationManager().Reset();
        AVCaptureDeviceSetAnswer(kAVCaptureAnswerGrant);
        SetGameObjectUtilityScriptHooks(GameObjectUtilityScriptHooks());
    }
    CreatedGameObjects created;
};

TEST_F(UserAuthorizationTest, NothingIsGrantedUntilThePlatformSaysSo)
{
    UserAuthorizationManager& manager = GetUserAuthorizationManager();
    EXPECT_FALSE(manager.HasUserAuthorization(kUserAuthorizationWebCam));
    EXPECT_FALSE(manager.HasUserAuthorization(kUserAuthorizationMicrophone));
    EXPECT_TRUE(manager.HasUserAuthorization(0));

    const int asked = AVCaptureDeviceRequestCount();
    AsyncOperation* operation = manager.RequestUserAuthorization(kUserAuthorizationWebCam);
    EXPECT_EQ(asked + 1, AVCaptureDeviceRequestCount());
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(1, operation->GetReferenceCount());
    operation->Release();
    EXPECT_TRUE(manager.HasUserAuthorization(kUserAuthorizationWebCam));
    EXPECT_FALSE(manager.HasUserAuthorization(3));

    // Granted bits are not asked again.
    operation = manager.RequestUserAuthorization(kUserAuthorizationWebCam);
    EXPECT_EQ(asked + 1, AVCaptureDeviceRequestCount());
    EXPECT_TRUE(operation->IsDone());
    operation->Release();

    AVCaptureDeviceSetAnswer(kAVCaptureAnswerDeny);
    operation = manager.RequestUserAuthorization(kUserAuthorizationMicrophone);
    EXPECT_TRUE(operation->IsDone());
    operation->Release();
    EXPECT_FALSE(manager.HasUserAuthorization(kUserAuthorizationMicrophone));
    EXPECT_TRUE(manager.HasUserAuthorization(kUserAuthorizationWebCam));
}

TEST_F(UserAuthorizationTest, OneRequestWaitsAtATime)
{
    UserAuthorizationManager& manager = GetUserAuthorizationManager();
    AVCaptureDeviceSetAnswer(kAVCaptureAnswerHold);
    AsyncOperation* operation = manager.RequestUserAuthorization(3);
    operation->SetCoroutineCallback(&CountCompletion, nullptr, nullptr, nullptr);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(3, manager.GetRequestMode());

    LogRecorder log;
    AsyncOperation* second = manager.RequestUserAuthorization(kUserAuthorizationWebCam);
    EXPECT_EQ(1u, log.Count("A RequestUserAuthorization is already pending."));
    EXPECT_TRUE(second->IsDone());
    second->Release();
    EXPECT_EQ(3, manager.GetRequestMode());

    // A refusal leaves the mask alone; the waiting operation still completes, once.
    EXPECT_TRUE(AVCaptureDeviceDeliverPendingAnswer(false));
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(1, s_Completions);
    EXPECT_FALSE(manager.HasUserAuthorization(kUserAuthorizationWebCam));
    manager.ReplyToUserAuthorizationRequest(true);
    EXPECT_EQ(1, s_Completions);
    EXPECT_FALSE(manager.HasUserAuthorization(kUserAuthorizationWebCam));
    operation->Release();
}

TEST_F(UserAuthorizationTest, DialogExistsOnlyWhileARequestWaits)
{
    UserAuthorizationManager& manager = GetUserAuthorizationManager();
    const int before = Object::FindObjectsOfType(ClassID(GameObject), nullptr, false);
    EXPECT_EQ(nullptr, manager.GetDialogBehaviour());
    EXPECT_EQ(before, Object::FindObjectsOfType(ClassID(GameObject), nullptr, false));

    AVCaptureDeviceSetAnswer(kAVCaptureAnswerHold);
    AsyncOperation* operation = manager.RequestUserAuthorization(kUserAuthorizationMicrophone);
    Vorna::Component* dialog = manager.GetDialogBehaviour();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(114, dialog->GetClassID());
    Vorna::GameObject* dialogObject = dialog->GetGameObject();
    SInt32 dialogID = dialogObject->GetInstanceID();
    EXPECT_EQ(1, dialogObject->GetHideFlags());
    EXPECT_STREQ("", dialogObject->GetName());
    EXPECT_EQ(dialog, manager.GetDialogBehaviour());

    // The dialog's answer grants and takes the dialog away; the held platform answer comes too late.
    manager.ReplyToUserAuthorizationRequest(true);
    EXPECT_EQ(nullptr, InstanceIDToObject(dialogID));
    EXPECT_TRUE(manager.HasUserAuthorization(kUserAuthorizationMicrophone));
    EXPECT_TRUE(operation->IsDone());
    operation->Release();
    EXPECT_TRUE(AVCaptureDeviceDeliverPendingAnswer(false));
    EXPECT_TRUE(manager.HasUserAuthorization(kUserAuthorizationMicrophone));
    EXPECT_EQ(nullptr, manager.GetDialogBehaviour());
}
} // namespace
