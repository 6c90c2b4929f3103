using System.Collections.Generic;
using VornaEngine;

// A battle HUD as the wave spawner sees it: the counters it was given, in order.
public class WaveHudSpy : MonoBehaviour, IWaveHud
{
    public Transform player;
    public readonly List<string> calls = new List<string>();

    public Transform GetTrackedPlayer() { return player; }
    public void SetUnitCounter(int spawned, int total) { calls.Add("units " + spawned + "/" + total); }
    public void SetWaveCounter(int wave, int lastWave) { calls.Add("wave " + wave + "/" + lastWave); }
}
