using VornaEngine;

// A world height the unit code compares unit positions with.
public class HeightMarker : MonoBehaviour
{
    public float GetHeight()
    {
        return transform.position.y;
    }
}
