#include "Runtime/Export/TimeRandomInputBindings.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Classes/EAGLView.h"
#include "Platform/CoreLocation/CLLocationManager.h"
#include "Platform/CoreLocation/CoreLocationTestControl.h"
#include "Platform/CoreMotion/CMMotionManager.h"
#include "Platform/CoreMotion/CoreMotionTestControl.h"
#include "Platform/System/SCNetworkReachability.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIDevice.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UIWindow.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "PlatformDependent/iPhonePlayer/Input/iPhoneInputImpl.h"
#include "PlatformDependent/iPhonePlayer/Input/LocationService.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Tests/Runtime/Export/LogCapture.h"
#include "Tests/Runtime/Export/ObjectModelTestSupport.h"

using namespace ExportTest;

namespace
{
class TimeRandomInputCallsTest : public ObjectModelTest
{
protected:
    static MonoObject* Invoke(const char* method, std::initializer_list<void*> arguments)
    {
        std::vector<void*> list(arguments);
        MonoException* exception = nullptr;
        MonoObject* result = CallStaticMonoMethodOfClass(ScriptClass("TimeRandomInputCalls"), method, list.empty() ? nullptr : list.data(), &exception);
        EXPECT_EQ(nullptr, exception) << method;
        return result;
    }
    template<class T>
    static T Value(const char* method, std::initializer_list<void*> arguments)
    {
        MonoObject* result = Invoke(method, arguments);
        return result != nullptr ? *static_cast<T*>(mono_object_unbox(result)) : T();
    }
    static std::string Answer(const char* method, std::initializer_list<void*> arguments) { return Text(Invoke(method, arguments)); }
    static void Seed(int seed) { Invoke("Seed", { &seed }); }
    static int RangeInt(int min, int max) { return Value<int>("RangeInt", { &min, &max }); }
};

TEST_F(TimeRandomInputCallsTest, SeedFortyTwoGivesTheFixedSequence)
{
    Seed(42);
    EXPECT_EQ(42, Value<int>("GetSeed", {}));
    EXPECT_FLOAT_EQ(0.000857710955f, Value<float>("Value", {}));
    EXPECT_EQ(-1187214701, Value<int>("GetSeed", {}));
    EXPECT_FLOAT_EQ(0.417754471f, Value<float>("Value", {}));
    EXPECT_FLOAT_EQ(0.676343381f, Value<float>("Value", {}));

    Seed(42);
    for (int expected : { 3, 2, 5, 7, 4 })
        EXPECT_EQ(expected, RangeInt(0, 10));
    Seed(42);
    float min = 0.0f, max = 10.0f;
    EXPECT_FLOAT_EQ(9.99142265f, Value<float>("Range", { &min, &max }));
    Seed(42);
    EXPECT_EQ(10 - 3, RangeInt(10, 0));
}

TEST_F(TimeRandomInputCallsTest, IntegerRangesTakeTheSpanAsUnsigned)
{
    const int lowest = std::numeric_limits<int>::min();
    const int highest = std::numeric_limits<int>::max();
    Seed(0);
    for (uint32_t raw : { 1900725526U, 1900725046U, 559298752U })
        EXPECT_EQ((int)((uint32_t)lowest + raw), RangeInt(lowest, highest));
    Seed(7);
    int x = Value<int>("GetSeed", {});
    EXPECT_EQ(5, RangeInt(5, 5));
    EXPECT_EQ(x, Value<int>("GetSeed", {})) << "equal bounds draw nothing";
    float two = 2.0f;
    EXPECT_EQ(2.0f, Value<float>("Range", { &two, &two }));
    Seed(1);
    for (int i = 0; i < 200; i++)
    {
        int v = RangeInt(0, 10);
        EXPECT_TRUE(v >= 0 && v < 10) << v;
    }
}

TEST_F(TimeRandomInputCallsTest, VectorAndRotationDrawsComeBackByValueInTheStatedOrder)
{
    Seed(42);
    Vector3f on = Value<Vector3f>("OnSphere", {});
    Rand r(42);
    float first = r.GetFloat();
    r.Get();
    EXPECT_FLOAT_EQ(1.0f - 2.0f * first, on.z);
    EXPECT_NEAR(1.0f, std::sqrt(on.x * on.x + on.y * on.y + on.z * on.z), 1e-5f);

    Seed(42);
    Vector3f in = Value<Vector3f>("InSphere", {});
    float third = r.GetFloat();
    EXPECT_NEAR(std::cbrt(third), std::sqrt(in.x * in.x + in.y * in.y + in.z * in.z), 1e-5f);

    Seed(42);
    Vector2f circle = Value<Vector2f>("Circle", {});
    Rand c(42);
    c.Get();
    EXPECT_NEAR(std::sqrt(1.0f - c.GetFloat()), std::sqrt(circle.x * circle.x + circle.y * circle.y), 1e-5f);

    for (int seed : { 0, 1, 42, 1234 })
    {
        Seed(seed);
        Quaternionf q = Value<Quaternionf>("Rotation", {});
        EXPECT_NEAR(1.0f, std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w), 1e-5f) << seed;
        EXPECT_GE(q.w, 0.0f) << seed;
        Rand d((uint32_t)seed);
        float x = RangedRandom(d, -1.0f, 1.0f), y = RangedRandom(d, -1.0f, 1.0f);
        EXPECT_NEAR(x / y, q.x / q.y, 1e-4f) << seed;
    }
}

