using System;
using VornaEngine;

// The real-time clock of the game's time-outs; tests replace its source.
public static class GameClock
{
    static Func<float> s_Source;

    public static Func<float> Source
    {
        get { return s_Source; }
        set { s_Source = value; }
    }

    public static float RealTime
    {
        get { return s_Source != null ? s_Source() : Time.realtimeSinceStartup; }
    }
}
