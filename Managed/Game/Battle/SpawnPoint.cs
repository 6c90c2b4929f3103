using VornaEngine;

// A place the wave spawner spawns at; its load of recent spawns halves every 0.1 s.
public class SpawnPoint : MonoBehaviour
{
    public float lastTime;
    public float load;

    public float GetLoad()
    {
        float t = Time.time;
        if (lastTime < t)
        {
            load *= Mathf.Exp((lastTime - t) * 10 * 0.6931472f);
            lastTime = t;
        }
        return load;
    }

    public void SetLoad(float v)
    {
        load = v;
        lastTime = Time.time;
    }

    // Within the unit square around the marker, scaled by its transform.
    public Vector3 GetRandomPoint()
    {
        float r1 = Random.value, r2 = Random.value;
        return transform.TransformPoint(new Vector3(r1 - 0.5f, 0.05f, r2 - 0.5f));
    }
}
