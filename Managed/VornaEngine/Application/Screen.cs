using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The display: its size, resolution requests, orientations, sleep timeout and cursor.
    public sealed partial class Screen
    {

        public static Resolution currentResolution
        {
            get { Resolution result; get_currentResolution(out result); return result; }
        }

        public static void SetResolution(int width, int height, bool fullscreen)
        {
            SetResolution(width, height, fullscreen, 0);
        }

        public static Resolution[] availableResolutions
        {
            get { return resolutions; }
        }
    }
}
