// Configures the score service with an identifier.
public class GameCenterConfigureCommand : GameCenterCommand
{
    readonly string id;

    public GameCenterConfigureCommand(string id)
    {
        this.id = id;
    }

    public override void Execute()
    {
        GameCenter service = GameCenter.GetInstance();
        if (service != null)
            service.Configure(id);
    }
}
