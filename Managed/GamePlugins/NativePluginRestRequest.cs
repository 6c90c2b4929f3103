// The native service's REST request; its constructor only runs the kit's.
public class NativePluginRestRequest : P31RestKit.RestRequestComponent
{
    public NativePluginRestRequest()
        : base()
    {
    }
}
