using VornaEngine;

// Destroys its game object the given number of seconds after it starts.
public class TimedDestroy : MonoBehaviour
{
    public float delay;

    void Start()
    {
        Destroy(gameObject, delay);
    }
}
