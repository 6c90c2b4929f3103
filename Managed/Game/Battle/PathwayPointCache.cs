// One unit's last answer of the nearest pathway point search.
public class PathwayPointCache
{
    public PathwayPoint point;
}
