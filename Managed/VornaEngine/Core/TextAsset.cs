using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A text file asset.</summary>
    public partial class TextAsset : Object
    {
        /// <summary>The file's text.</summary>
        public override string ToString()
        {
            return text;
        }
    }
}
