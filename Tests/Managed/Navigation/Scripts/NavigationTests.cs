using System;
using System.Collections;
using System.Reflection;
using VornaEngine;
using VornaTest;

// The level holds a 40 x 4 strip of 1 m cells and an agent "Walker" at (0.5, 0, 2); frames are
// captured at 30 per second.
[TestFixture]
public class NavigationTests
{
    const string NotPlaced = "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.";

    static NavMeshAgent NewAgent(Vector3 position, bool enabled)
    {
        GameObject gameObject = new GameObject("Probe Agent");
        gameObject.transform.position = position;
        NavMeshAgent agent = gameObject.AddComponent<NavMeshAgent>();
        agent.enabled = enabled;
        return agent;
    }

    static float Yaw(Transform transform)
    {
        return transform.rotation.eulerAngles.y;
    }

    [Test]
    public IEnumerator AWalkerCrossesTheStripFacingPlusX()
    {
        Time.captureFramerate = 30;
        NavMeshAgent agent = GameObject.Find("Walker").GetComponent<NavMeshAgent>();
        Assert.IsNotNull(agent);
        Transform transform = agent.transform;
        Vector3 target = new Vector3(20.5f, 0, 2);
        Assert.IsTrue(agent.SetDestination(target), "SetDestination");
        float started = Time.time;
        Vector3 previous = transform.position;
        float arrived = -1;
        for (int frame = 0; frame < 400 && arrived < 0; frame++)
        {
            yield return null;
            float dt = Time.deltaTime;
            Vector3 now = transform.position;
            Assert.IsTrue((now - previous).magnitude <= 3.5f * dt + 1e-4f, "step " + (now - previous).magnitude + " at frame " + frame);
            previous = now;
            float elapsed = Time.time - started;
            if (elapsed >= 1.5f)
                Assert.IsTrue(Math.Abs(Yaw(transform) - 90) <= 1, "yaw " + Yaw(transform) + " at " + elapsed);
            if ((now - target).magnitude < 0.1f)
                arrived = elapsed;
        }
        Assert.IsTrue(arrived >= 5.9f && arrived <= 7.5f, "arrived after " + arrived + " s");

        // Paused time moves nothing.
        Assert.IsTrue(agent.SetDestination(new Vector3(30.5f, 0, 2)));
        Time.timeScale = 0;
        Vector3 paused = transform.position;
        for (int frame = 0; frame < 10; frame++)
        {
            yield return null;
            Assert.AreEqual(paused, transform.position, "paused frame " + frame);
        }
        Time.timeScale = 1;
        agent.ResetPath();
    }

