namespace VornaEngine
{
    /// <summary>The part this machine plays in the network.</summary>
    public enum NetworkPeerType
    {
        /// <summary>Not connected.</summary>
        Disconnected = 0,
        /// <summary>A server.</summary>
        Server = 1,
        /// <summary>A client.</summary>
        Client = 2,
    }
}
