using VornaEngine;

// Listens to contact starts and ends only.
public class EnterProbe : MonoBehaviour
{
    void OnCollisionEnter()
    {
        PhysicsProbe.Add(this, "OnCollisionEnter");
    }

    void OnCollisionExit()
    {
        PhysicsProbe.Add(this, "OnCollisionExit");
    }
}
