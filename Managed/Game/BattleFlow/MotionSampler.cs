using System.Collections.Generic;
using VornaEngine;

// Measures how fast its object moves and turns from the last few samples of its local pose.
public class MotionSampler : MonoBehaviour
{
    const int Capacity = 4;

    readonly List<MotionSample> samples = new List<MotionSample>();
    Vector3 velocity, averageVelocity;
    float speed, averageSpeed, turnRate, averageTurnRate;
    float lastSampleTime = float.NaN;

    public Vector3 Velocity { get { return velocity; } }
    public Vector3 AverageVelocity { get { return averageVelocity; } }
    public float Speed { get { return speed; } }
    public float AverageSpeed { get { return averageSpeed; } }
    public float TurnRate { get { return turnRate; } }
    public float AverageTurnRate { get { return averageTurnRate; } }

    public void Update()
    {
        float now = Time.time;
        if (now == lastSampleTime)
            return;
        lastSampleTime = now;
        AddSample(now);
        Recompute();
    }

    void AddSample(float now)
    {
        if (samples.Count >= Capacity)
            samples.RemoveAt(0);
        MotionSample s = new MotionSample();
        s.time = now;
        s.position = transform.localPosition;
        s.rotation = transform.localRotation;
        samples.Add(s);
    }

    void Recompute()
    {
        if (samples.Count < 2)
            return;
        MotionSample b = samples[samples.Count - 1];
        MotionSample a = samples[samples.Count - 2];
        MotionSample o = samples[0];
        Rates(a, b, out velocity, out speed, out turnRate);
        Rates(o, b, out averageVelocity, out averageSpeed, out averageTurnRate);
    }

    static void Rates(MotionSample from, MotionSample to, out Vector3 v, out float s, out float turn)
    {
        float dt = to.time - from.time;
        v = (to.position - from.position) / dt;
        s = v.magnitude;
        turn = Quaternion.Angle(to.rotation, from.rotation) / dt;
    }
}
