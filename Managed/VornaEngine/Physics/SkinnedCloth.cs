using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class SkinnedCloth : Cloth
    {

        public void SetEnabledFading(bool enabled) { SetEnabledFading(enabled, 0.5f); }
    }
}
