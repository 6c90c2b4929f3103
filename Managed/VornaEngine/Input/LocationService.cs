using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The device's location service.</summary>
    public sealed partial class LocationService
    {
        /// <summary>The latest location found.</summary>
        public LocationInfo lastData
        {
            get { LocationInfo result; get_lastData(out result); return result; }
        }

        /// <summary>Starts the service.</summary>
        /// <param name="desiredAccuracyInMeters">the accuracy wanted, in metres</param>
        public void Start(float desiredAccuracyInMeters)
        {
            Start(desiredAccuracyInMeters, 10.0f);
        }

        /// <summary>Starts the service at an accuracy of 10 metres.</summary>
        public void Start()
        {
            Start(10.0f, 10.0f);
        }
    }
}
