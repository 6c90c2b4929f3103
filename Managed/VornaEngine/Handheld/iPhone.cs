using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Device facts and the backup flag of files.
    public sealed partial class iPhone
    {
    }
}
