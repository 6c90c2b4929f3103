/*
 * Drives the audio script calls and checks what they leave in the native objects. Most tests run a
 * static method of a managed probe class through Call, with native components passed as their
 * script wrappers, and compare the probe's answer or the component and manager behind it. The WWW
 * tests call the binding functions directly instead, on a script WWW object whose native pointer
 * is set to a fake download on the test's stack. That pointer is cleared at the end, since the
 * script object can outlive the stack.
 */
#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Platform/AudioKit/System.h"
#include "PlatformDependent/iPhonePlayer/WWW/iPhoneWWW.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Audio/AudioEchoFilter.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Misc/UserAuthorizationManager.h"
#include "Runtime/ExportGenerated/AudioBindings.h"
#include "Runtime/ExportGenerated/AudioFilterBindings.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/WWW/WWW.h"
#include "Tests/Runtime/Audio/AudioTestSupport.h"
#include "Tests/Runtime/ScriptBindings/EngineCallTestSupport.h"
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

// The source calls the probe uses; the binary's script environment registers them.
void RegisterAudioSourceScriptCalls()
{
    // Registered by class and bare method name; when a probe starts to use another engine call,
    // its name has to be added to the list of its class.
    ScriptTest::RegisterEngineCalls("VornaEngine.AudioSource",
                                    { "get_volume", "set_volume", "get_priority", "set_priority", "get_spread", "set_spread",
                                      "get_rolloffMode", "set_rolloffMode", "get_rolloffFactor", "get_clip", "set_clip", "Play",
                                      "get_isPlaying", "INTERNAL_CALL_Stop" });
    ScriptTest::RegisterEngineCalls("VornaEngine.AudioClip",
                                    { "Construct_Internal", "Init_Internal", "get_samples", "get_channels", "get_frequency",
                                      "get_length", "SetData", "GetData" });
    ScriptTest::RegisterEngineCalls("VornaEngine.AudioEchoFilter", { "get_delay", "set_delay" });
    ScriptTest::RegisterEngineCalls("VornaEngine.AudioReverbZone",
                                    { "get_reflectionsDelay", "set_reflectionsDelay", "get_HFReference", "set_HFReference",
                                      "get_room", "set_room", "get_reverb", "set_reverb", "get_reverbPreset",
                                      "set_reverbPreset" });
    ScriptTest::RegisterEngineCalls("VornaEngine.Microphone", { "get_devices", "Start" });
    ScriptTest::RegisterEngineCalls("VornaEngine.AudioSettings", { "get_outputSampleRate" });
}

namespace
{
// A finished download of a few bytes for the WWW audio calls.
class AudioBindingDownload : public WWW
{
public:
    explicit AudioBindingDownload(const std::string& url) : WWW(false, 0), m_Url(url) {}
    // Retain and Release only count and never delete, so the object can live on the stack and a
    // test can read from m_Count whether a clip still holds it.
    int Retain() override { return ++m_Count; }
    int Release() override { return --m_Count; }
    // The full and the partial getters serve the same bytes whatever m_Done says, so a refusal
    // before the end can only come from the done state.
    const UInt8* GetData() override { return m_Bytes.data(); }
    const UInt8* GetPartialData() override { return m_Bytes.data(); }
    size_t GetSize() override { return m_Bytes.size(); }
    size_t GetPartialSize() override { return m_Bytes.size(); }
    double GetETA() override { return 0.0; }
    void LockPartialData() override {}
    void UnlockPartialData() override {}
    void Cancel() override {}
    bool IsDone() override { return m_Done; }
    float GetProgress() override { return 0.5f; }
    float GetUploadProgress() override { return 1.0f; }
    const char* GetError() override { return NULL; }
    const char* GetUrl() override { return m_Url.c_str(); }
    bool IsDownloadingDone() override { return false; }
    float GetStreamLoadProgress() override { return 0.5f; }
    Type GetType() override { return kPlatformRequest; }

