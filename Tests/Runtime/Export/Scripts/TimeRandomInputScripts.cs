using System;
using System.Reflection;
using VornaEngine;

namespace ExportScripts
{
    // Calls of the engine API's time, random and input classes, as scripts make them.
    public static class TimeRandomInputCalls
    {

        static string Pair(Vector2 v) { return v.x.ToString("R") + "," + v.y.ToString("R"); }

        public static string TouchAt(int index)
        {
            return CallText.Outcome(() =>
            {
                Touch t = Input.GetTouch(index);
                return t.fingerId + " " + Pair(t.position) + " " + Pair(t.deltaPosition) + " " + t.deltaTime.ToString("R") + " " +
                       t.tapCount + " " + t.phase;
            });
        }

        public static string TouchCounts() { return Input.touchCount + " " + Input.touches.Length; }

        public static string AccelerationAt(int index)
        {
            return CallText.Outcome(() =>
            {
                AccelerationEvent e = Input.GetAccelerationEvent(index);
                return e.acceleration.x.ToString("R") + "," + e.acceleration.y.ToString("R") + "," + e.acceleration.z.ToString("R") + " " +
                       e.deltaTime.ToString("R");
            });
        }

        public static string AccelerationState()
        {
            Vector3 a = Input.acceleration;
            return Input.accelerationEventCount + " " + Input.accelerationEvents.Length + " " + a.x.ToString("R") + "," +
                   a.y.ToString("R") + "," + a.z.ToString("R") + " " + Input.isGyroAvailable;
        }

        static string Triple(Vector3 v) { return v.x.ToString("R") + "," + v.y.ToString("R") + "," + v.z.ToString("R"); }

        // Turns the gyroscope on, asks for the interval, and reads everything back.
        public static string UseGyroscope(float interval)
        {
            Gyroscope g = Input.gyro;
            g.enabled = true;
            g.updateInterval = interval;
            return ((object)g == Input.gyro) + " " + g.enabled + " " + g.updateInterval.ToString("R") + " " + Input.isGyroAvailable;
        }

        public static string GyroscopeReadings()
        {
            Gyroscope g = Input.gyro;
            Quaternion q = g.attitude;
            return Triple(g.rotationRate) + " " + Triple(g.rotationRateUnbiased) + " " + Triple(g.gravity) + " " + Triple(g.userAcceleration) +
                   " " + q.x.ToString("R") + "," + q.y.ToString("R") + "," + q.z.ToString("R") + "," + q.w.ToString("R");
        }

        public static string StartLocation(int arguments)
        {
            if (arguments == 0)
                Input.location.Start();
            else if (arguments == 1)
                Input.location.Start(25.0f);
            else
                Input.location.Start(25.0f, 3.0f);
            return Input.location.status + " " + Input.location.isEnabledByUser + " " + ((object)Input.location == Input.location);
        }

        public static string LastLocation()
        {
            LocationInfo l = Input.location.lastData;
            return l.timestamp.ToString("R") + " " + l.latitude.ToString("R") + "," + l.longitude.ToString("R") + " " + l.altitude.ToString("R") +
                   " " + l.horizontalAccuracy.ToString("R") + " " + l.verticalAccuracy.ToString("R") + " " + Input.location.status;
        }

        public static string StopLocation()
        {
            Input.location.Stop();
            return Input.location.status.ToString();
        }

        public static string UseCompass(bool on)
        {
            Compass c = Input.compass;
            c.enabled = on;
            return c.enabled + " " + c.magneticHeading.ToString("R") + " " + c.trueHeading.ToString("R") + " " + Triple(c.rawVector) + " " +
                   c.timestamp.ToString("R");
        }

        public static string Orientation() { return Input.deviceOrientation.ToString(); }

        public static void StopGyroscope() { Input.gyro.enabled = false; }

        public static string SwitchMultiTouch(bool on)
        {
            Input.multiTouchEnabled = on;
            return Input.multiTouchEnabled.ToString();
        }


        public static void Seed(int seed) { VornaEngine.Random.seed = seed; }
        public static int GetSeed() { return VornaEngine.Random.seed; }
        public static float Value() { return VornaEngine.Random.value; }
        public static float Range(float min, float max) { return VornaEngine.Random.Range(min, max); }
        public static int RangeInt(int min, int max) { return (int)CallText.Private(typeof(VornaEngine.Random), "RandomRangeInt", min, max); }
        public static Vector3 OnSphere() { return VornaEngine.Random.onUnitSphere; }
        public static Vector3 InSphere() { return VornaEngine.Random.insideUnitSphere; }
        public static Vector2 Circle() { return (Vector2)CallText.Private(typeof(VornaEngine.Random), "GetRandomUnitCircle"); }
        public static Quaternion Rotation() { return VornaEngine.Random.rotation; }

