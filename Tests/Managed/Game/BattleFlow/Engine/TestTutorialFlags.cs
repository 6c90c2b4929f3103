// Tutorial flags in memory, counting the saves.
public class TestTutorialFlags : ITutorialFlags
{
    public bool[] Flags = new bool[5];
    public int Saves;

    public bool GetTutorialFlag(int index) { return Flags[index]; }
    public void SetTutorialFlag(int index) { Flags[index] = true; }
    public void Save() { Saves++; }
}
