using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>A camera of the device.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct WebCamDevice
    {
        internal string m_Name;
        internal int m_Flags;

        /// <summary>The camera's name.</summary>
        public string name { get { return m_Name; } }
        /// <summary>Whether the camera faces the user.</summary>
        public bool isFrontFacing { get { return (m_Flags & 1) == 1; } }
    }
}
