namespace VornaEngine
{
    /// <summary>What the master server answered.</summary>
    public enum MasterServerEvent
    {
        /// <summary>Registration failed: the game type is empty.</summary>
        RegistrationFailedGameType = 0,
        /// <summary>Registration failed: the game name is empty.</summary>
        RegistrationFailedGameName = 1,
        /// <summary>Registration failed: no server is running.</summary>
        RegistrationFailedNoServer = 2,
        /// <summary>Registration succeeded.</summary>
        RegistrationSucceeded = 3,
        /// <summary>A host list arrived.</summary>
        HostListReceived = 4,
    }
}
