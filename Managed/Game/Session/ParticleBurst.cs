using System.Collections.Generic;
using VornaEngine;

// A one-shot burst: its emitters run for duration seconds after Play, and the object goes once no
// particle is left.
public class ParticleBurst : MonoBehaviour
{
    public ParticleEmitter[] emitters;
    public GameObject[] children;
    public float duration = 0.2f;
    public float startTime;

    public void Start()
    {
        List<GameObject> direct = new List<GameObject>();
        foreach (Transform child in transform)
            direct.Add(child.gameObject);
        children = direct.ToArray();
        // Children that only show on Play count too.
        Component[] found = GetComponentsInChildren(typeof(ParticleEmitter), true);
        emitters = new ParticleEmitter[found.Length];
        for (int i = 0; i < found.Length; i++)
        {
            emitters[i] = (ParticleEmitter)found[i];
            emitters[i].emit = false;
        }
    }

    public void Play()
    {
        startTime = Time.time;
        if (children != null)
            foreach (GameObject child in children)
                if (child != null)
                    child.active = true;
        AudioSource source = GetComponent<AudioSource>();
        if (source != null)
            source.Play();
        SetEmitting(true);
    }

    public void Stop()
    {
        SetEmitting(false);
    }

    public void Update()
    {
        if (Time.time <= startTime + duration)
            return;
        SetEmitting(false);
        int alive = 0;
        if (emitters != null)
            foreach (ParticleEmitter e in emitters)
                if (e != null)
                    alive += e.particleCount;
        if (alive <= 0)
            Destroy(gameObject);
    }

    void SetEmitting(bool on)
    {
        if (emitters == null)
            return;
        foreach (ParticleEmitter e in emitters)
            if (e != null)
                e.emit = on;
    }
}
