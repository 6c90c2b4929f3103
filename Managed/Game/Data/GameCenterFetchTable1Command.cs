// Fetches table 1.
public class GameCenterFetchTable1Command : GameCenterCommand
{
    public override void Execute()
    {
        GameCenter service = GameCenter.GetInstance();
        if (service != null)
            service.FetchTable1();
    }
}
