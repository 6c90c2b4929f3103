using System.Collections.Generic;
using VornaEngine;

// A waypoint of the scene's pathway network with its designer links; it also carries the state of
// the network's current route search.
public class PathwayPoint : MonoBehaviour
{
    public PathwayPoint[] links;
    public float[] linkLengths;
    public Vector3[] cellMidpoints;
    public PathwayPoint[] cellNeighbours;
    public LinkedListNode<PathwayPoint> openNode;
    public PathwayPoint parent;
    public int searchStamp;
    public bool closed;
    public float g;
    public float h;
    public float f;

    protected void Awake()
    {
        MeasureLinks();
        openNode = new LinkedListNode<PathwayPoint>(this);
    }

    public void MeasureLinks()
    {
        int n = links != null ? links.Length : 0;
        linkLengths = new float[n];
        for (int i = 0; i < n; i++)
            linkLengths[i] = links[i] != null ? Vector3.Distance(links[i].transform.position, transform.position) : 0f;
    }

    protected void OnDestroy()
    {
        openNode = null;
        parent = null;
    }

    public void Visit(int stamp, PathwayPoint from)
    {
        searchStamp = stamp;
        closed = false;
        parent = from;
        g = h = f = 0;
        if (openNode == null)
            openNode = new LinkedListNode<PathwayPoint>(this);
        openNode.Value = this;
    }
}
