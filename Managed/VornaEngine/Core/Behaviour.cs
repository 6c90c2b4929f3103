using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A component that can be enabled and disabled.</summary>
    public partial class Behaviour : Component
    {
    }
}
