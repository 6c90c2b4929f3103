using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>One tree placed on a terrain.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct TreeInstance
    {
        Vector3 m_Position;
        float m_WidthScale;
        float m_HeightScale;
        Color32 m_Color;
        Color32 m_LightmapColor;
        int m_Index;
        float m_CameraDistanceSquared;

        /// <summary>The position, normalized to the terrain's size.</summary>
        public Vector3 position { get { return m_Position; } set { m_Position = value; } }
        /// <summary>The width scale.</summary>
        public float widthScale { get { return m_WidthScale; } set { m_WidthScale = value; } }
        /// <summary>The height scale.</summary>
        public float heightScale { get { return m_HeightScale; } set { m_HeightScale = value; } }
        /// <summary>The colour tint.</summary>
        public Color color { get { return m_Color; } set { m_Color = value; } }
        /// <summary>The colour of the lightmap under it.</summary>
        public Color lightmapColor { get { return m_LightmapColor; } set { m_LightmapColor = value; } }
        /// <summary>The index of its tree prototype.</summary>
        public int index { get { return m_Index; } set { m_Index = value; } }
        /// <summary>The squared distance to the camera, filled while drawing.</summary>
        public float cameraDistanceSquared { get { return m_CameraDistanceSquared; } set { m_CameraDistanceSquared = value; } }
    }
}
