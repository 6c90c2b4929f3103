using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class Light : Behaviour
    {
        // Settings of other platforms, kept so that scripts using them still run.
        public float constantFloatA
        {
            get { return 0f; }
            set { }
        }

        public float constantFloatB
        {
            get { return 0f; }
            set { }
        }

        public bool constantFlag
        {
            get { return true; }
            set { }
        }

        public Color color
        {
            get { Color value; INTERNAL_get_color(out value); return value; }
            set { INTERNAL_set_color(ref value); }
        }
    }
}
