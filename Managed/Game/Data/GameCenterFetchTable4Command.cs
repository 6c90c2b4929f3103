// Fetches table 4 for a key.
public class GameCenterFetchTable4Command : GameCenterCommand
{
    readonly string key;

    public GameCenterFetchTable4Command(string key)
    {
        this.key = key;
    }

    public override void Execute()
    {
        GameCenter service = GameCenter.GetInstance();
        if (service != null)
            service.FetchTable4(key);
    }
}
