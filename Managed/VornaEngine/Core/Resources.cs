using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class Resources
    {
        public static Object Load(string path)
        {
            return Load(path, typeof(Object));
        }

        public static Object[] LoadAll(string path)
        {
            return LoadAll(path, typeof(Object));
        }
    }
}