    [Test]
    public void AnAgentNotPlacedLogsAndFallsBack()
    {
        NavMeshAgent agent = NewAgent(new Vector3(3.5f, 0, 2), false);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.IsFalse(agent.SetDestination(new Vector3(5, 0, 2)));
            Assert.AreEqual(new[] { NotPlaced }, errors.Messages.ToArray());
            errors.Messages.Clear();
            Assert.AreEqual(float.PositiveInfinity, agent.remainingDistance);
            Assert.AreEqual(new[] { "\"GetRemainingDistance\" can only be called on an active agent that has been placed on a NavMesh." },
                            errors.Messages.ToArray());
            Assert.AreEqual(NavMeshPathStatus.PathInvalid, agent.pathStatus);
            Assert.IsFalse(agent.hasPath);
        }
        MethodInfo copy = typeof(NavMeshAgent).GetMethod("CopyPathTo", BindingFlags.NonPublic | BindingFlags.Instance);
        TargetInvocationException thrown = Assert.Throws<TargetInvocationException>(() => copy.Invoke(agent, new object[] { null }));
        Assert.IsTrue(thrown.InnerException is NullReferenceException, "inner " + thrown.InnerException);
        Assert.AreEqual("(null)", thrown.InnerException.Message);
        OffMeshLinkData data = agent.currentOffMeshLinkData;
        Assert.IsFalse(data.valid);
        Assert.IsNull(data.offMeshLink);
        VornaEngine.Object.DestroyImmediate(agent.gameObject);
        Assert.Throws<NullReferenceException>(() => { float speed = agent.speed; });
    }

    [Test]
    public void PlacementFarAboveTheStripFails()
    {
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            NavMeshAgent agent = NewAgent(new Vector3(3.5f, 20, 2), true);
            Assert.AreEqual(new[] { "Failed to create agent because it is not close enough to the NavMesh" }, errors.Messages.ToArray());
            VornaEngine.Object.DestroyImmediate(agent.gameObject);
        }
    }

    [Test]
    public void ParametersAreClamped()
    {
        NavMeshAgent agent = NewAgent(new Vector3(5.5f, 0, 1), true);
        agent.speed = -5;
        Assert.AreEqual(0f, agent.speed);
        agent.speed = 2e15f;
        Assert.AreEqual(1e15f, agent.speed);
        agent.radius = 0;
        Assert.AreEqual(0.00001f, agent.radius);
        agent.stoppingDistance = -1;
        Assert.AreEqual(-1f, agent.stoppingDistance);
        agent.Stop();
        Assert.IsTrue(agent.updatePosition, "Stop() keeps the updates");
        agent.Stop(true);
        Assert.IsFalse(agent.updatePosition);
        agent.Resume();
        Assert.IsTrue(agent.updatePosition);
        VornaEngine.Object.DestroyImmediate(agent.gameObject);
    }

    [Test]
    public void AnOffMeshDestinationBecomesTheNearestPoint()
    {
        NavMeshAgent agent = NewAgent(new Vector3(1.5f, 0, 1), true);
        Assert.IsTrue(agent.SetDestination(new Vector3(12.5f, 0, 6)));
        Vector3 destination = agent.destination;
        Assert.IsTrue((destination - new Vector3(12.5f, 0, 4)).magnitude < 1e-3f, "destination " + destination);
        Assert.IsTrue(agent.SetDestination(new Vector3(12.2f, 0, 3.8f)));
        Assert.IsTrue((agent.destination - new Vector3(12.2f, 0, 3.8f)).magnitude < 1e-3f);
        VornaEngine.Object.DestroyImmediate(agent.gameObject);
    }

    [Test]
    public IEnumerator ASecondTargetOnTheSamePolygonRedirectsTheMove()
    {
        Time.captureFramerate = 30;
        NavMeshAgent agent = NewAgent(new Vector3(8.5f, 0, 0.5f), true);
        Assert.IsTrue(agent.SetDestination(new Vector3(8.9f, 0, 0.9f)));
        yield return null;
        Vector3 second = new Vector3(8.1f, 0, 0.9f);
        Assert.IsTrue(agent.SetDestination(second));
        for (int frame = 0; frame < 60; frame++)
            yield return null;
        Assert.IsTrue((agent.transform.position - second).magnitude < 0.1f, "at " + agent.transform.position);
        VornaEngine.Object.DestroyImmediate(agent.gameObject);
    }

    // Overlapping agents are pushed apart until their crowd radii touch.
    static IEnumerator SeparationOf(Vector3 scale, float[] distance)
    {
        NavMeshAgent first = NewAgent(new Vector3(5.0f, 0, 2), false);
        NavMeshAgent second = NewAgent(new Vector3(5.4f, 0, 2), false);
        foreach (NavMeshAgent agent in new[] { first, second })
        {
            agent.transform.localScale = scale;
            agent.radius = 0.5f;
            agent.enabled = true;
        }
        for (int frame = 0; frame < 90; frame++)
            yield return null;
        Vector3 apart = second.transform.position - first.transform.position;
        distance[0] = new Vector3(apart.x, 0, apart.z).magnitude;
        VornaEngine.Object.DestroyImmediate(first.gameObject);
        VornaEngine.Object.DestroyImmediate(second.gameObject);
    }

    [Test]
    public IEnumerator TheCrowdRadiusGrowsWithTheLargerHorizontalScale()
    {
        Time.captureFramerate = 30;
        float[] distance = new float[1];
        IEnumerator plain = SeparationOf(Vector3.one, distance);
        while (plain.MoveNext())
            yield return plain.Current;
        Assert.IsTrue(distance[0] > 0.9f && distance[0] < 1.2f, "unscaled agents " + distance[0] + " apart");
        IEnumerator scaled = SeparationOf(new Vector3(2, 1, 3), distance);
        while (scaled.MoveNext())
            yield return scaled.Current;
        Assert.IsTrue(distance[0] > 2.7f && distance[0] < 3.2f, "scaled agents " + distance[0] + " apart");
    }

    [Test]
    public void LayersByNameAndCostChecks()
    {
        Assert.AreEqual(3, NavMesh.GetNavMeshLayerFromName(""));
        Assert.AreEqual(0, NavMesh.GetNavMeshLayerFromName("Default"));
        Assert.AreEqual(-1, NavMesh.GetNavMeshLayerFromName("x"));
        Assert.AreEqual(2f, NavMesh.GetLayerCost(2));
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            NavMesh.SetLayerCost(32, 1);
            Assert.AreEqual(0f, NavMesh.GetLayerCost(-1));
            Assert.AreEqual(new[] { "Index out of bounds", "Index out of bounds" }, errors.Messages.ToArray());
        }
    }

    [Test]
    public void PathsCornersAndQueries()
    {
        NavMeshPath fresh = new NavMeshPath();
        Assert.AreEqual(NavMeshPathStatus.PathInvalid, fresh.status);
        Assert.AreEqual(0, fresh.corners.Length);

        NavMeshPath path = new NavMeshPath();
        Assert.IsTrue(NavMesh.CalculatePath(new Vector3(0.2f, 0, 0.2f), new Vector3(0.8f, 0, 0.7f), -1, path));
        Assert.AreEqual(NavMeshPathStatus.PathComplete, path.status);
        Vector3[] corners = path.corners;
        Assert.AreEqual(2, corners.Length);
        Assert.IsTrue((corners[0] - new Vector3(0.2f, 0, 0.2f)).magnitude < 1e-4f);
        Assert.IsTrue((corners[1] - new Vector3(0.8f, 0, 0.7f)).magnitude < 1e-4f);
        Assert.IsTrue(ReferenceEquals(corners, path.corners), "read twice, one array");
        Assert.IsTrue(NavMesh.CalculatePath(new Vector3(0.5f, 0, 0.5f), new Vector3(30.5f, 0, 3.5f), -1, path));
        Assert.IsFalse(ReferenceEquals(corners, path.corners), "a new path, a new array");
        Assert.AreEqual(new Vector3(30.5f, 0, 3.5f), path.corners[path.corners.Length - 1]);
        Assert.Throws<NullReferenceException>(() => NavMesh.CalculatePath(Vector3.zero, Vector3.one, -1, null));

        NavMeshHit hit;
        Assert.IsTrue(NavMesh.SamplePosition(new Vector3(2.5f, 0.4f, 1.5f), out hit, 1, -1));
        Assert.IsTrue(hit.hit);
        Assert.IsTrue(Math.Abs(hit.distance - 0.4f) < 1e-4f);
        Assert.IsFalse(NavMesh.Raycast(new Vector3(0.5f, 0, 2), new Vector3(10.5f, 0, 2), out hit, -1));
        Assert.IsTrue(Math.Abs(hit.distance - 10) < 1e-4f);
        Assert.IsTrue(NavMesh.Raycast(new Vector3(0.5f, 0, 2), new Vector3(0.5f, 0, 9), out hit, -1));
        Assert.IsTrue(Math.Abs(hit.position.z - 4) < 1e-3f, "blocked at " + hit.position);
        Assert.IsTrue(NavMesh.FindClosestEdge(new Vector3(5.5f, 0, 3.7f), out hit, -1));
        Assert.IsTrue(Math.Abs(hit.distance - 0.3f) < 1e-4f);

        NavMeshHit stored = new NavMeshHit();
        stored.hit = true;
        Assert.IsTrue(stored.hit);
        stored.hit = false;
        Assert.IsFalse(stored.hit);
    }
}

