using VornaEngine;

// Carries one unit's AI tuning record; an empty record leaves the shared default in place.
public class UnitAIParamsHolder : MonoBehaviour
{
    public UnitAIParams aiParams;
}
