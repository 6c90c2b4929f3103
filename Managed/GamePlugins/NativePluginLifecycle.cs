using VornaEngine;

// A component of the native service's block with no behaviour of its own.
public class NativePluginLifecycle : MonoBehaviour
{
    public NativePluginLifecycle()
    {
    }

    public void Begin()
    {
    }

    public void End()
    {
    }

    public void Pause()
    {
    }
}
