using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class AssetBundle : Object
    {
        public Object Load(string name)
        {
            return Load(name, typeof(Object));
        }

        public Object[] LoadAll()
        {
            return LoadAll(typeof(Object));
        }
    }
}
