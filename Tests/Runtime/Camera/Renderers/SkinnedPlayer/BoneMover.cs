using VornaEngine;

// Moves its bone half a unit along x once, before the first frame is drawn.
public class BoneMover : MonoBehaviour
{
    void Start()
    {
        transform.position = transform.position + new Vector3(0.5f, 0.0f, 0.0f);
    }
}
