using VornaEngine;

// One sample of a ribbon trail: both edge points in world space and the game time it was taken.
public class RibbonSample
{
    public Vector3 edgeA;
    public Vector3 edgeB;
    public float time;
}
