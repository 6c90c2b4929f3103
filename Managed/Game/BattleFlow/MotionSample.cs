using VornaEngine;

// One sample of a motion sampler: game time, local position and local rotation.
public class MotionSample
{
    public float time;
    public Vector3 position;
    public Quaternion rotation;
}
