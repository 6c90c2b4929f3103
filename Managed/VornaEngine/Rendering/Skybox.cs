using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The skybox a camera draws.</summary>
    public sealed partial class Skybox : Behaviour
    {
    }
}
