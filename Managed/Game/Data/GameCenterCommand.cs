// A queued call of one score-service operation on the live instance.
public abstract class GameCenterCommand
{
    public abstract void Execute();
}
