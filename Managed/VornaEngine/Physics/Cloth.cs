using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The base of the cloth components.</summary>
    public partial class Cloth : Component
    {
    }
}
