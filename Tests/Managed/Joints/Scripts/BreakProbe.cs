using VornaEngine;

// Counts the joint breaks its game object hears.
public class BreakProbe : MonoBehaviour
{
    public static int breaks;
    public static float force;

    void OnJointBreak(float breakingForce)
    {
        breaks++;
        force = breakingForce;
    }
}
