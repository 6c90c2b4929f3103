using VornaEngine;

// Starts the object's particle emitter after a delay, runs it for a while, then fades its rates out.
public class ParticleEmissionFade : MonoBehaviour
{
    public float delay;
    public float duration;
    public float fade = 1.0f;
    public float baseMinEmission;
    public float baseMaxEmission;

    public void Start()
    {
        ParticleEmitter e = particleEmitter;
        if (e == null)
            return;
        baseMinEmission = e.minEmission;
        baseMaxEmission = e.maxEmission;
        e.emit = false;
    }

    public void Update()
    {
        ParticleEmitter e = particleEmitter;
        if (e == null)
            return;
        if (delay + duration > 0)
            delay -= Time.deltaTime;
        if (delay <= 0 && !e.emit)
            e.emit = true;
        if (delay + duration <= 0)
        {
            e.minEmission = baseMinEmission * fade;
            e.maxEmission = baseMaxEmission * fade;
            fade -= Time.deltaTime;
            if (fade < 0)
                fade = 0;
        }
    }
}