TEST_F(TimeRandomInputCallsTest, KeysByCodeAndName)
{
    GetInputManager().SetKeyState(97, true);
    GetInputManager().SetKeyState(323, true);
    struct Case
    {
        const char* form;
        int key;
        const char* answer;
    };
    const Case byCode[] = {
        { "GetKeyInt", 0, "False" },
        { "GetKeyInt", 97, "True" },
        { "GetKeyDownInt", 97, "True" },
        { "GetKeyUpInt", 97, "False" },
        { "GetKeyInt", 569, "False" },
        { "GetKeyInt", 570, "VornaEngine.VornaException|Invalid KeyCode enum." },
        { "GetKeyDownInt", -1, "VornaEngine.VornaException|Invalid KeyCode enum." },
        { "GetKeyUpInt", std::numeric_limits<int>::min(), "VornaEngine.VornaException|Invalid KeyCode enum." },
    };
    for (const Case& c : byCode)
    {
        int key = c.key;
        EXPECT_EQ(c.answer, Answer("Key", { String(c.form), &key })) << c.form << " " << c.key;
    }
    struct NameCase
    {
        const char* form;
        const char* name;
        const char* answer;
    };
    const NameCase byName[] = {
        { "GetKeyString", "a", "True" },
        { "GetKeyUpString", "a", "False" },
        { "GetKeyDownString", "b", "False" },
        { "GetKeyString", "nokey", "VornaEngine.VornaException|Input Key named: nokey is unknown" },
        { "GetKeyString", "", "VornaEngine.VornaException|Input Key named:  is unknown" },
    };
    for (const NameCase& c : byName)
        EXPECT_EQ(c.answer, Answer("KeyNamed", { String(c.form), String(c.name) })) << c.form << " " << c.name;
    struct MouseCase
    {
        const char* form;
        int button;
        const char* answer;
    };
    const MouseCase mouse[] = {
        { "held", 0, "True" },
        { "down", 0, "True" },
        { "up", 0, "False" },
        { "held", -323 + 97, "True" },
        { "held", 247, "False" },
        { "held", -324, "False" },
        { "down", std::numeric_limits<int>::max(), "False" },
        { "up", std::numeric_limits<int>::min(), "False" },
    };
    for (const MouseCase& c : mouse)
    {
        int button = c.button;
        EXPECT_EQ(c.answer, Answer("Mouse", { String(c.form), &button })) << c.form << " " << c.button;
    }
}

