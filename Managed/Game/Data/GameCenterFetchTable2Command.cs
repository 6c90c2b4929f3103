// Fetches table 2.
public class GameCenterFetchTable2Command : GameCenterCommand
{
    public override void Execute()
    {
        GameCenter service = GameCenter.GetInstance();
        if (service != null)
            service.FetchTable2();
    }
}
