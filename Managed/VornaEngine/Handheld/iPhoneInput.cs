using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Touches, acceleration and location under the platform's older names.</summary>
    public sealed partial class iPhoneInput
    {

        /// <summary>The touch of the given index.</summary>
        /// <param name="index">from 0 to touchCount - 1</param>
        public static iPhoneTouch GetTouch(int index)
        {
            iPhoneTouch result;
            GetTouch(index, out result);
            return result;
        }

        /// <summary>The touches of this frame.</summary>
        public static iPhoneTouch[] touches
        {
            get
            {
                int count = touchCount;
                iPhoneTouch[] result = new iPhoneTouch[count];
                for (int i = 0; i < count; ++i)
                    result[i] = GetTouch(i);
                return result;
            }
        }

        /// <summary>The acceleration reading of the given index.</summary>
        /// <param name="index">from 0 to accelerationEventCount - 1</param>
        public static iPhoneAccelerationEvent GetAccelerationEvent(int index)
        {
            iPhoneAccelerationEvent result;
            GetAccelerationEvent(index, out result);
            return result;
        }

        /// <summary>The acceleration readings of this frame.</summary>
        public static iPhoneAccelerationEvent[] accelerationEvents
        {
            get
            {
                int count = accelerationEventCount;
                iPhoneAccelerationEvent[] result = new iPhoneAccelerationEvent[count];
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

        /// <summary>The latest location the location service found.</summary>
        public static LocationInfo lastLocation
        {
            get { LocationInfo result; get_lastLocation(out result); return result; }
        }
    }
}
