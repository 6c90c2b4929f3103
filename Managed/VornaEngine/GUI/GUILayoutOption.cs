using System.Text;

namespace VornaEngine
{
    /// <summary>One size option of a layout call: a float for the size kinds, an int for stretch and spacing.</summary>
    public sealed class GUILayoutOption
    {
        internal GUILayoutOptionKind kind;
        internal object value;

        internal GUILayoutOption(GUILayoutOptionKind kind, object value)
        {
            this.kind = kind;
            this.value = value;
        }
    }
}