// The level's settings name no NavMesh; a corrupt NavMesh asset sits beside them.
[TestFixture]
public class NavigationWithoutMeshTests
{
    [Test]
    public void QueriesWithoutAMesh()
    {
        if (GameObject.Find("Walker") != null)
            return;
        NavMeshHit hit;
        Assert.IsFalse(NavMesh.SamplePosition(new Vector3(1, 2, 3), out hit, 5, -1));
        Assert.AreEqual(float.PositiveInfinity, hit.position.x);
        Assert.AreEqual(float.PositiveInfinity, hit.distance);
        Assert.IsFalse(NavMesh.Raycast(new Vector3(0, 0, 0), new Vector3(3, 0, 4), out hit, -1));
        Assert.AreEqual(new Vector3(3, 0, 4), hit.position);
        Assert.AreEqual(5f, hit.distance);
        Assert.IsFalse(NavMesh.FindClosestEdge(new Vector3(1, 2, 3), out hit, -1));
        Assert.AreEqual(float.PositiveInfinity, hit.distance);
        NavMeshPath path = new NavMeshPath();
        Assert.IsFalse(NavMesh.CalculatePath(Vector3.zero, Vector3.one, -1, path));
        Assert.AreEqual(0, path.corners.Length);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            GameObject gameObject = new GameObject("Probe Agent");
            gameObject.AddComponent<NavMeshAgent>();
            Assert.AreEqual(new[] { "Failed to create agent because there is no valid NavMesh" }, errors.Messages.ToArray());
            VornaEngine.Object.DestroyImmediate(gameObject);
        }
    }
}

