// Posts an entry of the configured identifier.
public class GameCenterPostEntryCommand : GameCenterCommand
{
    readonly string key;
    readonly int value;

    public GameCenterPostEntryCommand(string key, int value)
    {
        this.key = key;
        this.value = value;
    }

    public override void Execute()
    {
        GameCenter service = GameCenter.GetInstance();
        if (service != null)
            service.PostEntry(key, value);
    }
}
