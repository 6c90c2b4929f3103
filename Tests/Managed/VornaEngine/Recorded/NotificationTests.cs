using System;
using System.Globalization;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Runtime.Serialization;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    [TestFixture]
    public class NotificationTests
    {
        delegate void Self(IntPtr self);
        delegate double GetDate(IntPtr self);
        delegate void SetDate(IntPtr self, double seconds);
        delegate int Count();
        delegate IntPtr ByIndex(int index);

        // The platform's fire date of every notification, in seconds after its reference date.
        static double fireDate;
        static int receivedCount;

        [RecordedCall("VornaEngine.LocalNotification::InitWrapper")]
        static readonly Self InitWrapper = self => World.Record("InitWrapper");

        [RecordedCall("VornaEngine.LocalNotification::GetFireDate")]
        static readonly GetDate GetFireDate = self => fireDate;

        [RecordedCall("VornaEngine.LocalNotification::SetFireDate")]
        static readonly SetDate SetFireDate = (self, seconds) =>
        {
            World.Record("SetFireDate " + seconds.ToString("R", CultureInfo.InvariantCulture));
            fireDate = seconds;
        };

        [RecordedCall("VornaEngine.NotificationServices::get_localNotificationCount")]
        static readonly Count LocalNotificationCount = () => { World.Record("localNotificationCount"); return receivedCount; };

        [RecordedCall("VornaEngine.NotificationServices::GetLocalNotification")]
        static readonly ByIndex GetLocalNotification = index =>
        {
            World.Record("GetLocalNotification", index);
            return World.Return(FormatterServices.GetUninitializedObject(typeof(LocalNotification)));
        };

        public NotificationTests()
        {
            World.Reset();
            fireDate = 0;
            receivedCount = 0;
        }

        [Test]
        public void FireDatesAreSecondsAfterTheFirstOf2001InUtc()
        {
            LocalNotification n = new LocalNotification();
            n.fireDate = new DateTime(2001, 1, 1, 0, 0, 0, DateTimeKind.Utc);
            n.fireDate = new DateTime(2001, 1, 2, 0, 0, 0, DateTimeKind.Utc);
            n.fireDate = new DateTime(2001, 1, 1, 0, 0, 1, 500, DateTimeKind.Utc);
            Assert.AreEqual(new[] { "InitWrapper", "SetFireDate 0", "SetFireDate 86400", "SetFireDate 1.5" }, World.Calls.ToArray());
        }

        [Test]
        public void WritingBackTheFireDateReadKeepsIt()
        {
            LocalNotification n = new LocalNotification();
            fireDate = 409968000.25;
            n.fireDate = n.fireDate;
            Assert.AreEqual(new[] { "InitWrapper", "SetFireDate 409968000.25" }, World.Calls.ToArray());
            fireDate = 0;
            Assert.AreEqual(new DateTime(2001, 1, 1, 0, 0, 0, DateTimeKind.Utc), n.fireDate);
            Assert.AreEqual(DateTimeKind.Utc, n.fireDate.Kind);
            // A local date is converted to UTC on the way out.
            n.fireDate = new DateTime(2001, 1, 2, 0, 0, 0, DateTimeKind.Utc).ToLocalTime();
            Assert.AreEqual("SetFireDate 86400", World.Calls[2]);
        }

        [Test]
        public void TheReceivedListReadsTheCountOnceAndEachElementByIndex()
        {
            LocalNotification[] none = NotificationServices.localNotifications;
            Assert.IsNotNull(none);
            Assert.AreEqual(0, none.Length);
            receivedCount = 2;
            LocalNotification[] two = NotificationServices.localNotifications;
            Assert.AreEqual(2, two.Length);
            Assert.IsNotNull(two[1]);
            Assert.IsFalse(ReferenceEquals(two[0], two[1]));
            Assert.AreEqual(new[] { "localNotificationCount", "localNotificationCount", "GetLocalNotification(0)", "GetLocalNotification(1)" },
                            World.Calls.ToArray());
        }

        [Test]
        public void AdvertisingErrorsExposeTheFieldsTheEngineSets()
        {
            ADError error = (ADError)Activator.CreateInstance(typeof(ADError), true);
            BindingFlags flags = BindingFlags.NonPublic | BindingFlags.Instance;
            typeof(ADError).GetField("m_Code", flags).SetValue(error, 3);
            typeof(ADError).GetField("m_Description", flags).SetValue(error, "no inventory");
            typeof(ADError).GetField("m_Reason", flags).SetValue(error, "empty");
            Assert.AreEqual(3, error.code);
            Assert.AreEqual("no inventory", error.description);
            Assert.AreEqual("empty", error.reason);
        }
    }

    [TestFixture]
    public class InputArrayTests
    {
        delegate int Count();
        // Calls that hand back a struct fill their trailing out parameter.
        delegate void TouchAt(int index, out Touch result);
        delegate void PhoneTouchAt(int index, out iPhoneTouch result);
        delegate void SampleAt(int index, out AccelerationEvent result);

        static int touchCount;

        [RecordedCall("VornaEngine.Input::get_touchCount")]
        static readonly Count TouchCount = () => { World.Record("touchCount"); return touchCount; };

        [RecordedCall("VornaEngine.Input::GetTouch")]
        static readonly TouchAt GetTouch = (int index, out Touch result) => { World.Record("GetTouch", index); result = MakeTouch<Touch>(index); };

        [RecordedCall("VornaEngine.iPhoneInput::get_touchCount")]
        static readonly Count PhoneTouchCount = () => { World.Record("iPhone touchCount"); return touchCount; };

        [RecordedCall("VornaEngine.iPhoneInput::GetTouch")]
        static readonly PhoneTouchAt GetPhoneTouch = (int index, out iPhoneTouch result) => { World.Record("iPhone GetTouch", index); result = MakeTouch<iPhoneTouch>(index); };

        [RecordedCall("VornaEngine.Input::get_accelerationEventCount")]
        static readonly Count SampleCount = () => { World.Record("accelerationEventCount"); return touchCount; };

        [RecordedCall("VornaEngine.Input::GetAccelerationEvent")]
        static readonly SampleAt GetSample = (int index, out AccelerationEvent result) =>
        {
            World.Record("GetAccelerationEvent", index);
            object sample = new AccelerationEvent();
            SetField(sample, "m_Acceleration", new Vector3(index, 0, 0));
            SetField(sample, "m_TimeDelta", 0.5f);
            result = (AccelerationEvent)sample;
        };

        static void SetField(object record, string name, object value)
        {
            record.GetType().GetField(name, BindingFlags.NonPublic | BindingFlags.Instance).SetValue(record, value);
        }

        // A touch whose every field tells its index.
        static T MakeTouch<T>(int index) where T : struct
        {
            object touch = new T();
            SetField(touch, "m_FingerId", 10 + index);
            SetField(touch, "m_Position", new Vector2(index, 2));
            SetField(touch, "m_PositionDelta", new Vector2(3, index));
            SetField(touch, "m_TimeDelta", 0.25f);
            SetField(touch, "m_TapCount", 2);
            SetField(touch, "m_Phase", 3);
            return (T)touch;
        }

        public InputArrayTests()
        {
            World.Reset();
            touchCount = 0;
        }

        [Test]
        public void WithoutTouchesTheArraysAreEmpty()
        {
            Assert.AreEqual(0, Input.touches.Length);
            Assert.AreEqual(0, iPhoneInput.touches.Length);
            Assert.AreEqual(new[] { "touchCount", "iPhone touchCount" }, World.Calls.ToArray());
        }

        [Test]
        public void TheArraysReadTheCountOnceAndThenEachElement()
        {
            touchCount = 2;
            Touch[] touches = Input.touches;
            Assert.AreEqual(new[] { "touchCount", "GetTouch(0)", "GetTouch(1)" }, World.Calls.ToArray());
            Assert.AreEqual(11, touches[1].fingerId);
            Assert.AreEqual(new Vector2(1, 2), touches[1].position);
            Assert.AreEqual(new Vector2(3, 1), touches[1].deltaPosition);
            Assert.AreEqual(0.25f, touches[1].deltaTime);
            Assert.AreEqual(2, touches[1].tapCount);
            Assert.AreEqual(TouchPhase.Ended, touches[1].phase);

            World.Reset();
            iPhoneTouch[] old = iPhoneInput.touches;
            Assert.AreEqual(new[] { "iPhone touchCount", "iPhone GetTouch(0)", "iPhone GetTouch(1)" }, World.Calls.ToArray());
            Assert.AreEqual(10, old[0].fingerId);
            Assert.AreEqual(old[0].deltaPosition, old[0].positionDelta);
            Assert.AreEqual(0.25f, old[0].timeDelta);
            Assert.AreEqual(iPhoneTouchPhase.Ended, old[0].phase);

            World.Reset();
            AccelerationEvent[] samples = Input.accelerationEvents;
            Assert.AreEqual(new[] { "accelerationEventCount", "GetAccelerationEvent(0)", "GetAccelerationEvent(1)" }, World.Calls.ToArray());
            Assert.AreEqual(new Vector3(1, 0, 0), samples[1].acceleration);
            Assert.AreEqual(0.5f, samples[1].deltaTime);
        }

        [Test]
        public void TheConstantMembersAreTheIdentityAndZero()
        {
            Assert.AreEqual(new Quaternion(0, 0, 0, 1), Input.constantRotation);
            Assert.AreEqual(Vector3.zero, Input.constantVector);
            Assert.AreEqual(0, World.Calls.Count);
        }
    }
}
