using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>One particle of a legacy emitter.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct Particle
    {
        Vector3 m_Position;
        Vector3 m_Velocity;
        float m_Size;
        float m_Rotation;
        float m_AngularVelocity;
        float m_Energy;
        float m_StartEnergy;
        Color m_Color;

        /// <summary>Its position.</summary>
        public Vector3 position { get { return m_Position; } set { m_Position = value; } }
        /// <summary>Its velocity.</summary>
        public Vector3 velocity { get { return m_Velocity; } set { m_Velocity = value; } }
        /// <summary>Its energy left, in seconds.</summary>
        public float energy { get { return m_Energy; } set { m_Energy = value; } }
        /// <summary>Its energy at birth, in seconds.</summary>
        public float startEnergy { get { return m_StartEnergy; } set { m_StartEnergy = value; } }
        /// <summary>Its size.</summary>
        public float size { get { return m_Size; } set { m_Size = value; } }
        /// <summary>Its rotation, in degrees.</summary>
        public float rotation { get { return m_Rotation; } set { m_Rotation = value; } }
        /// <summary>Its angular velocity, in degrees per second.</summary>
        public float angularVelocity { get { return m_AngularVelocity; } set { m_AngularVelocity = value; } }
        /// <summary>Its colour.</summary>
        public Color color { get { return m_Color; } set { m_Color = value; } }
    }
}