    std::vector<UInt8> m_Bytes;
    int m_Count = 0;
    bool m_Done = false;

private:
    std::string m_Url;
};

// A script WWW object for the download calls. It is never finalized: its finalizer's call is not
// registered here, and a collection in a later test would run it.
MonoObject* NewWWWWrapper()
{
    MonoObject* wrapper = mono_object_new(mono_domain_get(), ScriptTest::EngineClass("WWW"));
    // SuppressFinalize is static and takes one argument, hence the NULL instance and the count of
    // 1 in the lookup.
    MonoMethod* suppress = mono_class_get_method_from_name(mono_class_from_name(mono_get_corlib(), "System", "GC"), "SuppressFinalize", 1);
    void* arguments[] = { wrapper };
    mono_runtime_invoke(suppress, NULL, arguments, NULL);
    return wrapper;
}

// Adds a loaded audio manager to the script frame fixture. The default output and the component
// hooks are set before the manager is loaded. Clips put in m_Clips are destroyed at the end, so a
// test that destroys one itself must take it out of the list.
class AudioSourceScriptTest : public ScriptFrameTest
{
protected:
    void SetUp() override
    {
        ScriptFrameTest::SetUp();
        InstallIPhoneWWW();
        AudioKit::SetDefaultOutput(AudioKit::kOutputManual, nullptr);
        GetAudioComponentHooks() = AudioComponentHooks();
        InstallAudioComponentHooks();
        m_Manager = NewLoadedAudioManager();
    }
    void TearDown() override
    {
        // The base fixture winds down first, then the clips go while the manager still exists.
        ScriptFrameTest::TearDown();
        for (AudioClip* clip : m_Clips)
            DestroySingleObject(clip);
        DestroyAudioManager();
    }
    MonoObject* Call(const char* method, std::initializer_list<void*> arguments) { return Call("AudioSourceProbe", method, arguments); }
    // Looks the method up by name and argument count, so two probe methods of one name must differ
    // in their number of arguments. The probe methods are static, hence the null instance. An
    // exception becomes a test failure with its text; the result is not to be used then, which is
    // why callers check it before they go on.
    MonoObject* Call(const char* className, const char* method, std::initializer_list<void*> arguments)
    {
        MonoClass* probe = ScriptTest::ScriptClass(className);
        MonoMethod* found = mono_class_get_method_from_name(probe, method, int(arguments.size()));
        EXPECT_NE(nullptr, found) << method;
        if (found == nullptr)
            return nullptr;
        std::vector<void*> values(arguments);
        MonoObject* exception = nullptr;
        MonoObject* result = mono_runtime_invoke(found, nullptr, values.data(), &exception);
        if (exception != nullptr)
        {
            MonoObject* inner = nullptr;
            MonoString* text = mono_object_to_string(exception, &inner);
            // The UTF-8 text is a copy owned by the caller, so it is freed once the failure
            // message has been built.
            char* utf8 = text ? mono_string_to_utf8(text) : nullptr;
            ADD_FAILURE() << method << ": " << (utf8 ? utf8 : "exception");
            mono_free(utf8);
        }
        return result;
    }
    AudioSource* NewSource()
    {
        Vorna::GameObject* gameObject = Track(NewGameObject("Source", { 4, 82 }));
        return gameObject->QueryComponent<AudioSource>();
    }

    AudioManager* m_Manager = nullptr;
    std::vector<AudioClip*> m_Clips;
};
} // namespace

TEST_F(AudioSourceScriptTest, SettersClampAndTheOldRolloffPropertiesLog)
{
    AudioSource* source = NewSource();
    LogRecorder log;
    MonoObject* result = Call("SetAndRead", { ObjectToScriptingObject(source) });
    ASSERT_NE(nullptr, result);
    // The probe hands all values back as floats, so the limits 255 and 360 and the rolloff mode 1
    // can share one array.
    MonoArray* values = reinterpret_cast<MonoArray*>(result);
    ASSERT_EQ(5u, mono_array_length(values));
    EXPECT_EQ(1.0f, mono_array_get(values, float, 0));
    EXPECT_EQ(255.0f, mono_array_get(values, float, 1));
    EXPECT_EQ(360.0f, mono_array_get(values, float, 2));
    EXPECT_EQ(1.0f, mono_array_get(values, float, 3));
    EXPECT_EQ(0.0f, mono_array_get(values, float, 4));
    EXPECT_EQ(1, source->GetRolloffMode());
    bool logged = false;
    for (const LogRecorder::Entry& entry : log.Entries())
        logged |= entry.message == "rolloffFactor is not supported anymore. Use min-, maxDistance and rolloffMode instead.";
    EXPECT_TRUE(logged);
}

