using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Keys, axes, the mouse and text input of the input manager.
    public sealed partial class Input
    {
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

        public static Vector3 mousePosition
        {
            get { Vector3 result; get_mousePosition(out result); return result; }
        }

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

        public static Touch GetTouch(int index)
        {
            Touch result;
            GetTouch(index, out result);
            return result;
        }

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

        public static AccelerationEvent GetAccelerationEvent(int index)
        {
            AccelerationEvent result;
            GetAccelerationEvent(index, out result);
            return result;
        }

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
}
