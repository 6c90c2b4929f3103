using VornaEngine;

// A wave schedule and its caps on counted live units and their cost.
public class WaveSet : MonoBehaviour
{
    public SpawnEntry[] entries;
    public int maxAlive = 16;
    public int maxCost = 160;
    public bool loop;
    public bool propagate;
    // Kept with the schedule; the spawner does not read it.
    public int reserved = 8;
}