TEST_F(AudioSourceScriptTest, ScriptPlayScalesTheDelayToTheOutputRate)
{
    AudioSource* source = NewSource();
    AudioClip* clip = static_cast<AudioClip*>(Object::CreateObjectByClassID(ClassID(AudioClip), 0, kMemBaseObject, CreateAndRegister));
    m_Clips.push_back(clip);
    ASSERT_TRUE(clip->CreateUserSound("tone", 4800, 1, 48000, false, false));
    // The expected delay rests on this rate, so it is asserted first: 48000 samples are then one
    // second of output.
    ASSERT_EQ(48000, m_Manager->GetOutputSampleRate());
    MonoObject* playing = Call("PlayLater", { ObjectToScriptingObject(source), ObjectToScriptingObject(clip) });
    ASSERT_NE(nullptr, playing);
    EXPECT_TRUE(*static_cast<MonoBoolean*>(mono_object_unbox(playing)));
    EXPECT_EQ(48000u, source->m_Delay);
    EXPECT_EQ(clip, source->GetAudioClip());
    MonoObject* after = Call("StopAndAsk", { ObjectToScriptingObject(source) });
    ASSERT_NE(nullptr, after);
    EXPECT_FALSE(*static_cast<MonoBoolean*>(mono_object_unbox(after)));
    // No frame update has run since the play, so the source was still in the queue; stopping has
    // to take it out of there too.
    EXPECT_TRUE(m_Manager->GetQueuedSources().empty());
}

TEST_F(AudioSourceScriptTest, AScriptMadeClipHoldsItsSamples)
{
    // The probe returns the clip and fills this array with six readings. The length follows from
    // the first and third: 4800 samples at 48000 Hz last 0.1 s, which has no exact float, hence
    // the looser comparison there.
    MonoArray* figures = mono_array_new(mono_domain_get(), mono_get_single_class(), 6);
    MonoObject* made = Call("MadeClip", { figures });
    ASSERT_NE(nullptr, made);
    AudioClip* clip = ScriptingWrapperToObject<AudioClip>(made);
    ASSERT_NE(nullptr, clip);
    m_Clips.push_back(clip);
    EXPECT_EQ(4800.0f, mono_array_get(figures, float, 0));
    EXPECT_EQ(1.0f, mono_array_get(figures, float, 1));
    EXPECT_EQ(48000.0f, mono_array_get(figures, float, 2));
    EXPECT_FLOAT_EQ(0.1f, mono_array_get(figures, float, 3));
    EXPECT_EQ(0.25f, mono_array_get(figures, float, 4));
    EXPECT_EQ(48000.0f, mono_array_get(figures, float, 5));
    EXPECT_TRUE(clip->m_3D);
}

