using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A particle system of modules: emission, shape, motion over life and rendering.</summary>
    public sealed partial class ParticleSystem : Component
    {
        /// <summary>One live particle, copied byte for byte to and from the engine's arrays.</summary>
        public struct Particle
        {
            private Vector3 m_Position;
            private Vector3 m_Velocity;
            private Vector3 m_AnimatedVelocity;
            private Vector3 m_AxisOfRotation;
            private float m_Rotation;
            private float m_AngularVelocity;
            private float m_Size;
            private Color32 m_Color;
            private float m_RandomValue;
            private float m_Lifetime;
            private float m_StartLifetime;
            private float m_EmitAccumulator;

            /// <summary>Its position.</summary>
            public Vector3 position { get { return m_Position; } set { m_Position = value; } }
            /// <summary>Its velocity.</summary>
            public Vector3 velocity { get { return m_Velocity; } set { m_Velocity = value; } }
            /// <summary>Its life left, in seconds.</summary>
            public float lifetime { get { return m_Lifetime; } set { m_Lifetime = value; } }
            /// <summary>Its life at birth, in seconds.</summary>
            public float startLifetime { get { return m_StartLifetime; } set { m_StartLifetime = value; } }
            /// <summary>Its size.</summary>
            public float size { get { return m_Size; } set { m_Size = value; } }
            /// <summary>Its rotation, in degrees.</summary>
            public float rotation { get { return m_Rotation * 57.29578f; } set { m_Rotation = value * 0.017453292f; } }
            /// <summary>Its angular velocity, in degrees per second.</summary>
            public float angularVelocity { get { return m_AngularVelocity * 57.29578f; } set { m_AngularVelocity = value * 0.017453292f; } }
            /// <summary>Its colour.</summary>
            public Color32 color { get { return m_Color; } set { m_Color = value; } }
            /// <summary>Its random value, fixed at birth.</summary>
            public float randomValue { get { return m_RandomValue; } set { m_RandomValue = value; } }
        }

        /// <summary>Plays the system and its children.</summary>
        public void Play() { Play(true); }

        /// <summary>Plays the system.</summary>
        /// <param name="withChildren">whether its child systems play too</param>
        public void Play(bool withChildren)
        {
            if (withChildren)
            {
                ParticleSystem[] systems = CollectHierarchySystems(this);
                for (int i = 0; i < systems.Length; ++i)
                    Internal_Play(systems[i]);
            }
            else
                Internal_Play(this);
        }

        /// <summary>Stops emitting, for the system and its children.</summary>
        public void Stop() { Stop(true); }

        /// <summary>Stops emitting.</summary>
        /// <param name="withChildren">whether its child systems stop too</param>
        public void Stop(bool withChildren)
        {
            if (withChildren)
            {
                ParticleSystem[] systems = CollectHierarchySystems(this);
                for (int i = 0; i < systems.Length; ++i)
                    Internal_Stop(systems[i]);
            }
            else
                Internal_Stop(this);
        }

        /// <summary>Pauses the system and its children.</summary>
        public void Pause() { Pause(true); }

        /// <summary>Pauses the system.</summary>
        /// <param name="withChildren">whether its child systems pause too</param>
        public void Pause(bool withChildren)
        {
            if (withChildren)
            {
                ParticleSystem[] systems = CollectHierarchySystems(this);
                for (int i = 0; i < systems.Length; ++i)
                    Internal_Pause(systems[i]);
            }
            else
                Internal_Pause(this);
        }

        /// <summary>Removes every particle of the system and its children.</summary>
        public void Clear() { Clear(true); }

        /// <summary>Removes every particle.</summary>
        /// <param name="withChildren">whether its child systems are cleared too</param>
        public void Clear(bool withChildren)
        {
            if (withChildren)
            {
                ParticleSystem[] systems = CollectHierarchySystems(this);
                for (int i = 0; i < systems.Length; ++i)
                    Internal_Clear(systems[i]);
            }
            else
                Internal_Clear(this);
        }

        /// <summary>Runs the system and its children forward by a time, paused after.</summary>
        /// <param name="t">the time, in seconds</param>
        public void Simulate(float t) { Simulate(t, true); }

        /// <summary>Runs the system forward by a time, paused after.</summary>
        /// <param name="t">the time, in seconds</param>
        /// <param name="withChildren">whether its child systems run too</param>
        public void Simulate(float t, bool withChildren)
        {
            if (withChildren)
            {
                ParticleSystem[] systems = CollectHierarchySystems(this);
                for (int i = 0; i < systems.Length; ++i)
                    Internal_Simulate(systems[i], t);
            }
            else
                Internal_Simulate(this, t);
        }

        /// <summary>Whether the system or its children emit or have particles.</summary>
        public bool IsAlive() { return IsAlive(true); }

        /// <summary>Whether the system emits or has particles.</summary>
        /// <param name="withChildren">whether its child systems count</param>
        public bool IsAlive(bool withChildren)
        {
            if (!withChildren)
                return Internal_IsAlive(this);
            ParticleSystem[] systems = CollectHierarchySystems(this);
            for (int i = 0; i < systems.Length; ++i)
            {
                if (Internal_IsAlive(systems[i]))
                    return true;
            }
            return false;
        }

        /// <summary>Emits a number of particles now.</summary>
        /// <param name="count">how many</param>
        public void Emit(int count)
        {
            INTERNAL_CALL_Emit(this, count);
        }

        private static ParticleSystem[] CollectHierarchySystems(ParticleSystem root)
        {
            if (root == null)
                return null;
            List<ParticleSystem> list = new List<ParticleSystem>();
            list.Add(root);
            CollectChildSystems(root.transform, list);
            return list.ToArray();
        }

        private static void CollectChildSystems(Transform transform, List<ParticleSystem> list)
        {
            for (int i = 0; i < transform.childCount; ++i)
            {
                Transform child = transform.GetChild(i);
                ParticleSystem system = child.gameObject.GetComponent<ParticleSystem>();
                if (system != null)
                {
                    list.Add(system);
                    CollectChildSystems(child, list);
                }
            }
        }
    }
}
