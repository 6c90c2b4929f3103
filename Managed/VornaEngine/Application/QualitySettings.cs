using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The project's quality levels and the values of the current one.
    public sealed partial class QualitySettings : Object
    {

        public static void SetQualityLevel(int index)
        {
            SetQualityLevel(index, true);
        }

        public static void IncreaseLevel()
        {
            IncreaseLevel(false);
        }

        public static void DecreaseLevel()
        {
            DecreaseLevel(false);
        }
    }
}
