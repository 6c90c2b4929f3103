using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A light: directional, point, spot or area.</summary>
    public partial class Light : Behaviour
    {
        // Settings of other platforms, kept so that scripts using them still run.
        /// <summary>A setting of other platforms; reads 0 and ignores writes, so that scripts using it still run.</summary>
        public float constantFloatA
        {
            get { return 0f; }
            set { }
        }

        /// <summary>A setting of other platforms; reads 0 and ignores writes.</summary>
        public float constantFloatB
        {
            get { return 0f; }
            set { }
        }

        /// <summary>A setting of other platforms; reads true and ignores writes.</summary>
        public bool constantFlag
        {
            get { return true; }
            set { }
        }
    }
}