TEST_F(TimeRandomInputCallsTest, AxesButtonsAndTheMouse)
{
    InputManager& input = GetInputManager();
    input.GetInputAxes().clear();
    InputAxis a("Dual"), b("Dual"), other("Other");
    a.SetValue(0.3f);
    b.SetValue(-0.7f);
    other.SetValue(1.0f);
    other.SetPositiveButton(98);
    input.GetInputAxes().push_back(a);
    input.GetInputAxes().push_back(b);
    input.GetInputAxes().push_back(other);
    input.SetKeyState(98, true);
    LogCapture log;
    EXPECT_FLOAT_EQ(-0.7f, Value<float>("Axis", { String("Dual") }));
    EXPECT_EQ(0.0f, Value<float>("Axis", { String("Missing") }));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(Value<MonoBoolean>("Button", { String("Other") }));
    EXPECT_FALSE(Value<MonoBoolean>("Button", { String("Dual") }));
    EXPECT_FALSE(Value<MonoBoolean>("Button", { String("Missing") }));
    EXPECT_EQ(0, Value<int>("JoystickCount", {}));

    input.SetMousePosition(Vector2f(12.5f, -3.0f));
    Vector3f mouse = Value<Vector3f>("MousePosition", {});
    EXPECT_EQ(12.5f, mouse.x);
    EXPECT_EQ(-3.0f, mouse.y);
    EXPECT_EQ(0.0f, mouse.z);
    Vector2f cursor(4.0f, 5.5f);
    Vector2f back = Value<Vector2f>("CursorRoundTrip", { &cursor });
    EXPECT_EQ(4.0f, back.x);
    EXPECT_EQ(5.5f, back.y);
    EXPECT_EQ(4.0f, input.GetCompositionCursorPos().x);
}

TEST_F(TimeRandomInputCallsTest, TimeSettersClampAndRefuseAsStated)
{
    TimeManager& time = GetTimeManager();
    float scale = 2.0f;
    Invoke("SetTimeScale", { &scale });
    for (float refused : { 100.0f, 1000.0f, std::numeric_limits<float>::quiet_NaN() })
    {
        LogCapture log;
        Invoke("SetTimeScale", { &refused });
        EXPECT_EQ(1u, log.Containing("Time.timeScale is out of range. Needs to be between 0.01 and 100.").size()) << refused;
        EXPECT_EQ(2.0f, Value<float>("TimeScale", {}));
    }
    for (float accepted : { 0.0f, -1.0f, 99.5f, 1.0f })
    {
        Invoke("SetTimeScale", { &accepted });
        EXPECT_EQ(accepted, time.GetTimeScale());
    }

    float maximum = 0.02f, fixed = 0.0f;
    Invoke("SetFixedDeltaTime", { &fixed });
    EXPECT_FLOAT_EQ(0.0001f, Value<float>("FixedDeltaTime", {}));
    EXPECT_FLOAT_EQ(10000.0f, time.GetFixedTimeHolder().m_InvDeltaTime);
    Invoke("SetMaximumDeltaTime", { &maximum });
    fixed = 0.05f;
    Invoke("SetFixedDeltaTime", { &fixed });
    EXPECT_FLOAT_EQ(0.05f, Value<float>("MaximumDeltaTime", {}));
    fixed = 50.0f;
    Invoke("SetFixedDeltaTime", { &fixed });
    EXPECT_FLOAT_EQ(10.0f, Value<float>("FixedDeltaTime", {}));
    maximum = 1.0f;
    Invoke("SetMaximumDeltaTime", { &maximum });
    EXPECT_FLOAT_EQ(10.0f, Value<float>("MaximumDeltaTime", {}));
    fixed = 0.02f;
    Invoke("SetFixedDeltaTime", { &fixed });
    Invoke("SetMaximumDeltaTime", { &maximum });
    EXPECT_FLOAT_EQ(1.0f, Value<float>("MaximumDeltaTime", {}));

    int rate = 25;
    EXPECT_EQ(25, Value<int>("CaptureRoundTrip", { &rate }));
    rate = 0;
    Invoke("CaptureRoundTrip", { &rate });
    EXPECT_EQ(time.GetFrameCount(), Value<int>("FrameCount", {}));
    EXPECT_FLOAT_EQ((float)time.GetTimeSinceLevelLoad(), Value<float>("TimeSinceLevelLoad", {}));
}
// The platform's input layer under a GL view in a key window; touches arrive through UIKit.
class TouchCallsTest : public TimeRandomInputCallsTest
{
protected:
    void SetUp() override
    {
        TimeRandomInputCallsTest::SetUp();
        ResetUIKitForTests();
        NSRunLoop::mainRunLoop().useManualClock(100);
        const CGRect frame = CGRectMake(0, 0, 320, 480);
        m_Window = std::make_shared<UIWindow>(frame);
        m_View = std::make_shared<EAGLView>(frame);
        m_Window->addSubview(m_View);
        m_Window->makeKeyAndVisible();
        ResetPlayerEntryPoints();
        InstallInputEntryPoints(GetPlayerEntryPoints());
        InitInput();
    }
    void TearDown() override
    {
        ShutdownInput();
        ResetPlayerEntryPoints();
        m_View.reset();
        m_Window.reset();
        ResetUIKitForTests();
        TimeRandomInputCallsTest::TearDown();
    }
    static void Send(const std::vector<InjectedTouch>& touches, double timestamp)
    {
        PostTouchEvent(touches, timestamp);
        Deliver();
    }
    static void Deliver()
    {
        while (NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true) == kCFRunLoopRunHandledSource)
        {
        }
    }
    static std::string Float(float value)
    {
        char text[64];
        snprintf(text, sizeof text, "%.9g", value);
        return text;
    }
    std::shared_ptr<UIWindow> m_Window;
    std::shared_ptr<EAGLView> m_View;
};

