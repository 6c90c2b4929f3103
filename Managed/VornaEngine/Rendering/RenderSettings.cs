using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The scene's fog, ambient light, halo and flare strength and skybox.</summary>
    public sealed partial class RenderSettings : Object
    {

        /// <summary>The fog's colour.</summary>
        public static Color fogColor
        {
            get { Color value; INTERNAL_get_fogColor(out value); return value; }
            set { INTERNAL_set_fogColor(ref value); }
        }

        /// <summary>The ambient light's colour.</summary>
        public static Color ambientLight
        {
            get { Color value; INTERNAL_get_ambientLight(out value); return value; }
            set { INTERNAL_set_ambientLight(ref value); }
        }
    }
}