        public static string Key(string form, int key) { return CallText.Outcome(() => CallText.Private(typeof(Input), form, key)); }
        public static string KeyNamed(string form, string name) { return CallText.Outcome(() => CallText.Private(typeof(Input), form, name)); }
        public static string Mouse(string form, int button)
        {
            return CallText.Outcome(() => form == "held" ? Input.GetMouseButton(button) : form == "down" ? Input.GetMouseButtonDown(button) : Input.GetMouseButtonUp(button));
        }
        public static float Axis(string name) { return Input.GetAxis(name); }
        public static bool Button(string name) { return Input.GetButton(name); }
        public static int JoystickCount() { return Input.GetJoystickNames().Length; }
        public static Vector3 MousePosition() { return Input.mousePosition; }
        public static Vector2 CursorRoundTrip(Vector2 value)
        {
            CallText.Private(typeof(Input), "INTERNAL_set_compositionCursorPos", value);
            object[] arguments = { null };
            CallText.Private(typeof(Input), "INTERNAL_get_compositionCursorPos", arguments);
            return (Vector2)arguments[0];
        }

        public static void SetTimeScale(float value) { Time.timeScale = value; }
        public static float TimeScale() { return Time.timeScale; }
        public static void SetFixedDeltaTime(float value) { Time.fixedDeltaTime = value; }
        public static float FixedDeltaTime() { return Time.fixedDeltaTime; }
        public static void SetMaximumDeltaTime(float value) { Time.maximumDeltaTime = value; }
        public static float MaximumDeltaTime() { return Time.maximumDeltaTime; }
        public static int CaptureRoundTrip(int value) { Time.captureFramerate = value; return Time.captureFramerate; }
        public static float TimeSinceLevelLoad() { return Time.timeSinceLevelLoad; }
        public static int FrameCount() { return Time.frameCount; }
    
        // The older device classes, read as older scripts read them.
        public static string OlderTouchAt(int index)
        {
            return CallText.Outcome(() =>
            {
                iPhoneTouch t = iPhoneInput.GetTouch(index);
                return t.fingerId + " " + Pair(t.position) + " " + Pair(t.deltaPosition) + " " + t.deltaTime.ToString("R") + " " +
                       t.tapCount + " " + (TouchPhase)(int)t.phase;
            });
        }

        public static string OlderTouchCounts() { return iPhoneInput.touchCount + " " + iPhoneInput.touches.Length; }

        public static string OlderAccelerationAt(int index)
        {
            return CallText.Outcome(() =>
            {
                iPhoneAccelerationEvent e = iPhoneInput.GetAccelerationEvent(index);
                return e.acceleration.x.ToString("R") + "," + e.acceleration.y.ToString("R") + "," + e.acceleration.z.ToString("R") + " " +
                       e.deltaTime.ToString("R");
            });
        }

        public static string OlderInputState()
        {
            Vector3 a = iPhoneInput.acceleration;
            iPhoneInput.multiTouchEnabled = true;
            bool on = iPhoneInput.multiTouchEnabled;
            iPhoneInput.multiTouchEnabled = false;
            return iPhoneInput.accelerationEventCount + " " + iPhoneInput.accelerationEvents.Length + " " + Triple(a) + " " + on + " " +
                   iPhoneInput.multiTouchEnabled + " " + ((int)iPhoneInput.orientation == (int)Input.deviceOrientation);
        }

        public static string OlderLastLocation()
        {
            LocationInfo l = iPhoneInput.lastLocation;
            return l.timestamp.ToString("R") + " " + l.latitude.ToString("R") + "," + l.longitude.ToString("R") + " " + iPhoneSettings.locationServiceStatus +
                   " " + iPhoneSettings.locationServiceEnabledByUser;
        }

        public static string OlderStartLocation(float accuracy, float distance)
        {
            iPhoneSettings.StartLocationServiceUpdates(accuracy, distance);
            return iPhoneSettings.locationServiceStatus.ToString();
        }

        public static string OlderStopLocation()
        {
            iPhoneSettings.StopLocationServiceUpdates();
            return iPhoneSettings.locationServiceStatus.ToString();
        }

        public static string Generations() { return (int)iPhone.generation + " " + (int)iPhoneSettings.generation; }

        public static string DeviceTexts()
        {
            return iPhoneSettings.name + "|" + iPhoneSettings.model + "|" + iPhoneSettings.systemName + "|" + iPhoneSettings.systemVersion + "|" +
                   (iPhoneSettings.uniqueIdentifier == SystemInfo.deviceUniqueIdentifier) + "|" + iPhoneSettings.uniqueIdentifier.Length;
        }

        public static int Reachability() { return (int)iPhoneSettings.internetReachability; }

        public static bool SetScreenCanDarken(bool value)
        {
            iPhoneSettings.screenCanDarken = value;
            return iPhoneSettings.screenCanDarken;
        }

        public static string SetOlderOrientation(int orientation)
        {
            iPhoneSettings.screenOrientation = (iPhoneScreenOrientation)orientation;
            return (int)iPhoneSettings.screenOrientation + " " + iPhoneSettings.verticalOrientation;
        }

        public static string SetVertical(bool vertical)
        {
            iPhoneSettings.verticalOrientation = vertical;
            return (int)iPhoneSettings.screenOrientation + " " + iPhoneSettings.verticalOrientation;
        }
    }
}
