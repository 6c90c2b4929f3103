// The player state's tutorial flags and save, as the battle tutorial uses them.
public class PlayerTutorialFlags : ITutorialFlags
{
    readonly GameDataManager data;

    public PlayerTutorialFlags(GameDataManager data)
    {
        this.data = data;
    }

    public bool GetTutorialFlag(int index)
    {
        bool[] flags = data.progressFlags;
        return flags != null && index < flags.Length && flags[index];
    }

    public void SetTutorialFlag(int index)
    {
        bool[] flags = data.progressFlags;
        if (flags != null && index < flags.Length)
            flags[index] = true;
    }

    public void Save()
    {
        data.Save();
    }
}
