using VornaEngine;

// One white particle of size 2 at the origin, set again every frame on a paused system.
public class SystemSquare : MonoBehaviour
{
    void Update()
    {
        ParticleSystem system = GetComponent<ParticleSystem>();
        system.Pause(false);
        ParticleSystem.Particle[] records = new ParticleSystem.Particle[1];
        records[0].position = Vector3.zero;
        records[0].size = 2;
        records[0].color = new Color32(255, 255, 255, 255);
        records[0].lifetime = 5;
        records[0].startLifetime = 5;
        system.SetParticles(records, 1);
    }
}

// The same particle through the legacy emitter.
public class LegacySquare : MonoBehaviour
{
    void Update()
    {
        ParticleEmitter emitter = (ParticleEmitter)GetComponent("EllipsoidParticleEmitter");
        Particle[] records = new Particle[1];
        records[0].position = Vector3.zero;
        records[0].size = 2;
        records[0].color = Color.white;
        records[0].energy = 5;
        records[0].startEnergy = 5;
        emitter.particles = records;
    }
}

// One second of the seeded system, then it stays paused.
public class SeededSimulate : MonoBehaviour
{
    void Start()
    {
        GetComponent<ParticleSystem>().Simulate(1);
    }
}
