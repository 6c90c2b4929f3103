using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// A square of four linked points around a wall (the near side through P1 is the shorter way) and a
// fifth point in a closed pocket without links.
[TestFixture]
public class PathwayNetworkTests
{
    const int WallLayer = 20;
    const int OneWayLayer = 21;

    PathwayNetwork network;
    PathwayPoint[] p;
    readonly List<GameObject> made = new List<GameObject>();

    void SetUp()
    {
        GameObject root = Make("Network", Vector3.zero);
        Vector3[] at = { new Vector3(0, 0, 0), new Vector3(4, 0, 5), new Vector3(0, 0, 10), new Vector3(-6, 0, 5), new Vector3(20, 0, 20) };
        p = new PathwayPoint[at.Length];
        for (int i = 0; i < at.Length; i++)
        {
            GameObject go = Make("P" + i, at[i]);
            go.transform.parent = root.transform;
            p[i] = go.AddComponent<PathwayPoint>();
        }
        Link(0, 1);
        Link(1, 2);
        Link(0, 3);
        Link(3, 2);
        foreach (PathwayPoint point in p)
        {
            if (point.links == null)
                point.links = new PathwayPoint[0];
            point.MeasureLinks();
        }
        network = root.AddComponent<PathwayNetwork>();
        network.wallLayers = 1 << WallLayer;
    }

    void Link(int a, int b)
    {
        p[a].links = Append(p[a].links, p[b]);
        p[b].links = Append(p[b].links, p[a]);
    }

    static PathwayPoint[] Append(PathwayPoint[] links, PathwayPoint q)
    {
        List<PathwayPoint> all = new List<PathwayPoint>(links ?? new PathwayPoint[0]);
        all.Add(q);
        return all.ToArray();
    }

    GameObject Make(string name, Vector3 position)
    {
        GameObject go = new GameObject(name);
        go.transform.position = position;
        made.Add(go);
        return go;
    }

    void TearDown()
    {
        for (int i = made.Count - 1; i >= 0; i--)
            if (made[i] != null)
                VornaEngine.Object.DestroyImmediate(made[i]);
        made.Clear();
    }

    static string Names(List<PathwayPoint> route)
    {
        string s = "";
        foreach (PathwayPoint q in route)
            s += (s.Length > 0 ? "," : "") + q.name;
        return s;
    }

    [Test]
    public void TheLastNetworkToWakeIsTheInstanceAndCollectsItsPoints()
    {
        SetUp();
        Assert.IsTrue(ReferenceEquals(network, PathwayNetwork.Instance));
        Assert.AreEqual(5, network.points.Length);
        TearDown();
        Assert.IsTrue(PathwayNetwork.Instance == null, "cleared on destroy");
    }

    [Test]
    public void ARouteRunsFromTheGoalBackToTheStartAlongTheShorterSide()
    {
        SetUp();
        List<PathwayPoint> route = new List<PathwayPoint>();
        Assert.IsTrue(network.FindRoute(route, new Vector3(0, 0, -1), new Vector3(0, 0, 11), p[0], p[2]));
        Assert.AreEqual("P2,P1,P0", Names(route));
        Assert.AreEqual(0, network.openList.Count, "open list emptied");
        Assert.AreEqual(0, network.closedList.Count, "closed list emptied");
        route.Clear();
        Assert.IsTrue(network.FindRoute(route, new Vector3(0, 0, 11), new Vector3(0, 0, -1), p[2], p[0]), "a second search over stale point states");
        Assert.AreEqual("P0,P1,P2", Names(route));
        TearDown();
    }

    [Test]
    public void AGoalInAClosedPocketGivesThePartialChainAndFalse()
    {
        SetUp();
        List<PathwayPoint> route = new List<PathwayPoint>();
        Assert.IsFalse(network.FindRoute(route, p[0].transform.position, p[4].transform.position, p[0], p[4]));
        Assert.AreEqual("P1,P0", Names(route), "toward the least g + 4h");
        network.maxIterations = 1;
        route.Clear();
        Assert.IsFalse(network.FindRoute(route, p[0].transform.position, p[2].transform.position, p[0], p[2]), "out of expansions");
        Assert.AreEqual("P0", Names(route));
        TearDown();
    }

    [Test]
    public void PlanPathAppendsPositionsStartSideFirstThenTheGoal()
    {
        SetUp();
        List<Vector3> route = new List<Vector3>();
        Vector3 to = new Vector3(0.5f, 0, 0.5f);
        Assert.IsTrue(network.PlanPath(route, new Vector3(0.1f, 0, 0), to, null, null), "both nearest one point");
        Assert.AreEqual(2, route.Count);
        Assert.AreEqual(p[0].transform.position, route[0]);
        Assert.AreEqual(to, route[1]);
        route.Clear();
        to = new Vector3(0, 0, 11);
        Assert.IsTrue(network.PlanPath(route, Vector3.zero, to, p[0], null));
        Assert.AreEqual(4, route.Count);
        Assert.AreEqual(p[0].transform.position, route[0]);
        Assert.AreEqual(p[1].transform.position, route[1]);
        Assert.AreEqual(p[2].transform.position, route[2]);
        Assert.AreEqual(to, route[3]);
        TearDown();
    }

