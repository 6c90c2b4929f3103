/*
 * Checks that a coroutine which yields a download waits for it, resumes once and gives its
 * reference back, also when the coroutine is stopped or its game object destroyed. A fake download
 * on the test's stack lets the test choose the frame in which it is done and read the reference
 * count. Managed wrappers hold raw pointers to these fakes, so TearDown has to clear the pointers
 * before the wrappers can be finalized.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlatformDependent/iPhonePlayer/WWW/iPhoneWWW.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/WWW/WWW.h"
#include "Tests/Runtime/MonoBehaviour/BehaviourTestSupport.h"

using namespace BehaviourTest;
using EventList = std::vector<std::string>;

namespace
{
// A download whose end the test decides.
class FakeDownload : public WWW
{
public:
    FakeDownload() : WWW(false, 0) {}
    ~FakeDownload() override {}

    bool done = false;
    // Starts at 1 for the test's own hold. Release just counts and never deletes, because the
    // object lives on the stack.
    int references = 1;

    int Retain() override { return ++references; }
    int Release() override { return --references; }
    const UInt8* GetData() override { return nullptr; }
    const UInt8* GetPartialData() override { return nullptr; }
    size_t GetSize() override { return 0; }
    size_t GetPartialSize() override { return 0; }
    double GetETA() override { return 0; }
    void LockPartialData() override {}
    void UnlockPartialData() override {}
    void Cancel() override {}
    bool IsDone() override { return done; }
    float GetProgress() override { return 0; }
    float GetUploadProgress() override { return 0; }
    const char* GetError() override { return nullptr; }
    const char* GetUrl() override { return ""; }
    bool IsDownloadingDone() override { return done; }
    float GetStreamLoadProgress() override { return 0; }
    Type GetType() override { return kPlatformRequest; }
};

// Filters the shared list down to the event the coroutine records after its yield, so other script
// events do not disturb the comparisons.
EventList Resumptions()
{
    EventList kept;
    for (const std::string& event : Events())
        if (event == "after value")
            kept.push_back(event);
    return kept;
}
} // namespace

class WWWCoroutineTest : public BehaviourTestBase
{
protected:
    void SetUp() override
    {
        BehaviourTestBase::SetUp();
        InstallIPhoneWWW();
        // The hooks are saved before the download hooks replace them; TearDown puts these back.
        m_HooksBefore = GetCoroutineHooks();
        InstallWWWCoroutineHooks();
        m_GameObject = NewActive("downloads");
        m_Behaviour = AddScript(m_GameObject, "Waits");
        // A first frame takes care of the script's start-up, and its events are dropped. The live
        // coroutine count is taken after that, as the level each test must return to.
        RunFrame(kFrame);
        Events().clear();
        m_LiveBefore = GetLiveCoroutineCount();
    }
    void TearDown() override
    {
        // The managed wrappers let go of the test's downloads before their finalizers can run.
        MonoClassField* field = mono_class_get_field_from_name(EngineClass("WWW"), "nativeRequest");
        for (uint32_t handle : m_Handles)
        {
            // The fakes went out of scope with the test body, so the stored pointer already
            // dangles. It is nulled while the handle still keeps the wrapper reachable, and the
            // handle is freed after that.
            void* none = nullptr;
            mono_field_set_value(mono_gchandle_get_target(handle), field, &none);
            mono_gchandle_free(handle);
        }
        SetCoroutineHooks(m_HooksBefore);
        BehaviourTestBase::TearDown();
    }

    // Makes a managed download without running its constructor and writes the fake's address
    // straight into the native field. The pinned handle keeps the wrapper alive and in place until
    // TearDown.
    MonoObject* Managed(WWW* www)
    {
        MonoObject* managed = mono_object_new(mono_domain_get(), EngineClass("WWW"));
        mono_field_set_value(managed, mono_class_get_field_from_name(EngineClass("WWW"), "nativeRequest"), &www);
        m_Handles.push_back(mono_gchandle_new(managed, true));
        return managed;
    }

    // The download must outlive the wait, since the coroutine keeps using it through the raw
    // pointer.
    void Start(FakeDownload& www) { m_Behaviour->StartCoroutine("YieldValue", Managed(&www)); }

    CoroutineHooks m_HooksBefore;
    Vorna::GameObject* m_GameObject = nullptr;
    MonoBehaviour* m_Behaviour = nullptr;
    int m_LiveBefore = 0;
    std::vector<uint32_t> m_Handles;
};

TEST_F(WWWCoroutineTest, AYieldedDownloadResumesOnceInTheFirstFrameItIsDone)
{
    FakeDownload www;
    Start(www);
    EXPECT_EQ(2, www.references) << "the wait holds a reference";
    for (int i = 0; i < 3; i++)
        RunFrame(kFrame);
    EXPECT_TRUE(Resumptions().empty());
    www.done = true;
    RunFrame(kFrame);
    EXPECT_EQ(EventList{ "after value" }, Resumptions());
    // The wait's reference goes from 2 back to 1 in the frame that resumes the coroutine.
    EXPECT_EQ(1, www.references);
    RunFrame(kFrame);
    RunFrame(kFrame);
    EXPECT_EQ(EventList{ "after value" }, Resumptions());
    EXPECT_EQ(m_LiveBefore, GetLiveCoroutineCount());
}

TEST_F(WWWCoroutineTest, ADownloadDoneAlreadyResumesInTheNextFrame)
{
    FakeDownload www;
    www.done = true;
    Start(www);
    // Even a finished download does not resume the coroutine inside StartCoroutine; that is left
    // to the next frame.
    EXPECT_TRUE(Resumptions().empty());
    RunFrame(kFrame);
    EXPECT_EQ(EventList{ "after value" }, Resumptions());
    EXPECT_EQ(1, www.references);
}

TEST_F(WWWCoroutineTest, StoppingTheCoroutineLetsGoOfTheDownload)
{
    FakeDownload www;
    Start(www);
    m_Behaviour->StopAllCoroutines();
    EXPECT_EQ(1, www.references);
    // Finishing the download after the stop would wake a wait that had been left behind.
    www.done = true;
    RunFrame(kFrame);
    EXPECT_TRUE(Resumptions().empty());
    EXPECT_EQ(m_LiveBefore, GetLiveCoroutineCount());
}

TEST_F(WWWCoroutineTest, DestroyingTheBehaviourLetsGoOfTheDownload)
{
    FakeDownload www;
    Start(www);
    // The behaviour dies with its object, so m_Behaviour must not be used from here on.
    DestroyGameObjectHierarchy(m_GameObject);
    RunFrame(kFrame);
    www.done = true;
    RunFrame(kFrame);
    EXPECT_TRUE(Resumptions().empty());
    EXPECT_EQ(1, www.references);
    EXPECT_EQ(m_LiveBefore, GetLiveCoroutineCount());
}
