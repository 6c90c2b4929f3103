// Posts a value under a key.
public class GameCenterPostValueCommand : GameCenterCommand
{
    readonly string key;
    readonly float value;

    public GameCenterPostValueCommand(string key, float value)
    {
        this.key = key;
        this.value = value;
    }

    public override void Execute()
    {
        GameCenter service = GameCenter.GetInstance();
        if (service != null)
            service.PostValue(key, value);
    }
}
