using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A file of assets loaded at run time.</summary>
    public sealed partial class AssetBundle : Object
    {
        /// <summary>Loads the asset of the given name, or null.</summary>
        /// <param name="name">the asset's name</param>
        public Object Load(string name)
        {
            return Load(name, typeof(Object));
        }

        /// <summary>Loads every asset of the bundle.</summary>
        public Object[] LoadAll()
        {
            return LoadAll(typeof(Object));
        }
    }
}
