using VornaEngine;

// Runs the coroutines of a test.
public class CoroutineHost : MonoBehaviour
{
}
