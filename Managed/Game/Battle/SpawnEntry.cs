using System;
using VornaEngine;

// One entry of a wave schedule: when it is due, what it spawns and the caps it waits for.
[Serializable]
public class SpawnEntry
{
    public DataTableBase kindA;
    public DataTableBase kindB;
    public VornaEngine.Object specialPayload;
    public WaveSet subWaveSet;
    public float time;
    public int maxAlive;
    public int maxCost;
    public int wave;
    public float pointLoad;
    public int countA;
    public int costA;
    public int countB;
    public int costB;
    public bool spawnSpecial;

    public int Count { get { return countA + countB; } }
}
