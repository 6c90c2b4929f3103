using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    // One bit per layer.
    /// <summary>A set of layers, one bit per layer.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public partial struct LayerMask
    {
        private int m_Mask;

        /// <summary>The mask's bits.</summary>
        public int value
        {
            get { return m_Mask; }
            set { m_Mask = value; }
        }

        /// <summary>The mask's bits.</summary>
        /// <param name="mask">the mask</param>
        public static implicit operator int(LayerMask mask)
        {
            return mask.m_Mask;
        }

        /// <summary>The mask of the given bits.</summary>
        /// <param name="intVal">the bits</param>
        public static implicit operator LayerMask(int intVal)
        {
            LayerMask mask;
            mask.m_Mask = intVal;
            return mask;
        }
    }
}
