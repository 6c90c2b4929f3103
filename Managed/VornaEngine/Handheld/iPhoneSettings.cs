using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class iPhoneSettings
    {

        public static void StartLocationServiceUpdates(float desiredAccuracyInMeters)
        {
            StartLocationServiceUpdates(desiredAccuracyInMeters, 10.0f);
        }

        public static void StartLocationServiceUpdates()
        {
            StartLocationServiceUpdates(10.0f, 10.0f);
        }
    }
}
