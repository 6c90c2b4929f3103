using VornaEngine;

// A special object placed by the wave spawner takes the entry's payload.
public interface ISpawnPayload
{
    void SetPayload(Object payload);
}
