using System;

namespace VornaEngine
{
    public sealed class WaitForSeconds
    {
        private float m_Seconds;

        public WaitForSeconds(float seconds)
        {
            m_Seconds = seconds;
        }
    }

    public sealed class WaitForFixedUpdate
    {
    }

    public sealed class WaitForEndOfFrame
    {
    }

    // The handle of a started coroutine; the engine sets the pointer when it hands one out.
    public sealed partial class Coroutine
    {
        private IntPtr m_Ptr;
    }

    // The first field is the engine's operation, set when the engine creates the wrapper.
    public partial class AsyncOperation
    {
        private IntPtr m_Ptr;
    }

    public sealed class AssetBundle : Object
    {
    }

    public sealed class AssetBundleCreateRequest : AsyncOperation
    {
    }

    public sealed class AssetBundleRequest : AsyncOperation
    {
        private AssetBundle m_AssetBundle;
        private string m_Path;
        private Type m_Type;
    }
}
