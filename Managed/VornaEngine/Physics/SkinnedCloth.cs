using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A cloth on a skinned mesh, whose vertices are held near their skinned places.</summary>
    public partial class SkinnedCloth : Cloth
    {

        /// <summary>Fades the cloth's simulation in or out over half a second.</summary>
        /// <param name="enabled">whether it simulates</param>
        public void SetEnabledFading(bool enabled) { SetEnabledFading(enabled, 0.5f); }
    }
}
