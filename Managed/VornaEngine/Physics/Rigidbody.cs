using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class Rigidbody : Component
    {
        public Vector3 velocity
        {
            get { Vector3 value; INTERNAL_get_velocity(out value); return value; }
            set { INTERNAL_set_velocity(ref value); }
        }

        public Vector3 angularVelocity
        {
            get { Vector3 value; INTERNAL_get_angularVelocity(out value); return value; }
            set { INTERNAL_set_angularVelocity(ref value); }
        }

        public Vector3 centerOfMass
        {
            get { Vector3 value; INTERNAL_get_centerOfMass(out value); return value; }
            set { INTERNAL_set_centerOfMass(ref value); }
        }

        public Quaternion inertiaTensorRotation
        {
            get { Quaternion value; INTERNAL_get_inertiaTensorRotation(out value); return value; }
            set { INTERNAL_set_inertiaTensorRotation(ref value); }
        }

        public Vector3 inertiaTensor
        {
            get { Vector3 value; INTERNAL_get_inertiaTensor(out value); return value; }
            set { INTERNAL_set_inertiaTensor(ref value); }
        }

        public Vector3 position
        {
            get { Vector3 value; INTERNAL_get_position(out value); return value; }
            set { INTERNAL_set_position(ref value); }
        }

        public Quaternion rotation
        {
            get { Quaternion value; INTERNAL_get_rotation(out value); return value; }
            set { INTERNAL_set_rotation(ref value); }
        }

        public Vector3 worldCenterOfMass
        {
            get { Vector3 value; INTERNAL_get_worldCenterOfMass(out value); return value; }
        }

        public void AddForce(Vector3 force, ForceMode mode) { INTERNAL_CALL_AddForce(this, ref force, mode); }
        public void AddForce(Vector3 force) { INTERNAL_CALL_AddForce(this, ref force, ForceMode.Force); }
        public void AddForce(float x, float y, float z, ForceMode mode) { AddForce(new Vector3(x, y, z), mode); }
        public void AddForce(float x, float y, float z) { AddForce(new Vector3(x, y, z), ForceMode.Force); }

        public void AddRelativeForce(Vector3 force, ForceMode mode) { INTERNAL_CALL_AddRelativeForce(this, ref force, mode); }
        public void AddRelativeForce(Vector3 force) { INTERNAL_CALL_AddRelativeForce(this, ref force, ForceMode.Force); }
        public void AddRelativeForce(float x, float y, float z, ForceMode mode) { AddRelativeForce(new Vector3(x, y, z), mode); }
        public void AddRelativeForce(float x, float y, float z) { AddRelativeForce(new Vector3(x, y, z), ForceMode.Force); }

        public void AddTorque(Vector3 torque, ForceMode mode) { INTERNAL_CALL_AddTorque(this, ref torque, mode); }
        public void AddTorque(Vector3 torque) { INTERNAL_CALL_AddTorque(this, ref torque, ForceMode.Force); }
        public void AddTorque(float x, float y, float z, ForceMode mode) { AddTorque(new Vector3(x, y, z), mode); }
        public void AddTorque(float x, float y, float z) { AddTorque(new Vector3(x, y, z), ForceMode.Force); }

        public void AddRelativeTorque(Vector3 torque, ForceMode mode) { INTERNAL_CALL_AddRelativeTorque(this, ref torque, mode); }
        public void AddRelativeTorque(Vector3 torque) { INTERNAL_CALL_AddRelativeTorque(this, ref torque, ForceMode.Force); }
        public void AddRelativeTorque(float x, float y, float z, ForceMode mode) { AddRelativeTorque(new Vector3(x, y, z), mode); }
        public void AddRelativeTorque(float x, float y, float z) { AddRelativeTorque(new Vector3(x, y, z), ForceMode.Force); }

        public void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) { INTERNAL_CALL_AddForceAtPosition(this, ref force, ref position, mode); }
        public void AddForceAtPosition(Vector3 force, Vector3 position) { INTERNAL_CALL_AddForceAtPosition(this, ref force, ref position, ForceMode.Force); }

        public void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius, float upwardsModifier, ForceMode mode)
        {
            INTERNAL_CALL_AddExplosionForce(this, explosionForce, ref explosionPosition, explosionRadius, upwardsModifier, mode);
        }

        public void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius, float upwardsModifier)
        {
            INTERNAL_CALL_AddExplosionForce(this, explosionForce, ref explosionPosition, explosionRadius, upwardsModifier, ForceMode.Force);
        }

        public void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius)
        {
            INTERNAL_CALL_AddExplosionForce(this, explosionForce, ref explosionPosition, explosionRadius, 0.0f, ForceMode.Force);
        }

        public Vector3 ClosestPointOnBounds(Vector3 position) { return INTERNAL_CALL_ClosestPointOnBounds(this, ref position); }

        private static Vector3 INTERNAL_CALL_ClosestPointOnBounds(Rigidbody self, ref Vector3 position)
        {
            Vector3 result;
            INTERNAL_CALL_ClosestPointOnBounds(self, ref position, out result);
            return result;
        }

        public Vector3 GetRelativePointVelocity(Vector3 relativePoint) { return INTERNAL_CALL_GetRelativePointVelocity(this, ref relativePoint); }

        private static Vector3 INTERNAL_CALL_GetRelativePointVelocity(Rigidbody self, ref Vector3 relativePoint)
        {
            Vector3 result;
            INTERNAL_CALL_GetRelativePointVelocity(self, ref relativePoint, out result);
            return result;
        }

        public Vector3 GetPointVelocity(Vector3 worldPoint) { return INTERNAL_CALL_GetPointVelocity(this, ref worldPoint); }

        private static Vector3 INTERNAL_CALL_GetPointVelocity(Rigidbody self, ref Vector3 worldPoint)
        {
            Vector3 result;
            INTERNAL_CALL_GetPointVelocity(self, ref worldPoint, out result);
            return result;
        }

        public void MovePosition(Vector3 position) { INTERNAL_CALL_MovePosition(this, ref position); }

        public void MoveRotation(Quaternion rot) { INTERNAL_CALL_MoveRotation(this, ref rot); }

        public void SetDensity(float density) { INTERNAL_CALL_SetDensity(this, density); }

        public void Sleep() { INTERNAL_CALL_Sleep(this); }

        public bool IsSleeping() { return INTERNAL_CALL_IsSleeping(this); }

        public void WakeUp() { INTERNAL_CALL_WakeUp(this); }

        public bool SweepTest(Vector3 direction, out RaycastHit hitInfo, float distance) { return INTERNAL_CALL_SweepTest(this, ref direction, out hitInfo, distance); }
        public bool SweepTest(Vector3 direction, out RaycastHit hitInfo) { return INTERNAL_CALL_SweepTest(this, ref direction, out hitInfo, float.PositiveInfinity); }

        public RaycastHit[] SweepTestAll(Vector3 direction, float distance) { return INTERNAL_CALL_SweepTestAll(this, ref direction, distance); }
        public RaycastHit[] SweepTestAll(Vector3 direction) { return INTERNAL_CALL_SweepTestAll(this, ref direction, float.PositiveInfinity); }

        public void SetMaxAngularVelocity(float a) { maxAngularVelocity = a; }
    }
}