TEST_F(AudioSourceScriptTest, FilterAndZoneScriptCallsStoreWhatTheirComponentsKeep)
{
    Vorna::GameObject* gameObject = Track(NewGameObject("Filters", { 4, 168, 167 }));
    MonoObject* echo = Call("AudioFilterProbe", "EchoDelays", { ObjectToScriptingObject(gameObject->QueryComponent<AudioEchoFilter>()) });
    ASSERT_NE(nullptr, echo);
    EXPECT_EQ(250.0f, mono_array_get(reinterpret_cast<MonoArray*>(echo), float, 0));
    EXPECT_EQ(0.0f, mono_array_get(reinterpret_cast<MonoArray*>(echo), float, 1));
    AudioReverbZone* zone = gameObject->QueryComponent<AudioReverbZone>();
    MonoObject* result = Call("AudioFilterProbe", "ZoneValues", { ObjectToScriptingObject(zone) });
    ASSERT_NE(nullptr, result);
    MonoArray* values = reinterpret_cast<MonoArray*>(result);
    EXPECT_EQ(0.25f, mono_array_get(values, float, 0));
    EXPECT_EQ(1000.0f, mono_array_get(values, float, 1));
    EXPECT_EQ(0.0f, mono_array_get(values, float, 2));
    EXPECT_EQ(27.0f, mono_array_get(values, float, 3));
    EXPECT_EQ(2000.0f, mono_array_get(values, float, 4));
    AudioKit::ReverbProperties pushed = {};
    // The zone is at preset 27 by now, the one under which its fields reach the kit, so the kit
    // must show the script's values and not a table row.
    zone->GetKitReverb().getProperties(&pushed);
    EXPECT_EQ(0.25f, pushed.ReflectionsDelay);
    EXPECT_EQ(2000, pushed.Reverb);
}

TEST_F(AudioSourceScriptTest, ScriptsSeeTheMicrophonesOnceAuthorised)
{
    // Two drivers share a name, so the second is listed with a number, as "X 1", to keep them
    // apart.
    AudioKitTestControl::SetRecordDrivers({ "X", "X" });
    GetUserAuthorizationManager().Reset();
    MonoObject* none = Call("AudioFilterProbe", "Devices", {});
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0u, mono_array_length(reinterpret_cast<MonoArray*>(none)));
    AsyncOperation* operation = GetUserAuthorizationManager().RequestUserAuthorization(kUserAuthorizationMicrophone);
    // The request may be granted at once; a reply is sent only while the permission is still
    // missing.
    if (!GetUserAuthorizationManager().HasUserAuthorization(kUserAuthorizationMicrophone))
        GetUserAuthorizationManager().ReplyToUserAuthorizationRequest(true);
    operation->Release();
    MonoArray* devices = reinterpret_cast<MonoArray*>(Call("AudioFilterProbe", "Devices", {}));
    ASSERT_NE(nullptr, devices);
    ASSERT_EQ(2u, mono_array_length(devices));
    EXPECT_EQ("X 1", MonoStringToStdString(mono_array_get(devices, MonoString*, 1)));
    MonoObject* samples = Call("AudioFilterProbe", "RecordOneSecond", { ScriptTest::String("") });
    ASSERT_NE(nullptr, samples);
    EXPECT_EQ(44100, *static_cast<int*>(mono_object_unbox(samples)));
    EXPECT_TRUE(m_Manager->IsMicrophoneRecording(0));
    m_Manager->StopMicrophone(0);
    // The authorization manager is shared by the tests of the process, so the grant is withdrawn
    // before another one runs.
    GetUserAuthorizationManager().Reset();
}

