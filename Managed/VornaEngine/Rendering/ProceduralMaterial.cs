using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class ProceduralMaterial : Material
    {
        public ProceduralMaterial() : base("")
        {
        }
    }
}
