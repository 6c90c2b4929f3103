using VornaEngine;

// Marks an impact effect that is parented to the target squad itself rather than to one of its anchors.
public class ImpactAttachMarker : MonoBehaviour
{
}
