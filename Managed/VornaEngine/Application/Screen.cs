using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The display: its size, resolution requests, orientations, sleep timeout and cursor.</summary>
    public sealed partial class Screen
    {

        /// <summary>The current resolution of the screen.</summary>
        public static Resolution currentResolution
        {
            get { Resolution result; get_currentResolution(out result); return result; }
        }

        /// <summary>Switches the resolution, at the end of the frame.</summary>
        /// <param name="width">the width in pixels</param>
        /// <param name="height">the height in pixels</param>
        /// <param name="fullscreen">whether the player fills the screen</param>
        public static void SetResolution(int width, int height, bool fullscreen)
        {
            SetResolution(width, height, fullscreen, 0);
        }

        /// <summary>The resolutions the screen offers.</summary>
        public static Resolution[] availableResolutions
        {
            get { return resolutions; }
        }
    }
}
