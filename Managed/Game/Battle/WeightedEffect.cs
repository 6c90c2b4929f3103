using VornaEngine;

// One entry of a weighted effect table: what to spawn, the number it gets and how likely it is.
[System.Serializable]
public class WeightedEffect
{
    public Object Unused;
    public Object prefab;
    public int effectValue;
    public int weight;
}
