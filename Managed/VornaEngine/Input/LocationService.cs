using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class LocationService
    {
        public LocationInfo lastData
        {
            get { LocationInfo result; get_lastData(out result); return result; }
        }

        public void Start(float desiredAccuracyInMeters)
        {
            Start(desiredAccuracyInMeters, 10.0f);
        }

        public void Start()
        {
            Start(10.0f, 10.0f);
        }
    }
}
