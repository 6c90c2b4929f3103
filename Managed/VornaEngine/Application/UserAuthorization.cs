namespace VornaEngine
{
    /// <summary>What a script can ask the user's permission for.</summary>
    public enum UserAuthorization
    {
        /// <summary>The camera.</summary>
        WebCam = 1,
        /// <summary>The microphone.</summary>
        Microphone = 2,
    }
}
