using System;

namespace VornaEngine
{
    // The engine fills the three fields when LoadAsync makes the request.
    /// <summary>A background load of an asset from a bundle; the engine fills it.</summary>
    public sealed class AssetBundleRequest : AsyncOperation
    {
        private AssetBundle m_AssetBundle;
        private string m_Path;
        private Type m_Type;

        /// <summary>The loaded asset, null until the load is done.</summary>
        public Object asset
        {
            get { return m_AssetBundle.Load(m_Path, m_Type); }
        }
    }
}
