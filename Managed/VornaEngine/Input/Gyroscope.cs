using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The device's gyroscope.</summary>
    public sealed partial class Gyroscope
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

        private static Vector3 rotationRateUnbiased_Internal(int idx)
        {
            Vector3 result;
            rotationRateUnbiased_Internal(idx, out result);
            return result;
        }

        private static Vector3 gravity_Internal(int idx)
        {
            Vector3 result;
            gravity_Internal(idx, out result);
            return result;
        }

        private static Vector3 userAcceleration_Internal(int idx)
        {
            Vector3 result;
            userAcceleration_Internal(idx, out result);
            return result;
        }

        private static Quaternion attitude_Internal(int idx)
        {
            Quaternion result;
            attitude_Internal(idx, out result);
            return result;
        }

        /// <summary>The rate of rotation, in radians per second.</summary>
        public Vector3 rotationRate { get { return rotationRate_Internal(m_GyroIndex); } }
        /// <summary>The rate of rotation without the drift correction, in radians per second.</summary>
        public Vector3 rotationRateUnbiased { get { return rotationRateUnbiased_Internal(m_GyroIndex); } }
        /// <summary>The gravity in the device's frame.</summary>
        public Vector3 gravity { get { return gravity_Internal(m_GyroIndex); } }
        /// <summary>The acceleration the user gives the device, gravity removed.</summary>
        public Vector3 userAcceleration { get { return userAcceleration_Internal(m_GyroIndex); } }
        /// <summary>The device's attitude in space.</summary>
        public Quaternion attitude { get { return attitude_Internal(m_GyroIndex); } }

        /// <summary>Whether the gyroscope runs.</summary>
        public bool enabled
        {
            get { return getEnabled_Internal(m_GyroIndex); }
            set { setEnabled_Internal(m_GyroIndex, value); }
        }

        /// <summary>The time between readings, in seconds.</summary>
        public float updateInterval
        {
            get { return getUpdateInterval_Internal(m_GyroIndex); }
            set { setUpdateInterval_Internal(m_GyroIndex, value); }
        }
    }
}
