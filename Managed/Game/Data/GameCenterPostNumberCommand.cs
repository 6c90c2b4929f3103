// Posts a number under a key.
public class GameCenterPostNumberCommand : GameCenterCommand
{
    readonly string key;
    readonly int value;

    public GameCenterPostNumberCommand(string key, int value)
    {
        this.key = key;
        this.value = value;
    }

    public override void Execute()
    {
        GameCenter service = GameCenter.GetInstance();
        if (service != null)
            service.PostNumber(key, value);
    }
}
