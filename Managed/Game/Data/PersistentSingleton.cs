using VornaEngine;

// The persistent singletons' wake-up and destruction: the first instance is kept across level
// loads, a later one destroys its own game object.
public static class PersistentSingleton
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
        Object.DontDestroyOnLoad(self.gameObject);
        return true;
    }

    public static void Release<T>(ref T live, T self) where T : Component
    {
        if (live == self)
            live = null;
    }
}
