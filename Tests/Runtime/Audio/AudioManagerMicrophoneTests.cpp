/*
 * Tests microphone recording through the audio manager: authorisation, device names, refused
 * arguments, captured samples and cleanup after a failed start. Nothing is listed or recorded
 * until Authorize has run, so the other tests call it first. The input comes from the test
 * control, which supplies the driver names and feeds samples to a device by index.
 */
#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Misc/UserAuthorizationManager.h"
#include "Tests/Runtime/Audio/AudioTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class AudioMicrophoneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeAudioTestEngine();
        AudioKitTestControl::Reset();
        GetUserAuthorizationManager().Reset();
        m_Manager = NewLoadedAudioManager();
        // Three of the four drivers share a name, which is what the numbering test needs. Device 1
        // is the one with a unique name.
        AudioKitTestControl::SetRecordDrivers({ "X", "Mic", "X", "X" });
    }
    void TearDown() override
    {
        for (AudioClip* clip : m_Clips)
            DestroySingleObject(clip);
        DestroyAudioManager();
        GetUserAuthorizationManager().Reset();
        AudioKitTestControl::Reset();
    }
    static void Authorize()
    {
        UserAuthorizationManager& authorization = GetUserAuthorizationManager();
        AsyncOperation* operation = authorization.RequestUserAuthorization(kUserAuthorizationMicrophone);
        // The request may already be granted, in which case there is nothing to reply to. The
        // operation returned by the request is released in both cases.
        if (!authorization.HasUserAuthorization(kUserAuthorizationMicrophone))
            authorization.ReplyToUserAuthorizationRequest(true);
        operation->Release();
    }
    // A refused start resolves to null. Just the real clips are kept for TearDown, so tests can
    // call this for failures too.
    AudioClip* Start(int device, bool loop, int seconds, int frequency)
    {
        AudioClip* clip = m_Manager->StartMicrophone(device, loop, seconds, frequency).Resolve();
        if (clip != nullptr)
            m_Clips.push_back(clip);
        return clip;
    }

    AudioManager* m_Manager = nullptr;
    std::vector<AudioClip*> m_Clips;
};
} // namespace

TEST_F(AudioMicrophoneTest, UnauthorisedThereIsNoDeviceAndNoRecording)
{
    EXPECT_TRUE(m_Manager->ListMicrophoneDevices().empty());
    EXPECT_TRUE(m_Manager->GetMicrophoneIndices().empty());
    LogRecorder log;
    EXPECT_EQ(nullptr, Start(0, false, 1, 44100));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AudioMicrophoneTest, DuplicateNamesAreNumbered)
{
    Authorize();
    // The first "X" keeps its name and later ones count from 1 in driver order, skipping "Mic".
    // Lookup works on these numbered names, so "X 2" leads to driver 3, while "None" matches no
    // driver and gives 0.
    const std::vector<std::string> expected = { "X", "Mic", "X 1", "X 2" };
    EXPECT_EQ(expected, m_Manager->ListMicrophoneDevices());
    EXPECT_EQ(3, m_Manager->MicrophoneIndexFromName("X 2"));
    EXPECT_EQ(1, m_Manager->MicrophoneIndexFromName("Mic"));
    EXPECT_EQ(0, m_Manager->MicrophoneIndexFromName(""));
    EXPECT_EQ(0, m_Manager->MicrophoneIndexFromName("None"));
}

TEST_F(AudioMicrophoneTest, BadLengthsAndFrequenciesAreRefused)
{
    Authorize();
    // The first row has two bad values and expects the length message, so length is checked before
    // frequency. In the last row 7200 * 192000 samples of 2 bytes make 2764800000 bytes, which is
    // more than the 2147483647 allowed.
    const struct
    {
        int seconds;
        int frequency;
        const char* message;
    } cases[] = {
        { 0, 0, "Length of the recording must be greater than zero (0)" },
        { -3, 44100, "Length of the recording must be greater than zero (0)" },
        { 1, 0, "Frequency must be greater than zero (0)" },
        { 7200, 192000, "at most 2147483647 can be recorded" },
    };
    for (const auto& c : cases)
    {
        // A new recorder for each case keeps the count at one message per refusal.
        LogRecorder log;
        EXPECT_EQ(nullptr, Start(0, false, c.seconds, c.frequency)) << c.seconds;
        ASSERT_EQ(1u, log.Entries().size()) << c.seconds;
        EXPECT_NE(std::string::npos, log.Entries()[0].message.find(c.message)) << log.Entries()[0].message;
    }
}

TEST_F(AudioMicrophoneTest, ARecordingClipHoldsWhatTheDriverHears)
{
    Authorize();
    AudioClip* clip = Start(1, true, 1, 44100);
    ASSERT_NE(nullptr, clip);
    EXPECT_STREQ("Microphone", clip->GetName());
    unsigned int bytes = 0;
    ASSERT_EQ(AudioKit::kOK, clip->m_Sound.getLength(&bytes, AudioKit::kTimeUnitPCMBytes));
    // One second at 44100 Hz, mono, 2 bytes a sample.
    EXPECT_EQ(88200u, bytes);
    EXPECT_TRUE(m_Manager->IsMicrophoneRecording(1));
    const float heard[] = { 0.5f, -0.25f, 0.125f };
    AudioKitTestControl::FeedRecordInput(m_Manager->GetKitSystem(), 1, heard, 3);
    EXPECT_EQ(3, m_Manager->GetMicrophonePosition(1));
    float read[3] = {};
    clip->GetData(read, 3, 0);
    // Samples are stored as 16-bit integers, so they may come back off by up to one step.
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(heard[i], read[i], 1.0f / 32767.0f) << i;
    EXPECT_TRUE(m_Manager->StopMicrophone(1));
    EXPECT_FALSE(m_Manager->IsMicrophoneRecording(1));
    int low = 0, high = 0;
    m_Manager->GetMicrophoneCaps(1, &low, &high);
    EXPECT_LT(0, low);
    EXPECT_LE(low, high);
}

TEST_F(AudioMicrophoneTest, AFailedStartLeavesNoSoundBehind)
{
    Authorize();
    // The failure is set up so that the sound already exists when recording is refused. The
    // manager must then release it, and that release has to be the last kit call.
    AudioKitTestControl::FailCall("System::recordStart", AudioKit::kErrRecord);
    AudioKitTestControl::StartRecordingCalls();
    LogRecorder log;
    EXPECT_EQ(nullptr, Start(0, false, 1, 8000));
    const std::vector<std::string> calls = AudioKitTestControl::TakeRecordedCalls();
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ(std::string("Starting Microphone failed. result=66 (") + AudioKit::ResultString(66) + ")", log.Entries()[0].message);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("Sound::release()", calls.back());
}
