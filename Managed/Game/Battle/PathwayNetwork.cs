using System.Collections.Generic;
using VornaEngine;

// The scene's waypoints: the nearest point to a position (cached per unit by cells), routes over
// the designer's links (A*), and how far along a route a unit can go straight.
public class PathwayNetwork : MonoBehaviour
{
    public PathwayPoint[] points;
    public LinkedList<PathwayPoint> openList;
    public LinkedList<PathwayPoint> closedList;
    public List<PathwayPoint> scratchRoute;
    public int maxIterations = 100;
    public int wallLayers;
    public int oneWayLayers;
    public bool traceSearch;
    public int searchCounter;

    public static PathwayNetwork Instance;

    protected void Awake()
    {
        Component[] found = GetComponentsInChildren(typeof(PathwayPoint));
        points = new PathwayPoint[found.Length];
        for (int i = 0; i < found.Length; i++)
            points[i] = (PathwayPoint)found[i];
        openList = new LinkedList<PathwayPoint>();
        closedList = new LinkedList<PathwayPoint>();
        scratchRoute = new List<PathwayPoint>(16);
        BuildCells();
        Instance = this;
    }

    protected void OnDestroy()
    {
        if (Instance == this)
            Instance = null;
        points = null;
        openList = null;
        closedList = null;
    }

    // Each point's cell neighbours: the points not shadowed by a nearer accepted one, in order.
    public void BuildCells()
    {
        List<PathwayPoint> near = new List<PathwayPoint>();
        foreach (PathwayPoint p in points)
        {
            near.Clear();
            Vector3 a = p.transform.position;
            foreach (PathwayPoint q in points)
            {
                if (q == p)
                    continue;
                Vector3 b = q.transform.position;
                Vector3 ab = b - a;
                bool shadowed = false;
                foreach (PathwayPoint x in near)
                {
                    Vector3 ax = x.transform.position - a;
                    if (!(Vector3.Dot(ab, ax) < ax.sqrMagnitude))
                    {
                        shadowed = true;
                        break;
                    }
                }
                if (shadowed)
                    continue;
                float abSq = ab.sqrMagnitude;
                near.RemoveAll(x => abSq <= Vector3.Dot(x.transform.position - a, ab));
                near.Add(q);
            }
            p.cellNeighbours = near.ToArray();
            p.cellMidpoints = new Vector3[near.Count];
            for (int i = 0; i < near.Count; i++)
                p.cellMidpoints[i] = (near[i].transform.position + a) * 0.5f;
        }
    }

    public PathwayPoint FindNearestPoint(Vector3 position, PathwayPointCache cache)
    {
        PathwayPoint c = cache != null ? cache.point : null;
        if (c != null && InCell(c, position))
            return c;
        PathwayPoint best = null;
        float bestSq = 0;
        if (points != null)
        {
            foreach (PathwayPoint p in points)
            {
                float d2 = (p.transform.position - position).sqrMagnitude;
                if (best == null || d2 < bestSq)
                {
                    best = p;
                    bestSq = d2;
                }
            }
        }
        if (cache != null)
            cache.point = best;
        return best;
    }

    static bool InCell(PathwayPoint c, Vector3 position)
    {
        if (c.cellMidpoints == null)
            return false;
        Vector3 cp = c.transform.position;
        Vector3 v = position - cp;
        foreach (Vector3 m in c.cellMidpoints)
        {
            Vector3 cm = m - cp;
            if (Vector3.Dot(v, cm) > cm.sqrMagnitude)
                return false;
        }
        return true;
    }

    public bool PlanPath(List<Vector3> route, Vector3 from, Vector3 to, PathwayPoint startPoint, PathwayPoint goalPoint)
    {
        if (startPoint == null)
            startPoint = FindNearestPoint(from, null);
        if (goalPoint == null)
            goalPoint = FindNearestPoint(to, null);
        if (startPoint == null || goalPoint == null)
        {
            route.Add(to);
            return false;
        }
        if (startPoint == goalPoint)
        {
            route.Add(startPoint.transform.position);
            route.Add(to);
            return true;
        }
        scratchRoute.Clear();
        bool reached = FindRoute(scratchRoute, from, to, startPoint, goalPoint);
        for (int i = scratchRoute.Count - 1; i >= 0; i--)
            route.Add(scratchRoute[i].transform.position);
        route.Add(to);
        return reached;
    }

    // A* over the links; the result runs from the end point back to the start. Without a way to the
    // goal within the expansions, the chain toward the closed point of least g + 4h, and false.
    public bool FindRoute(List<PathwayPoint> result, Vector3 from, Vector3 to, PathwayPoint start, PathwayPoint goal)
    {
        searchCounter++;
        if (searchCounter == -1)
        {
            foreach (PathwayPoint p in points)
                p.searchStamp = 0;
            searchCounter = 1;
        }
        int stamp = searchCounter;
        start.Visit(stamp, null);
        start.g = Vector3.Distance(start.transform.position, from);
        start.h = Vector3.Distance(to, start.transform.position);
        start.f = start.g + start.h;
        openList.AddLast(start.openNode);
        bool trace = traceSearch;
        try
        {
            for (int iteration = 0; iteration < maxIterations && openList.Count > 0; iteration++)
            {
                PathwayPoint c = openList.First.Value;
                if (trace)
                    Debug.Log(UnitTexts.PathwayTrace + c.name);
                if (c == goal)
                {
                    WriteChain(result, goal);
                    return true;
                }
                Expand(c, stamp, to);
                openList.Remove(c.openNode);
                c.closed = true;
                closedList.AddLast(c.openNode);
            }
            PathwayPoint end = null;
            float best = 0;
            foreach (PathwayPoint p in closedList)
            {
                float score = p.g + 4f * p.h;
                if (end == null || score < best)
                {
                    end = p;
                    best = score;
                }
            }
            WriteChain(result, end != null ? end : start);
            return false;
        }
        finally
        {
            openList.Clear();
            closedList.Clear();
            traceSearch = false;
        }
    }

