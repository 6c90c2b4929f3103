using VornaEngine;

// An attack or skill a unit performs, and what it costs from the three pools (the first in whole points).
public class ActionData : MonoBehaviour
{
    public float Cooldown;
    public int CostA;
    public int CostB;
    public int CostC;
}
