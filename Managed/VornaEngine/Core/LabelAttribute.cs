using System;

namespace VornaEngine
{
    /// <summary>One label text.</summary>
    public class LabelAttribute : Attribute
    {
        string label;

        /// <summary>The label given by a kind's name.</summary>
        /// <param name="kind">the kind</param>
        public LabelAttribute(LabelKind kind)
        {
            label = kind.ToString();
        }

        /// <summary>The label given as text.</summary>
        /// <param name="label">the text</param>
        public LabelAttribute(string label)
        {
            this.label = label;
        }

        /// <summary>The label's text.</summary>
        public override string ToString()
        {
            return label;
        }
    }
}