TEST_F(TouchCallsTest, OneTouchIsReadByValueAndTheNextIndexIsOutOfBounds)
{
    AdvanceTouchPhases();
    Send({ InjectedTouch{ 7, UITouchPhaseBegan, CGPointMake(10, 20), 2 } }, 1.0);
    Send({ InjectedTouch{ 7, UITouchPhaseMoved, CGPointMake(14, 17), 2 } }, 1.25);
    AdvanceTouchPhases();
    Touch slot;
    ASSERT_TRUE(GetTouch(0, slot));
    ASSERT_NE(0.0f, slot.deltaPosition.x);
    std::string expected = std::to_string(slot.fingerId) + " " + Float(slot.position.x) + "," + Float(slot.position.y) + " " +
                           Float(slot.deltaPosition.x) + "," + Float(slot.deltaPosition.y) + " " + Float(slot.deltaTime) + " 2 Began";
    int index = 0;
    EXPECT_EQ(expected, Answer("TouchAt", { &index }));
    EXPECT_EQ("1 1", Answer("TouchCounts", {}));
    for (int outside : { 1, -1 })
        EXPECT_EQ("VornaEngine.VornaException|Index out of bounds.", Answer("TouchAt", { &outside })) << outside;

    Send({ InjectedTouch{ 7, UITouchPhaseEnded, CGPointMake(14, 17), 2 } }, 1.5);
    AdvanceTouchPhases();
    AdvanceTouchPhases();
    EXPECT_EQ("0 0", Answer("TouchCounts", {}));
    EXPECT_EQ("VornaEngine.VornaException|Index out of bounds.", Answer("TouchAt", { &index }));
}

