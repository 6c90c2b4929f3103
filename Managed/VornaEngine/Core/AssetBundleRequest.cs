using System;

namespace VornaEngine
{
    // The engine fills the three fields when LoadAsync makes the request.
    public sealed class AssetBundleRequest : AsyncOperation
    {
        private AssetBundle m_AssetBundle;
        private string m_Path;
        private Type m_Type;

        public Object asset
        {
            get { return m_AssetBundle.Load(m_Path, m_Type); }
        }
    }
}
