using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    // Keys, axes, the mouse and text input of the input manager.
    public sealed partial class Input
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int mainGyroIndex_Internal();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool GetKeyInt(int key);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool GetKeyString(string name);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool GetKeyUpInt(int key);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool GetKeyUpString(string name);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool GetKeyDownInt(int key);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool GetKeyDownString(string name);

        public static bool GetKey(string name)
        {
            return GetKeyString(name);
        }

        public static bool GetKey(KeyCode key)
        {
            return GetKeyInt((int)key);
        }

        public static bool GetKeyDown(string name)
        {
            return GetKeyDownString(name);
        }

        public static bool GetKeyDown(KeyCode key)
        {
            return GetKeyDownInt((int)key);
        }

        public static bool GetKeyUp(string name)
        {
            return GetKeyUpString(name);
        }

        public static bool GetKeyUp(KeyCode key)
        {
            return GetKeyUpInt((int)key);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float GetAxis(string axisName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float GetAxisRaw(string axisName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool GetButton(string buttonName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool GetButtonDown(string buttonName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool GetButtonUp(string buttonName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern string[] GetJoystickNames();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool GetMouseButton(int button);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool GetMouseButtonDown(int button);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool GetMouseButtonUp(int button);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ResetInputAxes();

        public static Vector3 mousePosition
        {
            get { Vector3 result; get_mousePosition(out result); return result; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void get_mousePosition(out Vector3 result);

        public static extern bool anyKey
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern bool anyKeyDown
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern string inputString
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern bool eatKeyPressOnTextFieldFocus
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static extern int imeCompositionMode
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static extern string compositionString
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_get_compositionCursorPos(out Vector2 value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_set_compositionCursorPos(ref Vector2 value);

        public static Vector2 compositionCursorPos
        {
            get
            {
                Vector2 value;
                INTERNAL_get_compositionCursorPos(out value);
                return value;
            }
            set { INTERNAL_set_compositionCursorPos(ref value); }
        }

        public static extern bool imeIsSelected
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern int touchCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static Touch GetTouch(int index)
        {
            Touch result;
            GetTouch(index, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void GetTouch(int index, out Touch result);

        public static Touch[] touches
        {
            get
            {
                int count = touchCount;
                Touch[] result = new Touch[count];
                for (int i = 0; i < count; ++i)
                    result[i] = GetTouch(i);
                return result;
            }
        }

        public static extern int accelerationEventCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static AccelerationEvent GetAccelerationEvent(int index)
        {
            AccelerationEvent result;
            GetAccelerationEvent(index, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void GetAccelerationEvent(int index, out AccelerationEvent result);

        public static AccelerationEvent[] accelerationEvents
        {
            get
            {
                int count = accelerationEventCount;
                AccelerationEvent[] result = new AccelerationEvent[count];
                for (int i = 0; i < count; ++i)
                    result[i] = GetAccelerationEvent(i);
                return result;
            }
        }

        public static Vector3 acceleration
        {
            get { Vector3 result; get_acceleration(out result); return result; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void get_acceleration(out Vector3 result);

        public static extern bool multiTouchEnabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static extern DeviceOrientation deviceOrientation
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern bool isGyroAvailable
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        private static Gyroscope m_MainGyro;
        private static LocationService locationServiceInstance;
        private static Compass compassInstance;

        public static LocationService location
        {
            get
            {
                if (locationServiceInstance == null)
                    locationServiceInstance = new LocationService();
                return locationServiceInstance;
            }
        }

        public static Compass compass
        {
            get
            {
                if (compassInstance == null)
                    compassInstance = new Compass();
                return compassInstance;
            }
        }

        public static Gyroscope gyro
        {
            get
            {
                if (m_MainGyro == null)
                    m_MainGyro = new Gyroscope(mainGyroIndex_Internal());
                return m_MainGyro;
            }
        }

        public static Quaternion constantRotation
        {
            get { return new Quaternion(0.0f, 0.0f, 0.0f, 1.0f); }
        }

        public static Vector3 constantVector
        {
            get { return Vector3.zero; }
        }
    }

    public sealed class Gyroscope
    {
        private int m_GyroIndex;

        internal Gyroscope(int index)
        {
            m_GyroIndex = index;
        }

        private static Vector3 rotationRate_Internal(int idx)
        {
            Vector3 result;
            rotationRate_Internal(idx, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void rotationRate_Internal(int idx, out Vector3 result);

        private static Vector3 rotationRateUnbiased_Internal(int idx)
        {
            Vector3 result;
            rotationRateUnbiased_Internal(idx, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void rotationRateUnbiased_Internal(int idx, out Vector3 result);

        private static Vector3 gravity_Internal(int idx)
        {
            Vector3 result;
            gravity_Internal(idx, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void gravity_Internal(int idx, out Vector3 result);

        private static Vector3 userAcceleration_Internal(int idx)
        {
            Vector3 result;
            userAcceleration_Internal(idx, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void userAcceleration_Internal(int idx, out Vector3 result);

        private static Quaternion attitude_Internal(int idx)
        {
            Quaternion result;
            attitude_Internal(idx, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void attitude_Internal(int idx, out Quaternion result);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool getEnabled_Internal(int idx);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void setEnabled_Internal(int idx, bool enabled);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern float getUpdateInterval_Internal(int idx);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void setUpdateInterval_Internal(int idx, float interval);

        public Vector3 rotationRate { get { return rotationRate_Internal(m_GyroIndex); } }
        public Vector3 rotationRateUnbiased { get { return rotationRateUnbiased_Internal(m_GyroIndex); } }
        public Vector3 gravity { get { return gravity_Internal(m_GyroIndex); } }
        public Vector3 userAcceleration { get { return userAcceleration_Internal(m_GyroIndex); } }
        public Quaternion attitude { get { return attitude_Internal(m_GyroIndex); } }

        public bool enabled
        {
            get { return getEnabled_Internal(m_GyroIndex); }
            set { setEnabled_Internal(m_GyroIndex, value); }
        }

        public float updateInterval
        {
            get { return getUpdateInterval_Internal(m_GyroIndex); }
            set { setUpdateInterval_Internal(m_GyroIndex, value); }
        }
    }

    public sealed class Compass
    {
        public extern float magneticHeading
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern float trueHeading
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public Vector3 rawVector
        {
            get { Vector3 result; get_rawVector(out result); return result; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void get_rawVector(out Vector3 result);

        public extern double timestamp
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }
    }

    public enum LocationServiceStatus
    {
        Stopped = 0,
        Initializing = 1,
        Running = 2,
        Failed = 3,
    }

    public sealed class LocationService
    {
        public extern bool isEnabledByUser
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern LocationServiceStatus status
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public LocationInfo lastData
        {
            get { LocationInfo result; get_lastData(out result); return result; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void get_lastData(out LocationInfo result);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Start(float desiredAccuracyInMeters, float updateDistanceInMeters);

        public void Start(float desiredAccuracyInMeters)
        {
            Start(desiredAccuracyInMeters, 10.0f);
        }

        public void Start()
        {
            Start(10.0f, 10.0f);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Stop();
    }

    // The platform's location record, field for field.
    [StructLayout(LayoutKind.Sequential)]
    public struct LocationInfo
    {
        private double m_Timestamp;
        private float m_Latitude;
        private float m_Longitude;
        private float m_Altitude;
        private float m_HorizontalAccuracy;
        private float m_VerticalAccuracy;

        public double timestamp { get { return m_Timestamp; } }
        public float latitude { get { return m_Latitude; } }
        public float longitude { get { return m_Longitude; } }
        public float altitude { get { return m_Altitude; } }
        public float horizontalAccuracy { get { return m_HorizontalAccuracy; } }
        public float verticalAccuracy { get { return m_VerticalAccuracy; } }
    }

    public enum DeviceOrientation
    {
        Unknown = 0,
        Portrait = 1,
        PortraitUpsideDown = 2,
        LandscapeLeft = 3,
        LandscapeRight = 4,
        FaceUp = 5,
        FaceDown = 6,
    }

    public enum TouchPhase
    {
        Began = 0,
        Moved = 1,
        Stationary = 2,
        Ended = 3,
        Canceled = 4,
    }

    // The platform's touch record, field for field.
    [StructLayout(LayoutKind.Sequential)]
    public struct Touch
    {
        private int m_FingerId;
        private Vector2 m_Position;
        private Vector2 m_PositionDelta;
        private float m_TimeDelta;
        private int m_TapCount;
        private int m_Phase;

        public int fingerId { get { return m_FingerId; } }
        public Vector2 position { get { return m_Position; } }
        public Vector2 deltaPosition { get { return m_PositionDelta; } }
        public float deltaTime { get { return m_TimeDelta; } }
        public int tapCount { get { return m_TapCount; } }
        public TouchPhase phase { get { return (TouchPhase)m_Phase; } }
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct AccelerationEvent
    {
        private Vector3 m_Acceleration;
        private float m_TimeDelta;

        public Vector3 acceleration { get { return m_Acceleration; } }
        public float deltaTime { get { return m_TimeDelta; } }
    }
}