// The level's mesh is a serpentine of 20 x 1 m rows joined at alternate ends (rows 0 to 18), a
// gap, and three rows (z 21 to 24) under a flat terrain 0.5 m high.
[TestFixture]
public class NavigationSerpentineTests
{
    [Test]
    public void ALongPathGivesCornersAroundEveryTurn()
    {
        if (GameObject.Find("Walker") != null)
            return;
        Vector3 source = new Vector3(0.5f, 0, 0.5f), target = new Vector3(0.5f, 0, 18.5f);
        NavMeshPath path = new NavMeshPath();
        Assert.IsTrue(NavMesh.CalculatePath(source, target, -1, path));
        Assert.AreEqual(NavMeshPathStatus.PathComplete, path.status);
        Vector3[] corners = path.corners;
        // The ends and the two inner corners of each of the nine joints.
        Assert.AreEqual(20, corners.Length, "corners");
        Assert.IsTrue((corners[0] - source).magnitude < 1e-4f, "first " + corners[0]);
        Assert.IsTrue((corners[corners.Length - 1] - target).magnitude < 1e-4f, "last " + corners[corners.Length - 1]);
        // Row r's joint to row r + 1 is the cell at x 19 or x 0, so the path turns at its inner side.
        for (int joint = 0; joint < 9; joint++)
        {
            int row = 2 * joint + 1;
            float x = row % 4 == 1 ? 19 : 1;
            for (int side = 0; side < 2; side++)
            {
                Vector3 corner = corners[1 + 2 * joint + side];
                Assert.IsTrue((corner - new Vector3(x, 0, row + side)).magnitude < 1e-3f, "corner " + (1 + 2 * joint + side) + " at " + corner);
            }
        }
    }

    [Test]
    public IEnumerator AnAgentOverTheTerrainWalksOnItsHeight()
    {
        if (GameObject.Find("Walker") != null)
            yield break;
        Time.captureFramerate = 30;
        GameObject gameObject = new GameObject("Terrain Walker");
        gameObject.transform.position = new Vector3(2.5f, 0, 22.5f);
        NavMeshAgent agent = gameObject.AddComponent<NavMeshAgent>();
        agent.speed = 3.5f;
        agent.acceleration = 8;
        Assert.IsTrue(agent.SetDestination(new Vector3(12.5f, 0, 22.5f)));
        for (int frame = 0; frame < 45; frame++)
            yield return null;
        Vector3 position = gameObject.transform.position;
        Assert.IsTrue(position.x > 5, "moved to " + position);
        Assert.IsTrue(Math.Abs(position.y - 0.5f) < 0.01f, "height " + position.y);
        VornaEngine.Object.DestroyImmediate(gameObject);
    }
}
