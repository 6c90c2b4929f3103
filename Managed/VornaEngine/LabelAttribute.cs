using System;

namespace VornaEngine
{
    // Member names that serve as label texts.
    public enum LabelKind
    {
        None,
        Name,
        Title,
        Description,
    }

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
