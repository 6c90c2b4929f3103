using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Device facts and the backup flag of files.</summary>
    public sealed partial class iPhone
    {
    }
}
