using System;
using System.Collections.Generic;
using System.Threading;
using VornaEngine;
using VornaTest;

// Hit arrays built while another thread keeps collecting: run with the collector checking its
// remembered set at every collection, in a player run of its own.
[TestFixture]
public class RaycastAllCollectTests
{
    [Test]
    public void TenThousandHitArraysSurviveCollections()
    {
        if (Environment.GetEnvironmentVariable("VORNA_PHYSICS_GC_PROBE") != "1")
            return;
        List<GameObject> balls = new List<GameObject>();
        for (int i = 0; i < 20; i++)
        {
            GameObject ball = new GameObject("Collected" + i);
            ball.transform.position = new Vector3(0, 0, 6000 + 2 * i);
            ball.AddComponent(typeof(SphereCollider));
            balls.Add(ball);
        }
        int collections = 0;
        bool done = false;
        Thread collector = new Thread(() =>
        {
            while (!Volatile.Read(ref done))
            {
                GC.Collect();
                Interlocked.Increment(ref collections);
                Thread.Sleep(1);
            }
        });
        collector.Start();
        List<RaycastHit[]> kept = new List<RaycastHit[]>();
        Ray ray = new Ray(new Vector3(0, 0, 5990), Vector3.forward);
        try
        {
            for (int round = 0; round < 10000; round++)
            {
                RaycastHit[] hits = Physics.RaycastAll(ray, 100);
                Assert.AreEqual(20, hits.Length, "hits in round " + round);
                if (round % 100 == 0)
                    kept.Add(hits);
            }
        }
        finally
        {
            Volatile.Write(ref done, true);
            collector.Join();
        }
        GC.Collect();
        foreach (RaycastHit[] hits in kept)
            foreach (RaycastHit hit in hits)
                Assert.IsTrue(hit.collider != null && hit.collider.name.StartsWith("Collected"), "a kept hit lost its collider");
        Assert.IsTrue(collections > 0, "no collection ran");
        foreach (GameObject ball in balls)
            VornaEngine.Object.DestroyImmediate(ball);
    }
}