    [Test]
    public void APositionOnABisectingPlaneKeepsTheCachedCell()
    {
        SetUp();
        PathwayPointCache cache = new PathwayPointCache();
        cache.point = p[1];
        Vector3 mid = (p[0].transform.position + p[1].transform.position) * 0.5f;
        Assert.IsTrue(ReferenceEquals(p[1], network.FindNearestPoint(mid, cache)), "on the plane: still the cached point");
        Assert.IsTrue(ReferenceEquals(p[0], network.FindNearestPoint(mid, null)), "a full scan takes the first on a tie");
        Vector3 beyond = mid - new Vector3(0.1f, 0, 0.1f);
        Assert.IsTrue(ReferenceEquals(p[0], network.FindNearestPoint(beyond, cache)), "beyond it the scan runs");
        Assert.IsTrue(ReferenceEquals(p[0], cache.point), "and the cache learns the answer");
        TearDown();
    }

    [Test]
    public void CellsAreBuiltFromTheUnshadowedPoints()
    {
        SetUp();
        List<string> names = new List<string>();
        foreach (PathwayPoint q in p[0].cellNeighbours)
            names.Add(q.name);
        Assert.IsTrue(names.Contains("P1") && names.Contains("P3"), "the two near points");
        Assert.IsFalse(names.Contains("P2"), "P2 lies beyond P1's plane");
        Assert.IsFalse(names.Contains("P4"), "the far pocket is shadowed by P1");
        Assert.AreEqual(p[0].cellNeighbours.Length, p[0].cellMidpoints.Length);
        TearDown();
    }

    [Test]
    public void AOneWayBoxBlocksASweepAgainstItsForwardOnly()
    {
        SetUp();
        network.oneWayLayers = 1 << OneWayLayer;
        GameObject gate = Make("Gate", new Vector3(100, 1, 0));
        gate.layer = OneWayLayer;
        gate.AddComponent<BoxCollider>().size = new Vector3(4, 4, 0.5f);
        Vector3 south = new Vector3(100, 0, -5);
        Vector3 north = new Vector3(100, 0, 5);
        Assert.IsFalse(network.IsSweepBlocked(0.5f, 2, south, north), "along its forward");
        Assert.IsTrue(network.IsSweepBlocked(0.5f, 2, north, south), "against it");
        GameObject wall = Make("Wall", new Vector3(200, 1, 0));
        wall.layer = WallLayer;
        wall.AddComponent<BoxCollider>().size = new Vector3(4, 4, 0.5f);
        Assert.IsTrue(network.IsSweepBlocked(0.5f, 2, new Vector3(200, 0, -5), new Vector3(200, 0, 5)), "a wall blocks either way");
        network.oneWayLayers = 0;
        Assert.IsFalse(network.IsSweepBlocked(0.5f, 2, north, south), "without one-way layers only walls count");
        Assert.IsFalse(network.IsSweepBlocked(0.5f, 2, north, north), "no distance, no block");
        TearDown();
    }

    [Test]
    public void TheFurthestClearPointIsTakenAndABlockedMinimumGivesMinusOne()
    {
        SetUp();
        GameObject wall = Make("Wall", new Vector3(300, 1, 10));
        wall.layer = WallLayer;
        wall.AddComponent<BoxCollider>().size = new Vector3(20, 4, 0.5f);
        Vector3 from = new Vector3(300, 0, 0);
        List<Vector3> route = new List<Vector3> { new Vector3(300, 0, 20), new Vector3(305, 0, 5), new Vector3(300, 0, 15) };
        Assert.AreEqual(1, network.FurthestClearIndex(0.5f, 2, from, route, -1, false), "the last is behind the wall");
        Assert.AreEqual(1, network.FurthestClearIndex(0.5f, 2, from, route, 1, false), "nothing after the minimum is clear: the minimum");
        Assert.AreEqual(-1, network.FurthestClearIndex(0.5f, 2, from, new List<Vector3> { new Vector3(300, 0, 20), new Vector3(300, 0, 15) }, 0, true), "a blocked minimum");
        TearDown();
    }

    [Test]
    public void ALinkThatDoesNotLinkBackIsLoggedOnce()
    {
        SetUp();
        p[4].links = new[] { p[2], null, p[4] };
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            network.OnValidate();
            Assert.AreEqual(3, errors.Messages.Count, string.Join(" | ", errors.Messages.ToArray()));
            Assert.IsTrue(errors.Messages[0].Contains("P4") && errors.Messages[0].Contains("P2"), "names both points");
        }
        TearDown();
    }
}
