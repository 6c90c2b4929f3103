using VornaEngine;

// The effect a unit leaves where it touches the ground.
public class SurfaceContactEffect : MonoBehaviour
{
    public Transform Effect;
}
