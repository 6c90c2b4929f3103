using VornaEngine;

// A surface that shows an effect where objects touch it (splashes, dust); mode 1 places the effect
// at the surface's height.
public class ContactSurface : MonoBehaviour
{
    public const int AtSurfaceHeight = 1;

    public GameObject effectPrefab;
    public int mode;
}
