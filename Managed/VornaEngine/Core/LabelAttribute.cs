using System;

namespace VornaEngine
{
    // One label text.
    public class LabelAttribute : Attribute
    {
        string label;

        public LabelAttribute(LabelKind kind)
        {
            label = kind.ToString();
        }

        public LabelAttribute(string label)
        {
            this.label = label;
        }

        public override string ToString()
        {
            return label;
        }
    }
}
