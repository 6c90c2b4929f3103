namespace VornaEngine
{
    /// <summary>Why a connection could not be made.</summary>
    public enum NetworkConnectionError
    {
        /// <summary>No error.</summary>
        NoError = 0,
        /// <summary>A socket or thread could not be made.</summary>
        CreateSocketOrThreadFailure = -2,
        /// <summary>A parameter was not valid.</summary>
        IncorrectParameters = -3,
        /// <summary>No address or GUID was given.</summary>
        EmptyConnectTarget = -4,
        /// <summary>A direct connection between NAT peers failed.</summary>
        InternalDirectConnectFailed = -5,
        /// <summary>The connection failed.</summary>
        ConnectionFailed = 15,
        /// <summary>This machine is already connected to another server.</summary>
        AlreadyConnectedToAnotherServer = 16,
        /// <summary>The server takes no more players.</summary>
        TooManyConnectedPlayers = 18,
        /// <summary>The server's key changed.</summary>
        RSAPublicKeyMismatch = 21,
        /// <summary>This machine is banned from the server.</summary>
        ConnectionBanned = 22,
        /// <summary>The password was wrong.</summary>
        InvalidPassword = 23,
        /// <summary>The NAT target is not connected to the facilitator.</summary>
        NATTargetNotConnected = 69,
        /// <summary>The NAT target's connection to the facilitator was lost.</summary>
        NATTargetConnectionLost = 71,
        /// <summary>NAT punch-through failed.</summary>
        NATPunchthroughFailed = 73,
    }
}
