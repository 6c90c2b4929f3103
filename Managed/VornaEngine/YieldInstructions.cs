using System;
using System.Runtime.CompilerServices;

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
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern AssetBundleCreateRequest CreateFromMemory(byte[] binary);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern AssetBundle CreateFromFile(string path);

        public extern Object mainAsset
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool Contains(string name);

        public Object Load(string name)
        {
            return Load(name, typeof(Object));
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Object Load(string name, Type type);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern AssetBundleRequest LoadAsync(string name, Type type);

        public Object[] LoadAll()
        {
            return LoadAll(typeof(Object));
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Object[] LoadAll(Type type);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Unload(bool unloadAllLoadedObjects);
    }

    public sealed class AssetBundleCreateRequest : AsyncOperation
    {
        public extern AssetBundle assetBundle
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }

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