TEST_F(TouchCallsTest, AccelerationSamplesOfTheFrameAndTheViewsMultipleTouch)
{
    AdvanceTouchPhases();
    AddAccelerationEvent(0.5f, -1.0f, 0.25f, 1.0);
    ASSERT_EQ(1u, GetAccelerationCount());
    const Acceleration sample = GetAccelerationEvent(0);
    int index = 0;
    EXPECT_EQ("0.5,-1,0.25 " + Float(sample.deltaTime), Answer("AccelerationAt", { &index }));
    EXPECT_EQ("1 1 0.5,-1,0.25 False", Answer("AccelerationState", {}));
    for (int outside : { 1, -1 })
        EXPECT_EQ("VornaEngine.VornaException|Index out of bounds.", Answer("AccelerationAt", { &outside })) << outside;

    MonoBoolean on = 1, off = 0;
    EXPECT_EQ("True", Answer("SwitchMultiTouch", { &on }));
    EXPECT_EQ("False", Answer("SwitchMultiTouch", { &off }));
    m_View->removeFromSuperview();
    EXPECT_EQ("False", Answer("SwitchMultiTouch", { &on }));
}
TEST_F(TouchCallsTest, GyroscopeReadingsAndItsClampedInterval)
{
    ResetCoreMotionForTests();
    ResetMotionForTests();
    SetGyroAvailable(true);
    float interval = 5.0f;
    EXPECT_EQ("True True 1 True", Answer("UseGyroscope", { &interval }));
    interval = 0.001f;
    EXPECT_EQ("True True " + Float(1.0f / 60.0f) + " True", Answer("UseGyroscope", { &interval }));
    PostGyroData(CMGyroData{ { 1, 2, 3 }, 5.0 });
    PostDeviceMotion(CMDeviceMotion{ { 0.5, -0.5, 0.25, 0.75 }, { 4, 5, 6 }, { 0, 0, -1 }, { 0.5, 0.25, -2 }, 5.0 });
    ReadMotion();
    EXPECT_EQ("1,2,3 4,5,6 0,0,-1 0.5,0.25,-2 0.5,-0.5,0.25,0.75", Answer("GyroscopeReadings", {}));
    Answer("StopGyroscope", {});
    ReadMotion();
    EXPECT_EQ("0,0,0", Answer("GyroscopeReadings", {}).substr(0, 5));
    ResetMotionForTests();
    ResetCoreMotionForTests();
}
TEST_F(TouchCallsTest, LocationAndCompassThroughTheirUpdates)
{
    ResetCoreLocationForTests();
    LocationService::ResetForTests();
    CreateScreenManager();
    SetLocationServicesEnabled(true);
    SetHeadingAvailable(true);

    testing::internal::CaptureStdout();
    EXPECT_EQ("0 0,0 0 0 0 Stopped", Answer("LastLocation", {}));
    EXPECT_EQ("Location service updates are not enabled. Check Handheld.locationServiceStatus before querying last location.\n",
              testing::internal::GetCapturedStdout());
    int arguments = 2;
    EXPECT_EQ("Initializing True True", Answer("StartLocation", { &arguments }));
    ASSERT_NE(nullptr, LocationService::GetManager());
    EXPECT_EQ(25.0, LocationService::GetManager()->desiredAccuracy());
    EXPECT_EQ(3.0, LocationService::GetManager()->distanceFilter());
    PostLocation(CLLocation{ { 52.5, 13.25 }, 120.5, 10, 15, 1.7e9 });
    Deliver();
    testing::internal::CaptureStdout();
    EXPECT_EQ("1700000000 52.5,13.25 120.5 10 15 Running", Answer("LastLocation", {}));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ("Stopped", Answer("StopLocation", {}));
    arguments = 0;
    EXPECT_EQ("Initializing True True", Answer("StartLocation", { &arguments }));
    // Start () asks for 10 metres of accuracy and a 10-metre update distance.
    EXPECT_EQ(10.0, LocationService::GetManager()->desiredAccuracy());
    EXPECT_EQ(10.0, LocationService::GetManager()->distanceFilter());
    Answer("StopLocation", {});

    MonoBoolean on = 1, off = 0;
    EXPECT_EQ("False 0 0 0,0,0 0", Answer("UseCompass", { &on }));
    PostHeading(CLHeading{ 90.5, 92.25, 1, 2, 3, 1.7e9 + 1 });
    Deliver();
    EXPECT_EQ("True 90.5 92.25 1,2,3 1700000001", Answer("UseCompass", { &on }));
    EXPECT_EQ("False 90.5 92.25 1,2,3 1700000001", Answer("UseCompass", { &off }));

    DestroyScreenManager();
    LocationService::ResetForTests();
    ResetCoreLocationForTests();
}
TEST_F(TouchCallsTest, DeviceOrientationStartsTheOrientationReports)
{
    UIDevice& device = UIDevice::currentDevice();
    ASSERT_FALSE(device.isGeneratingDeviceOrientationNotifications());
    EXPECT_EQ("Portrait", Answer("Orientation", {}));
    EXPECT_TRUE(device.isGeneratingDeviceOrientationNotifications());
    device.setPhysicalOrientation(UIDeviceOrientationLandscapeLeft);
    EXPECT_EQ("LandscapeLeft", Answer("Orientation", {}));
    device.setPhysicalOrientation(UIDeviceOrientationFaceDown);
    EXPECT_EQ("FaceDown", Answer("Orientation", {}));
}
} // namespace

TEST_F(TouchCallsTest, TheOlderInputClassReadsTheSameTouchesAndSamples)
{
    AdvanceTouchPhases();
    Send({ InjectedTouch{ 3, UITouchPhaseBegan, CGPointMake(30, 40), 1 } }, 1.0);
    Send({ InjectedTouch{ 3, UITouchPhaseMoved, CGPointMake(35, 38), 1 } }, 1.5);
    AdvanceTouchPhases();
    int index = 0;
    const std::string touch = Answer("TouchAt", { &index });
    ASSERT_EQ(std::string::npos, touch.find("Exception")) << touch;
    EXPECT_EQ(touch, Answer("OlderTouchAt", { &index }));
    EXPECT_EQ("1 1", Answer("OlderTouchCounts", {}));
    for (int outside : { 1, -1 })
        EXPECT_EQ("VornaEngine.VornaException|Index out of bounds.", Answer("OlderTouchAt", { &outside })) << outside;

    AddAccelerationEvent(0.5f, -1.0f, 0.25f, 1.0);
    EXPECT_EQ(Answer("AccelerationAt", { &index }), Answer("OlderAccelerationAt", { &index }));
    for (int outside : { 1, -1 })
        EXPECT_EQ("VornaEngine.VornaException|Index out of bounds.", Answer("OlderAccelerationAt", { &outside })) << outside;
    EXPECT_EQ("1 1 0.5,-1,0.25 True False True", Answer("OlderInputState", {}));
}

