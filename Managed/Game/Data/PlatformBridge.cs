using VornaEngine;

// The platform bridge's base: overridable platform operations whose base versions do nothing.
public class PlatformBridge : MonoBehaviour
{
    public virtual void Initialize()
    {
    }
}
