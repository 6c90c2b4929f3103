using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Device settings and services under the platform's older names.</summary>
    public sealed partial class iPhoneSettings
    {

        /// <summary>Starts the location service.</summary>
        /// <param name="desiredAccuracyInMeters">the accuracy wanted, in metres</param>
        public static void StartLocationServiceUpdates(float desiredAccuracyInMeters)
        {
            StartLocationServiceUpdates(desiredAccuracyInMeters, 10.0f);
        }

        /// <summary>Starts the location service at an accuracy of 10 metres.</summary>
        public static void StartLocationServiceUpdates()
        {
            StartLocationServiceUpdates(10.0f, 10.0f);
        }
    }
}
