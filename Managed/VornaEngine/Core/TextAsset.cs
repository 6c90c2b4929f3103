using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class TextAsset : Object
    {
        public override string ToString()
        {
            return text;
        }
    }
}
