using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Puts an object under the physics: forces, velocity, mass and collisions move it.</summary>
    public partial class Rigidbody : Component
    {
        /// <summary>Adds a force in world space.</summary>
        /// <param name="force">the force</param>
        /// <param name="mode">how it is applied</param>
        public void AddForce(Vector3 force, ForceMode mode) { INTERNAL_CALL_AddForce(this, ref force, mode); }
        /// <summary>Adds a force in world space.</summary>
        public void AddForce(Vector3 force) { INTERNAL_CALL_AddForce(this, ref force, ForceMode.Force); }
        /// <summary>Adds a force in world space.</summary>
        /// <param name="x">its x</param>
        /// <param name="y">its y</param>
        /// <param name="z">its z</param>
        /// <param name="mode">how it is applied</param>
        public void AddForce(float x, float y, float z, ForceMode mode) { AddForce(new Vector3(x, y, z), mode); }
        /// <summary>Adds a force in world space.</summary>
        public void AddForce(float x, float y, float z) { AddForce(new Vector3(x, y, z), ForceMode.Force); }

        /// <summary>Adds a force in the body's local space.</summary>
        /// <param name="force">the force</param>
        /// <param name="mode">how it is applied</param>
        public void AddRelativeForce(Vector3 force, ForceMode mode) { INTERNAL_CALL_AddRelativeForce(this, ref force, mode); }
        /// <summary>Adds a force in the body's local space.</summary>
        public void AddRelativeForce(Vector3 force) { INTERNAL_CALL_AddRelativeForce(this, ref force, ForceMode.Force); }
        /// <summary>Adds a force in the body's local space.</summary>
        /// <param name="x">its x</param>
        /// <param name="y">its y</param>
        /// <param name="z">its z</param>
        /// <param name="mode">how it is applied</param>
        public void AddRelativeForce(float x, float y, float z, ForceMode mode) { AddRelativeForce(new Vector3(x, y, z), mode); }
        /// <summary>Adds a force in the body's local space.</summary>
        public void AddRelativeForce(float x, float y, float z) { AddRelativeForce(new Vector3(x, y, z), ForceMode.Force); }

        /// <summary>Adds a torque in world space.</summary>
        /// <param name="torque">the torque</param>
        /// <param name="mode">how it is applied</param>
        public void AddTorque(Vector3 torque, ForceMode mode) { INTERNAL_CALL_AddTorque(this, ref torque, mode); }
        /// <summary>Adds a torque in world space.</summary>
        public void AddTorque(Vector3 torque) { INTERNAL_CALL_AddTorque(this, ref torque, ForceMode.Force); }
        /// <summary>Adds a torque in world space.</summary>
        /// <param name="x">its x</param>
        /// <param name="y">its y</param>
        /// <param name="z">its z</param>
        /// <param name="mode">how it is applied</param>
        public void AddTorque(float x, float y, float z, ForceMode mode) { AddTorque(new Vector3(x, y, z), mode); }
        /// <summary>Adds a torque in world space.</summary>
        public void AddTorque(float x, float y, float z) { AddTorque(new Vector3(x, y, z), ForceMode.Force); }

        /// <summary>Adds a torque in the body's local space.</summary>
        /// <param name="torque">the torque</param>
        /// <param name="mode">how it is applied</param>
        public void AddRelativeTorque(Vector3 torque, ForceMode mode) { INTERNAL_CALL_AddRelativeTorque(this, ref torque, mode); }
        /// <summary>Adds a torque in the body's local space.</summary>
        public void AddRelativeTorque(Vector3 torque) { INTERNAL_CALL_AddRelativeTorque(this, ref torque, ForceMode.Force); }
        /// <summary>Adds a torque in the body's local space.</summary>
        /// <param name="x">its x</param>
        /// <param name="y">its y</param>
        /// <param name="z">its z</param>
        /// <param name="mode">how it is applied</param>
        public void AddRelativeTorque(float x, float y, float z, ForceMode mode) { AddRelativeTorque(new Vector3(x, y, z), mode); }
        /// <summary>Adds a torque in the body's local space.</summary>
        public void AddRelativeTorque(float x, float y, float z) { AddRelativeTorque(new Vector3(x, y, z), ForceMode.Force); }

        /// <summary>Adds a force at a world point, which also turns the body.</summary>
        /// <param name="force">the force</param>
        /// <param name="position">the point</param>
        /// <param name="mode">how it is applied</param>
        public void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) { INTERNAL_CALL_AddForceAtPosition(this, ref force, ref position, mode); }
        /// <summary>Adds a force at a world point, which also turns the body.</summary>
        public void AddForceAtPosition(Vector3 force, Vector3 position) { INTERNAL_CALL_AddForceAtPosition(this, ref force, ref position, ForceMode.Force); }

        /// <summary>Adds the force of an explosion that falls off with distance.</summary>
        /// <param name="explosionForce">the force at the centre</param>
        /// <param name="explosionPosition">the centre</param>
        /// <param name="explosionRadius">how far it reaches</param>
        /// <param name="upwardsModifier">how far below the centre the force seems to come from</param>
        /// <param name="mode">how it is applied</param>
        public void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius, float upwardsModifier, ForceMode mode)
        {
            INTERNAL_CALL_AddExplosionForce(this, explosionForce, ref explosionPosition, explosionRadius, upwardsModifier, mode);
        }

        /// <summary>Adds the force of an explosion that falls off with distance.</summary>
        /// <param name="explosionForce">the force at the centre</param>
        /// <param name="explosionPosition">the centre</param>
        /// <param name="explosionRadius">how far it reaches</param>
        /// <param name="upwardsModifier">how far below the centre the force seems to come from</param>
        public void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius, float upwardsModifier)
        {
            INTERNAL_CALL_AddExplosionForce(this, explosionForce, ref explosionPosition, explosionRadius, upwardsModifier, ForceMode.Force);
        }

        /// <summary>Adds the force of an explosion that falls off with distance.</summary>
        /// <param name="explosionForce">the force at the centre</param>
        /// <param name="explosionPosition">the centre</param>
        /// <param name="explosionRadius">how far it reaches</param>
        public void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius)
        {
            INTERNAL_CALL_AddExplosionForce(this, explosionForce, ref explosionPosition, explosionRadius, 0.0f, ForceMode.Force);
        }

        /// <summary>The point of the body's colliders' bounds nearest to a position.</summary>
        /// <param name="position">the position in world space</param>
        public Vector3 ClosestPointOnBounds(Vector3 position) { return INTERNAL_CALL_ClosestPointOnBounds(this, ref position); }

        private static Vector3 INTERNAL_CALL_ClosestPointOnBounds(Rigidbody self, ref Vector3 position)
        {
            Vector3 result;
            INTERNAL_CALL_ClosestPointOnBounds(self, ref position, out result);
            return result;
        }

        /// <summary>The velocity of a point given in the body's local space.</summary>
        /// <param name="relativePoint">the point</param>
        public Vector3 GetRelativePointVelocity(Vector3 relativePoint) { return INTERNAL_CALL_GetRelativePointVelocity(this, ref relativePoint); }

        private static Vector3 INTERNAL_CALL_GetRelativePointVelocity(Rigidbody self, ref Vector3 relativePoint)
        {
            Vector3 result;
            INTERNAL_CALL_GetRelativePointVelocity(self, ref relativePoint, out result);
            return result;
        }

        /// <summary>The velocity of a point given in world space.</summary>
        /// <param name="worldPoint">the point</param>
        public Vector3 GetPointVelocity(Vector3 worldPoint) { return INTERNAL_CALL_GetPointVelocity(this, ref worldPoint); }

        private static Vector3 INTERNAL_CALL_GetPointVelocity(Rigidbody self, ref Vector3 worldPoint)
        {
            Vector3 result;
            INTERNAL_CALL_GetPointVelocity(self, ref worldPoint, out result);
            return result;
        }

        /// <summary>Moves a kinematic body to a position, sweeping what it passes.</summary>
        /// <param name="position">the position</param>
        public void MovePosition(Vector3 position) { INTERNAL_CALL_MovePosition(this, ref position); }

        /// <summary>Turns a kinematic body to a rotation.</summary>
        /// <param name="rot">the rotation</param>
        public void MoveRotation(Quaternion rot) { INTERNAL_CALL_MoveRotation(this, ref rot); }

        /// <summary>Sets the mass from a density and the colliders' volume.</summary>
        /// <param name="density">the density</param>
        public void SetDensity(float density) { INTERNAL_CALL_SetDensity(this, density); }

        /// <summary>Puts the body to sleep until something wakes it.</summary>
        public void Sleep() { INTERNAL_CALL_Sleep(this); }

        /// <summary>Whether the body sleeps.</summary>
        public bool IsSleeping() { return INTERNAL_CALL_IsSleeping(this); }

        /// <summary>Wakes the body.</summary>
        public void WakeUp() { INTERNAL_CALL_WakeUp(this); }

        /// <summary>Sweeps the body's colliders along a direction; hitInfo tells the nearest hit.</summary>
        /// <param name="direction">the sweep's direction</param>
        /// <param name="hitInfo">the nearest hit</param>
        /// <param name="distance">the sweep's length</param>
        /// <returns>whether it hit</returns>
        public bool SweepTest(Vector3 direction, out RaycastHit hitInfo, float distance) { return INTERNAL_CALL_SweepTest(this, ref direction, out hitInfo, distance); }
        /// <summary>Sweeps the body's colliders endlessly along a direction; hitInfo tells the nearest hit.</summary>
        public bool SweepTest(Vector3 direction, out RaycastHit hitInfo) { return INTERNAL_CALL_SweepTest(this, ref direction, out hitInfo, float.PositiveInfinity); }

        /// <summary>Every hit of the body's colliders swept along a direction.</summary>
        /// <param name="direction">the sweep's direction</param>
        /// <param name="distance">the sweep's length</param>
        public RaycastHit[] SweepTestAll(Vector3 direction, float distance) { return INTERNAL_CALL_SweepTestAll(this, ref direction, distance); }
        /// <summary>Every hit of the body's colliders swept endlessly along a direction.</summary>
        public RaycastHit[] SweepTestAll(Vector3 direction) { return INTERNAL_CALL_SweepTestAll(this, ref direction, float.PositiveInfinity); }

        /// <summary>The same as setting maxAngularVelocity.</summary>
        /// <param name="a">the largest angular velocity</param>
        public void SetMaxAngularVelocity(float a) { maxAngularVelocity = a; }
    }
}