TEST_F(AudioSourceScriptTest, AnOggDownloadBecomesAClipNamedAfterItsURLOnceDoneAndCutBytesGiveNone)
{
    const std::string wav = AudioTestFolder() + "/www-tone.wav", ogg = AudioTestFolder() + "/www-tone.ogg";
    // Needs sox and oggenc on the machine; without them the test stops here. They make half a
    // second of a 500 Hz tone, mono at 22050 Hz.
    ASSERT_TRUE(RunAudioTool("sox -n -r 22050 -c 1 -b 16 " + wav + " synth 0.5 sine 500 && oggenc -Q -o " + ogg + " " + wav));
    const std::vector<unsigned char> bytes = ReadAudioFile(ogg);
    // The cut to 1500 bytes further down only shortens the file if it is longer than that, so its
    // size is checked here.
    ASSERT_GT(bytes.size(), 2000u);
    MonoObject* wrapper = NewWWWWrapper();
    AudioBindingDownload download("http://host/sounds/www-tone.ogg?v=3");
    download.m_Bytes.assign(bytes.begin(), bytes.end());
    SetValueWrapperPointer(wrapper, &download);
    LogRecorder log;
    EXPECT_EQ(nullptr, WWW_get_oggVorbis(wrapper)) << "nothing before the download is done";
    download.m_Done = true;
    AudioClip* clip = ScriptingWrapperToObject<AudioClip>(WWW_get_oggVorbis(wrapper));
    ASSERT_NE(nullptr, clip);
    m_Clips.push_back(clip);
    // The name is the last part of the URL's path, with the query "?v=3" dropped.
    EXPECT_STREQ("www-tone.ogg", clip->GetName());
    EXPECT_EQ(AudioKit::kSoundTypeOggVorbis, clip->m_Type);
    EXPECT_EQ(22050, clip->GetFrequency());
    EXPECT_NEAR(0.5f, clip->GetLength(), 0.01f);
    EXPECT_TRUE(log.Entries().empty());

    // Cut inside the Vorbis headers: the clip is destroyed and the reason logged once.
    const int clipsBefore = Object::FindAllDerivedObjects(AudioClip::GetClassIDStatic(), NULL, false);
    download.m_Bytes.resize(1500);
    EXPECT_EQ(nullptr, WWW_get_oggVorbis(wrapper));
    EXPECT_EQ(clipsBefore, Object::FindAllDerivedObjects(AudioClip::GetClassIDStatic(), NULL, false));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_NE(std::string::npos, log.Entries()[0].message.find("could not be loaded")) << log.Entries()[0].message;
    // The download dies with this test while the script object may live on, so its pointer is
    // cleared.
    SetValueWrapperPointer(wrapper, NULL);
}

TEST_F(AudioSourceScriptTest, ADownloadGivesAClipOfItsTypeOrNone)
{
    MonoObject* wrapper = NewWWWWrapper();
    AudioBindingDownload typed("http://host/sound.wav");
    SetValueWrapperPointer(wrapper, &typed);
    // No type is given in the call, so the .wav ending has to supply it and yields 20.
    AudioClip* clip = ScriptingWrapperToObject<AudioClip>(WWW_GetAudioClip(wrapper, 0, 1, 0));
    ASSERT_NE(nullptr, clip);
    m_Clips.push_back(clip);
    EXPECT_FALSE(clip->m_3D);
    EXPECT_EQ(20, clip->m_Type);
    EXPECT_EQ(1, typed.m_Count);
    EXPECT_FALSE(clip->ReadyToPlay());

    AudioBindingDownload untyped("http://host/sound");
    SetValueWrapperPointer(wrapper, &untyped);
    LogRecorder log;
    EXPECT_EQ(nullptr, WWW_GetAudioClip(wrapper, 1, 0, 0));
    // A refused download must not stay held: the count is still, or again, at 0.
    EXPECT_EQ(0, untyped.m_Count);
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ("Unable to determine the audio type from the URL (http://host/sound) . Please specify the type.", log.Entries()[0].message);
    SetValueWrapperPointer(wrapper, NULL);
    // The clip holds the typed download, which is on this test's stack, so it must be destroyed
    // now and not in TearDown; taking it out of m_Clips prevents a second destruction.
    DestroySingleObject(clip);
    m_Clips.pop_back();
    EXPECT_EQ(0, typed.m_Count);
}

TEST_F(AudioSourceScriptTest, ASetterOnADestroyedFilterRaises)
{
    Vorna::GameObject* gameObject = NewGameObject("Gone", { 4, 168 });
    MonoObject* wrapper = ObjectToScriptingObject(gameObject->QueryComponent<AudioEchoFilter>());
    // The pinned handle keeps the wrapper alive and in place while only the raw pointer refers to
    // it.
    const uint32_t handle = mono_gchandle_new(wrapper, 1);
    DestroyGameObjectHierarchy(gameObject);
    // The probe catches the exception itself and returns whether it came; one that escaped would
    // be recorded as a failure by Call.
    MonoObject* raised = Call("AudioFilterProbe", "SetterRaisesOnADestroyedFilter", { wrapper });
    ASSERT_NE(nullptr, raised);
    EXPECT_TRUE(*static_cast<MonoBoolean*>(mono_object_unbox(raised)));
    mono_gchandle_free(handle);
}
