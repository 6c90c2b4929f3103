using System.Collections.Generic;
using VornaEngine;

// A fading ribbon behind a moving object: two local points sampled every frame, drawn as a strip of
// the samples of the last lifetime seconds.
public class RibbonTrail : MonoBehaviour
{
    Queue<RibbonSample> samples;
    List<RibbonSample> pool;
    public Vector3 pointA;
    public Color colourAStart;
    public Color colourAEnd;
    public Vector3 pointB;
    public Color colourBStart;
    public Color colourBEnd;
    public float lifetime;
    public int maxSamples;
    public bool emitting;

    public int SampleCount { get { return samples != null ? samples.Count : 0; } }

    public void Start()
    {
        maxSamples = Mathf.Max(maxSamples, 2);
        samples = new Queue<RibbonSample>(maxSamples);
        pool = new List<RibbonSample>(maxSamples);
        BuildMesh();
    }

    public void Update()
    {
        if (samples == null)
            return;
        if (emitting && Time.deltaTime != 0)
            AddSample();
        RemoveExpired();
    }

    public void LateUpdate()
    {
        BuildMesh();
    }

    public void OnDisable()
    {
        MeshFilter filter = GetComponent<MeshFilter>();
        if (filter != null && filter.sharedMesh != null)
            filter.sharedMesh.Clear(false);
        if (samples == null)
            return;
        foreach (RibbonSample s in samples)
            pool.Add(s);
        samples.Clear();
    }

    public void AddSample()
    {
        RibbonSample s;
        if (samples.Count < maxSamples)
        {
            if (pool.Count > 0)
            {
                s = pool[pool.Count - 1];
                pool.RemoveAt(pool.Count - 1);
            }
            else
            {
                s = new RibbonSample();
            }
        }
        else
        {
            s = samples.Dequeue();
        }
        s.edgeA = transform.TransformPoint(pointA);
        s.edgeB = transform.TransformPoint(pointB);
        s.time = Time.time;
        samples.Enqueue(s);
    }

    public void RemoveExpired()
    {
        float now = Time.time;
        while (samples.Count > 0 && now - lifetime > samples.Peek().time)
        {
            RibbonSample old = samples.Dequeue();
            if (pool.Count < maxSamples)
                pool.Add(old);
        }
    }

    public void BuildMesh()
    {
        MeshFilter filter = GetComponent<MeshFilter>();
        if (filter == null)
            return;
        Mesh mesh = filter.sharedMesh;
        if (mesh == null)
        {
            mesh = new Mesh();
            filter.sharedMesh = mesh;
        }
        mesh.Clear(false);
        lifetime = Mathf.Max(lifetime, 0.01f);
        int n = samples != null ? samples.Count : 0;
        if (n < 2)
        {
            mesh.bounds = new Bounds(Vector3.zero, Vector3.zero);
            return;
        }
        float now = Time.time;
        Vector3[] vertices = new Vector3[2 * n];
        Vector2[] uv = new Vector2[2 * n];
        Color[] colours = new Color[2 * n];
        int[] triangles = new int[6 * (n - 1)];
        int i = 0;
        foreach (RibbonSample s in samples)
        {
            float a = (now - s.time) / lifetime;
            vertices[2 * i] = transform.InverseTransformPoint(s.edgeA);
            vertices[2 * i + 1] = transform.InverseTransformPoint(s.edgeB);
            uv[2 * i] = new Vector2(a, 1);
            uv[2 * i + 1] = new Vector2(a, 0);
            colours[2 * i] = Color.Lerp(colourAStart, colourAEnd, a);
            colours[2 * i + 1] = Color.Lerp(colourBStart, colourBEnd, a);
            i++;
        }
        for (int k = 1; k < n; k++)
        {
            int v = 2 * (k - 1), t = 6 * (k - 1);
            triangles[t] = v;
            triangles[t + 1] = v + 1;
            triangles[t + 2] = v + 2;
            triangles[t + 3] = v + 2;
            triangles[t + 4] = v + 1;
            triangles[t + 5] = v + 3;
        }
        mesh.vertices = vertices;
        mesh.uv = uv;
        mesh.colors = colours;
        mesh.triangles = triangles;
        mesh.RecalculateBounds();
    }
}
