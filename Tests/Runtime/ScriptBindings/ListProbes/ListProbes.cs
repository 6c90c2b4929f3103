using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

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

    public struct Vector2
    {
        public float x, y;
    }

    // The touch record with its time delta moved ahead of the positions.
    [StructLayout(LayoutKind.Sequential)]
    public struct Touch
    {
        public int m_FingerId;
        public float m_TimeDelta;
        public Vector2 m_Position;
        public Vector2 m_PositionDelta;
        public int m_TapCount;
        public int m_Phase;
    }

    // The GUI event with its key code ahead of its character.
    [StructLayout(LayoutKind.Sequential)]
    public sealed class Event
    {
        int m_Type;
        Vector2 m_MousePosition;
        Vector2 m_Delta;
        int m_Button;
        int m_Modifiers;
        float m_Pressure;
        int m_ClickCount;
        ushort m_KeyCode;
        ushort m_Character;
        System.IntPtr m_CommandName;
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
