using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A material whose textures are generated.</summary>
    public partial class ProceduralMaterial : Material
    {
        /// <summary>An empty procedural material.</summary>
        public ProceduralMaterial() : base("")
        {
        }
    }
}
