using System.Runtime.CompilerServices;

// Classes named as in the engine API, declaring some of its internal calls; this assembly does
// not see the engine API, so the names do not clash.
namespace VornaEngine
{
    public static class Time
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern float get_time();
    }

    public class Camera
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public extern float get_fieldOfView();
    }
}

namespace VornaEngine.SocialPlatforms.GameCenter
{
    public class GcLeaderboard
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public extern bool Loading();
    }
}

namespace VornaEngineInternal
{
    public static class Reproduction
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void CaptureScreenshot();
    }
}
