// The native service's REST client; its constructor only runs the kit's.
public class NativePluginRestClient : P31RestKit.RestComponent
{
    public NativePluginRestClient()
        : base()
    {
    }
}
