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
