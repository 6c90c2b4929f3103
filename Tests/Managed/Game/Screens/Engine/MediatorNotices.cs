using System.Reflection;

// Raises a mediator's connection states and server error notices as its connection would.
public static class MediatorNotices
{
    public static void State(GameMediator mediator, int state)
    {
        typeof(GameMediator).GetMethod("OnStateChanged", BindingFlags.Instance | BindingFlags.NonPublic)
            .Invoke(mediator, new object[] { (GameConnection.ResultState)state });
    }

    public static void ServerError(GameMediator mediator, bool ok, string code)
    {
        typeof(GameMediator).GetMethod("RaiseRelay26", BindingFlags.Instance | BindingFlags.NonPublic)
            .Invoke(mediator, new object[] { ok, code });
    }

    public static void Purchase(GameMediator mediator, bool ok, string message, GameBuyItemmallData purchase)
    {
        typeof(GameMediator).GetMethod("RaiseRelay24", BindingFlags.Instance | BindingFlags.NonPublic)
            .Invoke(mediator, new object[] { ok, message, purchase });
    }

    public static void StageStarted(GameMediator mediator, bool ok, int stage)
    {
        typeof(GameMediator).GetMethod("RaiseRelay15", BindingFlags.Instance | BindingFlags.NonPublic)
            .Invoke(mediator, new object[] { ok, stage, 0L });
    }
}
