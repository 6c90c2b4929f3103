using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class ParticleSystem : Component
    {
        // One live particle, copied byte for byte to and from the engine's arrays.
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

            public Vector3 position { get { return m_Position; } set { m_Position = value; } }
            public Vector3 velocity { get { return m_Velocity; } set { m_Velocity = value; } }
            public float lifetime { get { return m_Lifetime; } set { m_Lifetime = value; } }
            public float startLifetime { get { return m_StartLifetime; } set { m_StartLifetime = value; } }
            public float size { get { return m_Size; } set { m_Size = value; } }
            public float rotation { get { return m_Rotation * 57.29578f; } set { m_Rotation = value * 0.017453292f; } }
            public float angularVelocity { get { return m_AngularVelocity * 57.29578f; } set { m_AngularVelocity = value * 0.017453292f; } }
            public Color32 color { get { return m_Color; } set { m_Color = value; } }
            public float randomValue { get { return m_RandomValue; } set { m_RandomValue = value; } }
        }

        public Color startColor
        {
            get { Color value; INTERNAL_get_startColor(out value); return value; }
            set { INTERNAL_set_startColor(ref value); }
        }

        public void Play() { Play(true); }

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

        public void Stop() { Stop(true); }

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

        public void Pause() { Pause(true); }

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

        public void Clear() { Clear(true); }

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

        public void Simulate(float t) { Simulate(t, true); }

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

        public bool IsAlive() { return IsAlive(true); }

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
