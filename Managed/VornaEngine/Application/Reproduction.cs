using System.Runtime.CompilerServices;

namespace VornaEngineInternal
{
    /// <summary>Support for reproducing runs.</summary>
    public sealed partial class Reproduction
    {
    }
}
