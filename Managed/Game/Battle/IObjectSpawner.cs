using VornaEngine;

// A spawner that counts the live objects it created.
public interface IObjectSpawner
{
    void Register(Component tracker, bool live);
    void Unregister(Component tracker, bool live);
}
