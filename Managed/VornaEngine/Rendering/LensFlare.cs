using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class LensFlare : Behaviour
    {

        public Color color
        {
            get { Color value; INTERNAL_get_color(out value); return value; }
            set { INTERNAL_set_color(ref value); }
        }
    }
}
