#include <string.h>

#include <thread>

#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioEchoFilter.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioLowPassFilter.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Audio/Private/AudioScriptBuffers.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Tests/Runtime/Audio/AudioTestSupport.h"
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

void RegisterAudioSourceScriptCalls();

namespace
{
void RegisterAudioScriptClasses()
{
    RegisterClass_AudioManager();
    RegisterClass_AudioClip();
    RegisterClass_AudioBehaviour();
    RegisterClass_AudioListener();
    RegisterClass_AudioSource();
    RegisterClass_AudioFilter();
    RegisterClass_AudioEchoFilter();
    RegisterClass_AudioLowPassFilter();
    RegisterClass_AudioReverbZone();
}

::testing::Environment* const s_AudioScriptEnvironment = ScriptTest::AddScriptFrameEnvironment(
    { { "AudioTestScripts.dll", "Tests/Runtime/Audio/Managed", "AudioScripts" }, &RegisterAudioScriptClasses, nullptr, &RegisterAudioSourceScriptCalls });

class AudioClipScriptTest : public ScriptFrameTest
{
protected:
    void SetUp() override
    {
        ScriptFrameTest::SetUp();
        AudioKit::SetDefaultOutput(AudioKit::kOutputManual, nullptr);
        m_Manager = NewLoadedAudioManager();
    }
    void TearDown() override
    {
        for (AudioClip* clip : m_Clips)
            DestroySingleObject(clip);
        DestroyAudioManager();
        ScriptFrameTest::TearDown();
    }
    AudioClip* ClipWithScript(const char* className, MonoObject** wrapper)
    {
        AudioClip* clip = static_cast<AudioClip*>(Object::CreateObjectByClassID(ClassID(AudioClip), 0, kMemBaseObject, CreateAndRegister));
        m_Clips.push_back(clip);
        *wrapper = mono_object_new(mono_domain_get(), ScriptTest::ScriptClass(className));
        clip->SetCachedScriptingObject(*wrapper);
        return clip;
    }

    AudioManager* m_Manager = nullptr;
    std::vector<AudioClip*> m_Clips;
};

TEST_F(AudioClipScriptTest, TheScriptsArraysAreTheManagersPinnedBuffers)
{
    AudioScriptBuffers* buffers = m_Manager->GetFilterBuffers();
    ASSERT_NE(nullptr, buffers);
    MonoArray* pcm = buffers->GetPCMArray(100);
    ASSERT_NE(nullptr, pcm);
    EXPECT_EQ(100u, mono_array_length(pcm));
    float* storage = mono_array_addr(pcm, float, 0);
    storage[99] = 0.75f;
    EXPECT_EQ(pcm, buffers->GetPCMArray(4096));
    EXPECT_EQ(4096u, mono_array_length(pcm));
    EXPECT_EQ(0.75f, mono_array_get(pcm, float, 99));
    {
        LogRecorder log;
        buffers->GetPCMArray(5000);
        EXPECT_EQ(4096u, mono_array_length(pcm));
        buffers->GetFilterArray(buffers->GetFilterCapacity() + 1);
        EXPECT_EQ(size_t(buffers->GetFilterCapacity()), mono_array_length(buffers->GetFilterArray(buffers->GetFilterCapacity() + 1)));
        ASSERT_EQ(1u, log.Entries().size()) << "a request beyond the capacity is logged once";
        EXPECT_EQ("5000 samples asked of a script sample buffer of 4096; it lends 4096", log.Entries()[0].message);
    }
    MonoArray* filter = buffers->GetFilterArray(2048);
    ASSERT_NE(nullptr, filter);
    EXPECT_EQ(2048u, mono_array_length(filter));
    EXPECT_EQ(mono_get_single_class(), mono_class_get_element_class(mono_object_get_class(reinterpret_cast<MonoObject*>(filter))));
    mono_gc_collect(mono_gc_max_generation());
    EXPECT_EQ(storage, mono_array_addr(buffers->GetPCMArray(10), float, 0));
}

TEST_F(AudioClipScriptTest, AScriptClipIsFilledOnceWhenItIsNoStream)
{
    MonoObject* wrapper = nullptr;
    AudioClip* clip = ClipWithScript("PCMClipStandIn", &wrapper);
    ASSERT_TRUE(clip->CreateUserSound("filled", 1000, 2, 8000, false, false));
    EXPECT_EQ(1, ScriptTest::FieldValue<int>(wrapper, "reads"));
    EXPECT_EQ(2000, ScriptTest::FieldValue<int>(wrapper, "longest"));
    std::vector<float> values(2000);
    clip->GetData(values.data(), 1000, 0);
    EXPECT_EQ(1.0f / 65536.0f, values[0]);
    EXPECT_FLOAT_EQ(2000.0f / 65536.0f, values[1999]);
}

TEST_F(AudioClipScriptTest, AStreamedScriptClipIsReadOnTheMixingThreadInPiecesOfTheSharedArray)
{
    MonoObject* wrapper = nullptr;
    AudioClip* clip = ClipWithScript("PCMClipStandIn", &wrapper);
    // Eight channels: each block asks for 8192 floats, twice the shared array.
    ASSERT_TRUE(clip->CreateUserSound("streamed", 48000, 8, 48000, false, true));
    AudioKit::Channel channel = clip->CreateChannel();
    ASSERT_FALSE(channel.IsNull());
    channel.setPan(-1.0f);
    channel.setPaused(false);
    std::vector<float> out(2048);
    std::thread mixer([&]() { AudioKitTestControl::MixFloat(m_Manager->GetKitSystem(), out.data(), 1024); });
    mixer.join();
    EXPECT_EQ(0, ScriptTest::FieldValue<int>(wrapper, "position"));
    EXPECT_GE(ScriptTest::FieldValue<int>(wrapper, "reads"), 2);
    EXPECT_EQ(4096, ScriptTest::FieldValue<int>(wrapper, "longest"));
    EXPECT_NE(0.0f, out[2 * 10]);
}

TEST_F(AudioClipScriptTest, AThrowingReaderIsLoggedAndLeavesSilence)
{
    MonoObject* wrapper = nullptr;
    AudioClip* clip = ClipWithScript("ThrowingPCMClip", &wrapper);
    LogRecorder log;
    ASSERT_TRUE(clip->CreateUserSound("throwing", 100, 1, 8000, false, false));
    bool logged = false;
    for (const LogRecorder::Entry& entry : log.Entries())
        logged = logged || entry.message.find("no samples here") != std::string::npos;
    EXPECT_TRUE(logged);
    std::vector<float> values(100, 1.0f);
    clip->GetData(values.data(), 100, 0);
    EXPECT_EQ(0.0f, values[50]);
}
} // namespace
