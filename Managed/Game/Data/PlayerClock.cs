using System;

// The player state's "now" and "today" (local time); tests replace its source.
public static class PlayerClock
{
    public static Func<DateTime> Source;

    public static DateTime Now
    {
        get { return Source != null ? Source() : DateTime.Now; }
    }

    public static DateTime Today
    {
        get { return Now.Date; }
    }
}
