using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Registers servers with the master server and lists them for clients.</summary>
    public sealed partial class MasterServer
    {

        /// <summary>Registers this server under a game type and name, without a comment.</summary>
        /// <param name="gameTypeName">the game type clients ask for</param>
        /// <param name="gameName">the server's name</param>
        public static void RegisterHost(string gameTypeName, string gameName)
        {
            RegisterHost(gameTypeName, gameName, "");
        }
    }
}
