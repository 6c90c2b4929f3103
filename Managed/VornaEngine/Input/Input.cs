using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Keys, axes, the mouse and text input of the input manager.</summary>
    public sealed partial class Input
    {
        /// <summary>Whether the key of the given name is held.</summary>
        /// <param name="name">the key's name, as KeyCode names it</param>
        public static bool GetKey(string name)
        {
            return GetKeyString(name);
        }

        /// <summary>Whether the key is held.</summary>
        /// <param name="key">the key</param>
        public static bool GetKey(KeyCode key)
        {
            return GetKeyInt((int)key);
        }

        /// <summary>Whether the key of the given name went down this frame.</summary>
        /// <param name="name">the key's name, as KeyCode names it</param>
        public static bool GetKeyDown(string name)
        {
            return GetKeyDownString(name);
        }

        /// <summary>Whether the key went down this frame.</summary>
        /// <param name="key">the key</param>
        public static bool GetKeyDown(KeyCode key)
        {
            return GetKeyDownInt((int)key);
        }

        /// <summary>Whether the key of the given name went up this frame.</summary>
        /// <param name="name">the key's name, as KeyCode names it</param>
        public static bool GetKeyUp(string name)
        {
            return GetKeyUpString(name);
        }

        /// <summary>Whether the key went up this frame.</summary>
        /// <param name="key">the key</param>
        public static bool GetKeyUp(KeyCode key)
        {
            return GetKeyUpInt((int)key);
        }

        /// <summary>The mouse position in pixels, from the bottom left; z is 0.</summary>
        public static Vector3 mousePosition
        {
            get { Vector3 result; get_mousePosition(out result); return result; }
        }

        /// <summary>The touch of the given index.</summary>
        /// <param name="index">from 0 to touchCount - 1</param>
        public static Touch GetTouch(int index)
        {
            Touch result;
            GetTouch(index, out result);
            return result;
        }

        /// <summary>The touches of this frame.</summary>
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

        /// <summary>The acceleration reading of the given index.</summary>
        /// <param name="index">from 0 to accelerationEventCount - 1</param>
        public static AccelerationEvent GetAccelerationEvent(int index)
        {
            AccelerationEvent result;
            GetAccelerationEvent(index, out result);
            return result;
        }

        /// <summary>The acceleration readings of this frame.</summary>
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

        /// <summary>The latest acceleration, in multiples of gravity.</summary>
        public static Vector3 acceleration
        {
            get { Vector3 result; get_acceleration(out result); return result; }
        }

        private static Gyroscope m_MainGyro;
        private static LocationService locationServiceInstance;
        private static Compass compassInstance;

        /// <summary>The location service.</summary>
        public static LocationService location
        {
            get
            {
                if (locationServiceInstance == null)
                    locationServiceInstance = new LocationService();
                return locationServiceInstance;
            }
        }

        /// <summary>The compass.</summary>
        public static Compass compass
        {
            get
            {
                if (compassInstance == null)
                    compassInstance = new Compass();
                return compassInstance;
            }
        }

        /// <summary>The main gyroscope.</summary>
        public static Gyroscope gyro
        {
            get
            {
                if (m_MainGyro == null)
                    m_MainGyro = new Gyroscope(mainGyroIndex_Internal());
                return m_MainGyro;
            }
        }

        /// <summary>The identity rotation.</summary>
        public static Quaternion constantRotation
        {
            get { return new Quaternion(0.0f, 0.0f, 0.0f, 1.0f); }
        }

        /// <summary>The zero vector.</summary>
        public static Vector3 constantVector
        {
            get { return Vector3.zero; }
        }
    }
}
