using System.IO;
using System.Text;

namespace VornaEngine
{
    internal static class ClassLibraryInitializer
    {
        // Start-up entry of the engine.
        static void InstallConsoleWriter()
        {
            VornaLogWriter.Init();
        }
    }
}
