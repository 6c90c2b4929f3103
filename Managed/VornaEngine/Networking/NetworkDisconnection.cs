namespace VornaEngine
{
    /// <summary>How a connection ended.</summary>
    public enum NetworkDisconnection
    {
        /// <summary>The connection was lost.</summary>
        LostConnection = 20,
        /// <summary>The connection was closed.</summary>
        Disconnected = 19,
    }
}
