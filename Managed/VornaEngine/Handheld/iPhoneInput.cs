using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class iPhoneInput
    {

        public static iPhoneTouch GetTouch(int index)
        {
            iPhoneTouch result;
            GetTouch(index, out result);
            return result;
        }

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

        public static iPhoneAccelerationEvent GetAccelerationEvent(int index)
        {
            iPhoneAccelerationEvent result;
            GetAccelerationEvent(index, out result);
            return result;
        }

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

        public static Vector3 acceleration
        {
            get { Vector3 result; get_acceleration(out result); return result; }
        }

        public static LocationInfo lastLocation
        {
            get { LocationInfo result; get_lastLocation(out result); return result; }
        }
    }
}
