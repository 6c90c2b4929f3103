using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The position, rotation and scale of an object, and its place in the hierarchy.</summary>
    public partial class Transform : Component, IEnumerable
    {
        const float Deg2Rad = 0.017453292f;

        /// <summary>The rotation in world space as Euler angles, in degrees.</summary>
        public Vector3 eulerAngles
        {
            get { return rotation.eulerAngles; }
            set { rotation = Quaternion.Euler(value); }
        }

        /// <summary>The object's red axis in world space.</summary>
        public Vector3 right
        {
            get { return rotation * new Vector3(1, 0, 0); }
            set { rotation = Quaternion.FromToRotation(new Vector3(1, 0, 0), value); }
        }

        /// <summary>The object's green axis in world space.</summary>
        public Vector3 up
        {
            get { return rotation * new Vector3(0, 1, 0); }
            set { rotation = Quaternion.FromToRotation(new Vector3(0, 1, 0), value); }
        }

        /// <summary>The object's blue axis in world space.</summary>
        public Vector3 forward
        {
            get { return rotation * new Vector3(0, 0, 1); }
            set { rotation = Quaternion.LookRotation(value); }
        }

        // Self moves along the rotated axes without the scale.
        /// <summary>Moves the object; Self moves along its rotated axes, without the scale.</summary>
        /// <param name="translation">the move</param>
        /// <param name="relativeTo">the axes it is measured along</param>
        public void Translate(Vector3 translation, Space relativeTo)
        {
            if (relativeTo == Space.World)
                position = position + translation;
            else
                position = position + TransformDirection(translation);
        }

        /// <summary>Moves the object along its own axes.</summary>
        /// <param name="translation">the move</param>
        public void Translate(Vector3 translation)
        {
            Translate(translation, Space.Self);
        }

        /// <summary>Moves the object.</summary>
        /// <param name="x">the move along x</param>
        /// <param name="y">the move along y</param>
        /// <param name="z">the move along z</param>
        /// <param name="relativeTo">the axes it is measured along</param>
        public void Translate(float x, float y, float z, Space relativeTo)
        {
            Translate(new Vector3(x, y, z), relativeTo);
        }

        /// <summary>Moves the object along its own axes.</summary>
        /// <param name="x">the move along x</param>
        /// <param name="y">the move along y</param>
        /// <param name="z">the move along z</param>
        public void Translate(float x, float y, float z)
        {
            Translate(x, y, z, Space.Self);
        }

        /// <summary>Moves the object along another transform's axes, or the world's when it is null.</summary>
        /// <param name="translation">the move</param>
        /// <param name="relativeTo">the transform whose axes are used, or null</param>
        public void Translate(Vector3 translation, Transform relativeTo)
        {
            if (relativeTo)
                position = position + relativeTo.TransformDirection(translation);
            else
                position = position + translation;
        }

        /// <summary>Moves the object along another transform's axes, or the world's when it is null.</summary>
        /// <param name="x">the move along x</param>
        /// <param name="y">the move along y</param>
        /// <param name="z">the move along z</param>
        /// <param name="relativeTo">the transform whose axes are used, or null</param>
        public void Translate(float x, float y, float z, Transform relativeTo)
        {
            Translate(new Vector3(x, y, z), relativeTo);
        }

        /// <summary>Turns the object by Euler angles in degrees, z then x then y.</summary>
        /// <param name="eulerAngles">the turn</param>
        /// <param name="relativeTo">the axes it is measured along</param>
        public void Rotate(Vector3 eulerAngles, Space relativeTo)
        {
            Quaternion q = Quaternion.Euler(eulerAngles.x, eulerAngles.y, eulerAngles.z);
            if (relativeTo == Space.Self)
                localRotation = localRotation * q;
            else
                rotation = rotation * (Quaternion.Inverse(rotation) * q * rotation);
        }

        /// <summary>Turns the object by Euler angles in degrees about its own axes.</summary>
        /// <param name="eulerAngles">the turn</param>
        public void Rotate(Vector3 eulerAngles)
        {
            Rotate(eulerAngles, Space.Self);
        }

        /// <summary>Turns the object by Euler angles in degrees.</summary>
        /// <param name="xAngle">about x</param>
        /// <param name="yAngle">about y</param>
        /// <param name="zAngle">about z</param>
        /// <param name="relativeTo">the axes it is measured along</param>
        public void Rotate(float xAngle, float yAngle, float zAngle, Space relativeTo)
        {
            Rotate(new Vector3(xAngle, yAngle, zAngle), relativeTo);
        }

        /// <summary>Turns the object by Euler angles in degrees about its own axes.</summary>
        /// <param name="xAngle">about x</param>
        /// <param name="yAngle">about y</param>
        /// <param name="zAngle">about z</param>
        public void Rotate(float xAngle, float yAngle, float zAngle)
        {
            Rotate(xAngle, yAngle, zAngle, Space.Self);
        }

        /// <summary>Turns the object about an axis.</summary>
        /// <param name="axis">the axis</param>
        /// <param name="angle">the angle in degrees</param>
        /// <param name="relativeTo">the space of the axis</param>
        public void Rotate(Vector3 axis, float angle, Space relativeTo)
        {
            if (relativeTo == Space.Self)
                RotateAround(TransformDirection(axis), angle * Deg2Rad);
            else
                RotateAround(axis, angle * Deg2Rad);
        }

        /// <summary>Turns the object about an axis of its own.</summary>
        /// <param name="axis">the axis</param>
        /// <param name="angle">the angle in degrees</param>
        public void Rotate(Vector3 axis, float angle)
        {
            Rotate(axis, angle, Space.Self);
        }

        // The angle is in degrees here, in radians in the two-argument form.
        /// <summary>Turns the object about an axis through a world point, moving it round the point.</summary>
        /// <param name="point">the point</param>
        /// <param name="axis">the axis in world space</param>
        /// <param name="angle">the angle in degrees (radians in the two-argument form)</param>
        public void RotateAround(Vector3 point, Vector3 axis, float angle)
        {
            Vector3 p = position;
            Quaternion q = Quaternion.AngleAxis(angle, axis);
            Vector3 d = q * (p - point);
            position = point + d;
            RotateAround(axis, angle * Deg2Rad);
        }

        /// <summary>Turns the object so that its forward axis points at a target, its up axis towards worldUp.</summary>
        /// <param name="target">the transform looked at</param>
        /// <param name="worldUp">the direction up should lean to</param>
        public void LookAt(Transform target, Vector3 worldUp)
        {
            if (target)
                LookAt(target.position, worldUp);
        }

        /// <summary>Turns the object so that its forward axis points at a target, its up axis towards the world's.</summary>
        /// <param name="target">the transform looked at</param>
        public void LookAt(Transform target)
        {
            LookAt(target, new Vector3(0, 1, 0));
        }

        /// <summary>Turns the object so that its forward axis points at a point, its up axis towards the world's.</summary>
        /// <param name="worldPosition">the point looked at</param>
        public void LookAt(Vector3 worldPosition)
        {
            Vector3 worldUp = new Vector3(0, 1, 0);
            INTERNAL_CALL_LookAt(this, ref worldPosition, ref worldUp);
        }

        /// <summary>A direction from local to world space, unscaled.</summary>
        /// <param name="x">the x part</param>
        /// <param name="y">the y part</param>
        /// <param name="z">the z part</param>
        public Vector3 TransformDirection(float x, float y, float z)
        {
            return TransformDirection(new Vector3(x, y, z));
        }

        /// <summary>A direction from world to local space, unscaled.</summary>
        /// <param name="x">the x part</param>
        /// <param name="y">the y part</param>
        /// <param name="z">the z part</param>
        public Vector3 InverseTransformDirection(float x, float y, float z)
        {
            return InverseTransformDirection(new Vector3(x, y, z));
        }

        /// <summary>A point from local to world space.</summary>
        /// <param name="x">the x part</param>
        /// <param name="y">the y part</param>
        /// <param name="z">the z part</param>
        public Vector3 TransformPoint(float x, float y, float z)
        {
            return TransformPoint(new Vector3(x, y, z));
        }

        /// <summary>A point from world to local space.</summary>
        /// <param name="x">the x part</param>
        /// <param name="y">the y part</param>
        /// <param name="z">the z part</param>
        public Vector3 InverseTransformPoint(float x, float y, float z)
        {
            return InverseTransformPoint(new Vector3(x, y, z));
        }

        /// <summary>The same as Find.</summary>
        /// <param name="name">the child's name or path</param>
        public Transform FindAlias(string name)
        {
            return Find(name);
        }

        /// <summary>Enumerates the object's direct children.</summary>
        public IEnumerator GetEnumerator()
        {
            return new ChildEnumerator(this);
        }

        // Re-reads the child count at every step, so children removed on the way shorten the walk.
        sealed class ChildEnumerator : IEnumerator
        {
            Transform outer;
            int currentIndex = -1;

            internal ChildEnumerator(Transform outer)
            {
                this.outer = outer;
            }

            public object Current
            {
                get { return outer.GetChild(currentIndex); }
            }

            public bool MoveNext()
            {
                int childCount = outer.childCount;
                return ++currentIndex < childCount;
            }

            public void Reset()
            {
                currentIndex = -1;
            }
        }

        /// <summary>Turns the object so that its forward axis points at a point, its up axis towards worldUp.</summary>
        /// <param name="worldPosition">the point looked at</param>
        /// <param name="worldUp">the direction up should lean to</param>
        public void LookAt(Vector3 worldPosition, Vector3 worldUp)
        {
            INTERNAL_CALL_LookAt(this, ref worldPosition, ref worldUp);
        }

        /// <summary>A direction from local to world space, unscaled.</summary>
        /// <param name="direction">the direction</param>
        public Vector3 TransformDirection(Vector3 direction)
        {
            Vector3 value;
            INTERNAL_CALL_TransformDirection(this, ref direction, out value);
            return value;
        }

        /// <summary>A direction from world to local space, unscaled.</summary>
        /// <param name="direction">the direction</param>
        public Vector3 InverseTransformDirection(Vector3 direction)
        {
            Vector3 value;
            INTERNAL_CALL_InverseTransformDirection(this, ref direction, out value);
            return value;
        }

        /// <summary>A point from local to world space.</summary>
        /// <param name="position">the point</param>
        public Vector3 TransformPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_TransformPoint(this, ref position, out value);
            return value;
        }

        /// <summary>A point from world to local space.</summary>
        /// <param name="position">the point</param>
        public Vector3 InverseTransformPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_InverseTransformPoint(this, ref position, out value);
            return value;
        }

        /// <summary>Turns the object about a world axis through its position.</summary>
        /// <param name="axis">the axis</param>
        /// <param name="angle">the angle in radians</param>
        public void RotateAround(Vector3 axis, float angle)
        {
            INTERNAL_CALL_RotateAround(this, ref axis, angle);
        }

        /// <summary>Turns the object about a local axis through its position.</summary>
        /// <param name="axis">the axis</param>
        /// <param name="angle">the angle in radians</param>
        public void RotateAroundLocal(Vector3 axis, float angle)
        {
            INTERNAL_CALL_RotateAroundLocal(this, ref axis, angle);
        }
    }
}
