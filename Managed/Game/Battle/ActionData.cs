using VornaEngine;

// An attack or skill a unit performs.
public class ActionData : MonoBehaviour
{
    public float Cooldown;
}
