using VornaEngine;

// A spawner that counts its live objects.
public class CountingSpawner : MonoBehaviour, IObjectSpawner
{
    public int Live;
    public int Calls;

    public void Register(Component tracker, bool live)
    {
        Calls++;
        if (live)
            Live++;
    }

    public void Unregister(Component tracker, bool live)
    {
        Calls++;
        if (live)
            Live--;
    }
}
