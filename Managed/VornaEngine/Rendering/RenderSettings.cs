using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The scene's fog, ambient light, halo and flare strength and skybox.
    public sealed partial class RenderSettings : Object
    {

        public static Color fogColor
        {
            get { Color value; INTERNAL_get_fogColor(out value); return value; }
            set { INTERNAL_set_fogColor(ref value); }
        }

        public static Color ambientLight
        {
            get { Color value; INTERNAL_get_ambientLight(out value); return value; }
            set { INTERNAL_set_ambientLight(ref value); }
        }
    }
}
