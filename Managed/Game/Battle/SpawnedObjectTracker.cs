using VornaEngine;

// Ties a spawned object to its spawner, so that the spawner's live count falls when it goes away.
public class SpawnedObjectTracker : MonoBehaviour
{
    public const float DestroyDelay = 10.0f;

    public IObjectSpawner spawner;

    public void Attach(IObjectSpawner owner)
    {
        spawner = owner;
        if (IsPresent(spawner))
            spawner.Register(this, true);
    }

    public void Detach()
    {
        if (!IsPresent(spawner))
            return;
        spawner.Unregister(this, true);
        spawner = null;
        Destroy(gameObject, DestroyDelay);
    }

    void OnDisable()
    {
        Detach();
    }

    void OnDestroy()
    {
        Detach();
    }

    static bool IsPresent(IObjectSpawner s)
    {
        return DataTableBase.IsPresent(s);
    }
}
