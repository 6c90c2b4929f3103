// Fetches table 3.
public class GameCenterFetchTable3Command : GameCenterCommand
{
    public override void Execute()
    {
        GameCenter service = GameCenter.GetInstance();
        if (service != null)
            service.FetchTable3();
    }
}