    void Expand(PathwayPoint c, int stamp, Vector3 to)
    {
        if (c.links == null)
            return;
        for (int i = 0; i < c.links.Length; i++)
        {
            PathwayPoint n = c.links[i];
            if (n == null || n == c.parent)
                continue;
            float length = LinkLength(c, i);
            if (n.searchStamp == stamp)
            {
                float g = c.g + length;
                if (g + n.h < n.f)
                {
                    n.parent = c;
                    n.g = g;
                    n.f = g + n.h;
                    if (!n.closed)
                        Reorder(n);
                    else
                        Relax(n, stamp);
                }
            }
            else
            {
                n.Visit(stamp, c);
                n.g = c.g + length;
                n.h = Vector3.Distance(to, n.transform.position);
                n.f = n.g + n.h;
                InsertOrdered(n);
            }
        }
    }

    static float LinkLength(PathwayPoint p, int i)
    {
        return p.linkLengths != null && i < p.linkLengths.Length ? p.linkLengths[i] : Vector3.Distance(p.links[i].transform.position, p.transform.position);
    }

    void Relax(PathwayPoint p, int stamp)
    {
        if (p.links == null)
            return;
        for (int i = 0; i < p.links.Length; i++)
        {
            PathwayPoint m = p.links[i];
            if (m == null || m.searchStamp != stamp || m.parent != p)
                continue;
            m.g = p.g + LinkLength(p, i);
            m.f = m.g + m.h;
            if (!m.closed)
                Reorder(m);
            else
                Relax(m, stamp);
        }
    }

    void Reorder(PathwayPoint n)
    {
        LinkedListNode<PathwayPoint> previous = n.openNode.Previous;
        if (previous == null || !(previous.Value.f > n.f))
            return;
        openList.Remove(n.openNode);
        InsertOrdered(n);
    }

    // After every node of equal or lower f.
    void InsertOrdered(PathwayPoint n)
    {
        LinkedListNode<PathwayPoint> node = openList.First;
        while (node != null && node.Value.f <= n.f)
            node = node.Next;
        if (node == null)
            openList.AddLast(n.openNode);
        else
            openList.AddBefore(node, n.openNode);
    }

    static void WriteChain(List<PathwayPoint> result, PathwayPoint end)
    {
        for (PathwayPoint p = end; p != null; p = p.parent)
        {
            result.Add(p);
            if (result.Count > 100000)
                break;
        }
    }

    public int FurthestClearIndex(float radius, float height, Vector3 from, List<Vector3> route, int minIndex, bool requireMin)
    {
        Vector3 f = from + new Vector3(0, 0.5f, 0);
        int last = route.Count - 1;
        for (int i = last; i > minIndex; i--)
        {
            Vector3 p = route[i];
            float dx = p.x - f.x;
            float dz = p.z - f.z;
            if (dx * dx + dz * dz <= 0.0001f)
                break;
            if (i == last)
                p.y += 0.5f;
            if (!IsSweepBlocked(radius, height, f, p))
                return i;
        }
        if (!requireMin)
            return minIndex;
        if (minIndex >= 0 && minIndex < route.Count && !IsSweepBlocked(radius, height, f, route[minIndex]))
            return minIndex;
        return -1;
    }

    public bool IsSweepBlocked(float radius, float height, Vector3 from, Vector3 to)
    {
        Vector3 d = to - from;
        float distance = d.magnitude;
        if (distance < 1e-8f)
            return false;
        Vector3 dir = d / distance;
        Vector3 origin = from + new Vector3(0, radius, 0);
        if (oneWayLayers == 0)
        {
            RaycastHit hit;
            return Physics.SphereCast(origin, radius, dir, out hit, distance, wallLayers);
        }
        foreach (RaycastHit hit in Physics.SphereCastAll(origin, radius, dir, distance, wallLayers | oneWayLayers))
        {
            Collider c = hit.collider;
            if (c == null)
                continue;
            if ((wallLayers & (1 << c.gameObject.layer)) != 0)
                return true;
            if (Vector3.Dot(c.transform.forward, dir) < 0)
                return true;
        }
        return false;
    }

    public void OnValidate()
    {
        Component[] found = GetComponentsInChildren(typeof(PathwayPoint));
        foreach (Component c in found)
        {
            PathwayPoint p = (PathwayPoint)c;
            if (p.links == null)
                continue;
            foreach (PathwayPoint link in p.links)
            {
                if (link == null)
                    Debug.LogError(UnitTexts.PathwayEmptyLink + p.name, p);
                else if (link == p)
                    Debug.LogError(UnitTexts.PathwaySelfLink + p.name, p);
                else if (link.links == null || System.Array.IndexOf(link.links, p) < 0)
                    Debug.LogError(UnitTexts.PathwayOneWayLink + p.name + " -> " + link.name, p);
            }
        }
    }
}
