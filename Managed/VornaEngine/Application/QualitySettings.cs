using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The project's quality levels and the values of the current one.</summary>
    public sealed partial class QualitySettings : Object
    {

        /// <summary>Switches to the quality level of the given index, applying its expensive changes.</summary>
        /// <param name="index">the level, from 0 to the last level</param>
        public static void SetQualityLevel(int index)
        {
            SetQualityLevel(index, true);
        }

        /// <summary>Switches to the next higher quality level.</summary>
        public static void IncreaseLevel()
        {
            IncreaseLevel(false);
        }

        /// <summary>Switches to the next lower quality level.</summary>
        public static void DecreaseLevel()
        {
            DecreaseLevel(false);
        }
    }
}
