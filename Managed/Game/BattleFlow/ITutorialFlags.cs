// The player data's tutorial flags as the battle tutorial uses them.
public interface ITutorialFlags
{
    bool GetTutorialFlag(int index);
    void SetTutorialFlag(int index);
    void Save();
}