TEST_F(TouchCallsTest, TheOlderSettingsClassReadsTheDeviceAndRunsLocationUpdates)
{
    ResetCoreLocationForTests();
    LocationService::ResetForTests();
    CreateScreenManager();
    SetLocationServicesEnabled(true);

    testing::internal::CaptureStdout();
    EXPECT_EQ("0 0,0 Stopped True", Answer("OlderLastLocation", {}));
    EXPECT_EQ("Location service updates are not enabled. Check Handheld.locationServiceStatus before querying last location.\n",
              testing::internal::GetCapturedStdout());
    float accuracy = 5, distance = 10;
    EXPECT_EQ("Initializing", Answer("OlderStartLocation", { &accuracy, &distance }));
    ASSERT_NE(nullptr, LocationService::GetManager());
    EXPECT_EQ(5.0, LocationService::GetManager()->desiredAccuracy());
    EXPECT_EQ(10.0, LocationService::GetManager()->distanceFilter());
    PostLocation(CLLocation{ { 52.5, 13.25 }, 120.5, 10, 15, 1.7e9 });
    Deliver();
    testing::internal::CaptureStdout();
    EXPECT_EQ("1700000000 52.5,13.25 Running True", Answer("OlderLastLocation", {}));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ("Stopped", Answer("OlderStopLocation", {}));

    struct Model
    {
        const char* machine;
        const char* generations;
    };
    for (const Model& m : { Model{ "iPhone4,1", "11 11" }, Model{ "iPad2,5", "15 15" } })
    {
        DeviceSettings settings;
        settings.machine = m.machine;
        SetDeviceSettings(settings);
        EXPECT_EQ(m.generations, Answer("Generations", {})) << m.machine;
    }
    DeviceSettings texts;
    texts.deviceName = "Probe";
    texts.deviceModel = "iPod";
    texts.systemName = "Sys";
    texts.systemVersion = "9.1";
    SetDeviceSettings(texts);
    EXPECT_EQ("Probe|iPod|Sys|9.1|True|32", Answer("DeviceTexts", {}));
    SetDeviceSettings(DeviceSettings());

    SetNetworkInterfacesForTests(std::vector<SCNetworkInterfaceState>{ SCNetworkInterfaceState{ "eth0", true, true, false, true } });
    EXPECT_EQ(2, Value<int>("Reachability", {}));
    SetNetworkInterfacesForTests(std::vector<SCNetworkInterfaceState>{});
    EXPECT_EQ(0, Value<int>("Reachability", {}));
    SetNetworkInterfacesForTests(std::nullopt);

    MonoBoolean no = 0, yes = 1;
    EXPECT_FALSE(Value<MonoBoolean>("SetScreenCanDarken", { &no }));
    EXPECT_TRUE(UIApplication::sharedApplication().isIdleTimerDisabled());
    EXPECT_TRUE(Value<MonoBoolean>("SetScreenCanDarken", { &yes }));
    EXPECT_FALSE(UIApplication::sharedApplication().isIdleTimerDisabled());

    // The orientation setting is written; the current orientation reads on until the shell turns.
    int landscape = 3;
    EXPECT_EQ("1 True", Answer("SetOlderOrientation", { &landscape }));
    EXPECT_EQ(3, GetScreenManager().GetRequestedOrientation());
    GetScreenManager().SetRequestedOrientation(0);
    EXPECT_EQ("1 True", Answer("SetVertical", { &no }));
    EXPECT_EQ(3, GetScreenManager().GetRequestedOrientation());
    EXPECT_EQ("1 True", Answer("SetVertical", { &yes }));
    EXPECT_EQ(1, GetScreenManager().GetRequestedOrientation());

    DestroyScreenManager();
    LocationService::ResetForTests();
    ResetCoreLocationForTests();
}
