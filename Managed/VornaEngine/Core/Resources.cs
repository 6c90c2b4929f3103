using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Assets loaded by path from the Resources folders.</summary>
    public sealed partial class Resources
    {
        /// <summary>Loads the asset at the path, or null.</summary>
        /// <param name="path">the path below a Resources folder, without extension</param>
        public static Object Load(string path)
        {
            return Load(path, typeof(Object));
        }

        /// <summary>Loads every asset at the path or in the folder.</summary>
        /// <param name="path">the path below a Resources folder</param>
        public static Object[] LoadAll(string path)
        {
            return LoadAll(path, typeof(Object));
        }
    }
}
