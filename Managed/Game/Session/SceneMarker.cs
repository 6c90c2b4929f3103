using VornaEngine;

// A component that only carries a value for the scene's authors.
public class SceneMarker : MonoBehaviour
{
    public int value;
}
