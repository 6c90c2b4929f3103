using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed class iPhoneInput
    {
        public static extern int touchCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static iPhoneTouch GetTouch(int index)
        {
            iPhoneTouch result;
            GetTouch(index, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void GetTouch(int index, out iPhoneTouch result);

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

        public static extern int accelerationEventCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static iPhoneAccelerationEvent GetAccelerationEvent(int index)
        {
            iPhoneAccelerationEvent result;
            GetAccelerationEvent(index, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void GetAccelerationEvent(int index, out iPhoneAccelerationEvent result);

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

        public static extern bool multiTouchEnabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static Vector3 acceleration
        {
            get { Vector3 result; get_acceleration(out result); return result; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void get_acceleration(out Vector3 result);

        public static extern iPhoneOrientation orientation
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static LocationInfo lastLocation
        {
            get { LocationInfo result; get_lastLocation(out result); return result; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void get_lastLocation(out LocationInfo result);
    }
}
