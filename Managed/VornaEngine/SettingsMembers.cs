using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class QualitySettings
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

    public sealed partial class LightmapSettings
    {
        public static extern LightProbes lightProbes
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }

    public sealed partial class Screen
    {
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
