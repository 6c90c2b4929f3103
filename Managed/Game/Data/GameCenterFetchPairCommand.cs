// Fetches the pair of the configured identifier.
public class GameCenterFetchPairCommand : GameCenterCommand
{
    public override void Execute()
    {
        GameCenter service = GameCenter.GetInstance();
        if (service != null)
            service.FetchPair();
    }
}
