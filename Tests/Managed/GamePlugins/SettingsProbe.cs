using System;
using System.Reflection;

// Loads the plugin assembly given on the command line in a fresh process and prints what its
// settings file made of HashUtil's DES values, one "name=value" line each.
public static class SettingsProbe
{
    public static int Main(string[] args)
    {
        Assembly plugin = Assembly.LoadFrom(args[0]);
        Type hashUtil = plugin.GetType("HashUtil", true);
        Console.WriteLine("Location=" + plugin.Location);
        Console.WriteLine("DesKey=" + Read(() => (string)hashUtil.GetProperty("DesKey").GetValue(null, null)));
        Console.WriteLine("DesIv=" + Read(() => BitConverter.ToString((byte[])hashUtil.GetProperty("DesIv").GetValue(null, null))));
        Console.WriteLine("Md5=" + Read(() => (string)hashUtil.GetMethod("ComputeHexDigest").Invoke(null, new object[] { "abc" })));
        return 0;
    }

    static string Read(Func<string> read)
    {
        try
        {
            return read();
        }
        catch (TargetInvocationException e)
        {
            Exception inner = e.InnerException;
            while (inner.InnerException != null)
                inner = inner.InnerException;
            return "error: " + inner.Message;
        }
    }
}
