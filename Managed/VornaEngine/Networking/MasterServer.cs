using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class MasterServer
    {

        public static void RegisterHost(string gameTypeName, string gameName)
        {
            RegisterHost(gameTypeName, gameName, "");
        }
    }
}
