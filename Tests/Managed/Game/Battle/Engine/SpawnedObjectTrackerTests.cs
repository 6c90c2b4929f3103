using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class SpawnedObjectTrackerTests
{
    [Test]
    public IEnumerator ADetachedObjectGoesTenSecondsLater()
    {
        CountingSpawner spawner = new GameObject("Spawner").AddComponent<CountingSpawner>();
        GameObject spawned = new GameObject("Spawned");
        spawned.AddComponent<SpawnedObjectTracker>().Attach(spawner);
        int rate = Time.captureFramerate;
        Time.captureFramerate = 4;
        yield return null;
        try
        {
            float detached = Time.time;
            spawned.GetComponent<SpawnedObjectTracker>().Detach();
            Assert.AreEqual(0, spawner.Live);
            float lastSeen = detached;
            for (int i = 0; i < 200 && spawned != null; i++)
            {
                lastSeen = Time.time;
                yield return null;
            }
            Assert.IsTrue(spawned == null, "gone");
            Assert.IsTrue(lastSeen - detached >= 9.5f, "still there at " + (lastSeen - detached) + " s");
            Assert.IsTrue(Time.time - detached <= 10.5f, "gone by " + (Time.time - detached) + " s");
        }
        finally
        {
            Time.captureFramerate = rate;
            VornaEngine.Object.DestroyImmediate(spawner.gameObject);
        }
    }
}
