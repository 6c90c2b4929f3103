using System.Runtime.CompilerServices;

namespace VornaEngineInternal
{
    public sealed partial class Reproduction
    {
    }
}
