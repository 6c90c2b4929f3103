using System;

// The script side of the native service. The service is not part of this system, so no
// operation has an effect; the answers are those of a service that is not there.
public class NativePluginBinding
{
    public static void Start()
    {
    }

    public static void Stop()
    {
    }

    public static void Resume()
    {
    }

    public static void Suspend()
    {
    }

    public static void ShowOffers(string placement, bool animated)
    {
    }

    public static void LogEvent(DateTime started, DateTime ended, int count)
    {
    }

    public static bool IsAvailable()
    {
        return false;
    }

    public static bool IsSupported()
    {
        return true;
    }

    public static long GetPlayerValue()
    {
        return 0L;
    }

    public static string GetPlayerName()
    {
        return "";
    }

    public static string GetServiceVersion()
    {
        return "";
    }

    public void Open()
    {
    }

    public void Close()
    {
    }

    public void Refresh()
    {
    }

    public void Reset()
    {
    }

    public void Flush()
    {
    }
}
