// A record of the native service's block; it holds nothing here.
public class NativePluginReply
{
    public NativePluginReply()
    {
    }
}
