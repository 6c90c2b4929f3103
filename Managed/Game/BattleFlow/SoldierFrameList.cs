using VornaEngine;

// The sprite frames of one figure state, played in order.
[System.Serializable]
public class SoldierFrameList
{
    public Material[] frames;
}
