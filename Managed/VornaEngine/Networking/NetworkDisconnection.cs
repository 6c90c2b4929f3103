namespace VornaEngine
{
    public enum NetworkDisconnection
    {
        LostConnection = 20,
        Disconnected = 19,
    }
}
