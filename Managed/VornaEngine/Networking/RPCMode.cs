namespace VornaEngine
{
    /// <summary>Who receives a remote call.</summary>
    public enum RPCMode
    {
        /// <summary>The server only.</summary>
        Server = 0,
        /// <summary>Everyone but the sender.</summary>
        Others = 1,
        /// <summary>Everyone but the sender, also those who join later.</summary>
        OthersBuffered = 5,
        /// <summary>Everyone.</summary>
        All = 2,
        /// <summary>Everyone, also those who join later.</summary>
        AllBuffered = 6,
    }
}
