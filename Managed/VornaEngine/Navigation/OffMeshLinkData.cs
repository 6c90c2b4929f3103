using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>The off-mesh link an agent stands on.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public partial struct OffMeshLinkData
    {
        int m_Valid;
        int m_Activated;
        int m_InstanceID;
        OffMeshLinkType m_LinkType;
        Vector3 m_StartPos;
        Vector3 m_EndPos;

        /// <summary>Whether the data describes a link.</summary>
        public bool valid { get { return m_Valid != 0; } }
        /// <summary>Whether the link can be crossed.</summary>
        public bool activated { get { return m_Activated != 0; } }
        /// <summary>What kind of link it is.</summary>
        public OffMeshLinkType linkType { get { return m_LinkType; } }
        /// <summary>The link's start.</summary>
        public Vector3 startPos { get { return m_StartPos; } }
        /// <summary>The link's end.</summary>
        public Vector3 endPos { get { return m_EndPos; } }
        /// <summary>The link's component, or null for a generated link.</summary>
        public OffMeshLink offMeshLink { get { return GetOffMeshLinkInternal(m_InstanceID); } }
    }
}
