using System.Runtime.CompilerServices;

namespace VornaEngine
{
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
}
