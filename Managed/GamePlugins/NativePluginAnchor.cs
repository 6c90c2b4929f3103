using VornaEngine;

// A component of the native service's block with no behaviour of its own.
public class NativePluginAnchor : MonoBehaviour
{
    public NativePluginAnchor()
    {
    }
}
