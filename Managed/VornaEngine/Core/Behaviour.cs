using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class Behaviour : Component
    {
    }
}
