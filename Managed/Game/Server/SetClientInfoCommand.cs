public class SetClientInfoCommand : GameRequestCommand
{
    public string tag;
    public int number;

    public override bool Execute()
    {
        GameConnection connection = GameConnection.Instance;
        if (connection == null)
            return false;
        connection.SetClientInfo(tag, number);
        return true;
    }
}
