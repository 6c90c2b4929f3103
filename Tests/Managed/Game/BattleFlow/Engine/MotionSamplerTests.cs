using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class MotionSamplerTests
{
    static void Near(float expected, float actual, string label)
    {
        Assert.IsTrue(Mathf.Abs(expected - actual) < 1e-3f * Mathf.Max(1, Mathf.Abs(expected)), label + ": " + expected + " != " + actual);
    }

    [Test]
    public IEnumerator RatesComeFromTheNewestPairAndTheOldestOfFourSamples()
    {
        MotionSampler m = new GameObject("Mover").AddComponent<MotionSampler>();
        m.enabled = false;
        List<float> times = new List<float>();
        List<Vector3> places = new List<Vector3>();
        m.transform.localPosition = new Vector3(3, 0, 0);
        m.Update();
        m.transform.localPosition = new Vector3(9, 0, 0);
        m.Update();
        Assert.AreEqual(0f, m.Speed, "one sample per game time; one sample leaves the rates alone");
        times.Add(Time.time);
        places.Add(new Vector3(3, 0, 0));
        for (int i = 1; i <= 5; i++)
        {
            yield return null;
            Vector3 p = new Vector3(3 + i * i, 0, 2 * i);
            m.transform.localPosition = p;
            m.transform.localRotation = Quaternion.Euler(0, 10 * i, 0);
            m.Update();
            times.Add(Time.time);
            places.Add(p);
        }
        int n = times.Count - 1;
        Assert.IsTrue(times[n] > times[n - 1], "frames advance the game time");
        Vector3 v = (places[n] - places[n - 1]) / (times[n] - times[n - 1]);
        Near(v.x, m.Velocity.x, "velocity x");
        Near(v.z, m.Velocity.z, "velocity z");
        Near(v.magnitude, m.Speed, "speed");
        Vector3 average = (places[n] - places[n - 3]) / (times[n] - times[n - 3]);
        Near(average.x, m.AverageVelocity.x, "the oldest of four samples");
        Near(average.magnitude, m.AverageSpeed, "average speed");
        Near(10 / (times[n] - times[n - 1]), m.TurnRate, "turn rate");
        Near(30 / (times[n] - times[n - 3]), m.AverageTurnRate, "average turn rate");
        VornaEngine.Object.DestroyImmediate(m.gameObject);
    }
}
