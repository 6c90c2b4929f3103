using VornaEngine;

// The wake-up of the one-per-scene components: a later instance destroys its own game object.
public static class SceneSingleton
{
    // False when another live instance exists; the caller then does nothing else.
    public static bool Claim<T>(ref T live, T self) where T : Component
    {
        if (live != null && live != self)
        {
            Object.Destroy(self.gameObject);
            return false;
        }
        live = self;
        return true;
    }

    // On destroy: the slot empties only when it holds this instance.
    public static void Release<T>(ref T live, T self) where T : Component
    {
        if (live == self)
            live = null;
    }
}
