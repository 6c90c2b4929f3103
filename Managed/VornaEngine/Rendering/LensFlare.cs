using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Draws a lens flare at its object.</summary>
    public sealed partial class LensFlare : Behaviour
    {

        /// <summary>The flare's colour.</summary>
        public Color color
        {
            get { Color value; INTERNAL_get_color(out value); return value; }
            set { INTERNAL_set_color(ref value); }
        }
    }
}
