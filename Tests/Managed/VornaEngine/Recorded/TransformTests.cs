using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    [TestFixture]
    public class TransformTests
    {
        delegate void GetVector(IntPtr self, out Vector3 value);
        delegate void SetVector(IntPtr self, ref Vector3 value);
        delegate void GetRotation(IntPtr self, out Quaternion value);
        delegate void SetRotation(IntPtr self, ref Quaternion value);
        delegate void Direction(IntPtr self, ref Vector3 direction, out Vector3 value);
        delegate void Turn(IntPtr self, ref Vector3 axis, float angle);

        // One transform's state: the recorders stand for an engine that rotates directions
        // without scale.
        static Vector3 position;
        static Quaternion rotation, localRotation;

        [RecordedCall("VornaEngine.Transform::INTERNAL_get_position")]
        static readonly GetVector GetPosition = (IntPtr self, out Vector3 value) => { value = position; };

        [RecordedCall("VornaEngine.Transform::INTERNAL_set_position")]
        static readonly SetVector SetPosition = (IntPtr self, ref Vector3 value) => { World.Record("set position", value); position = value; };

        [RecordedCall("VornaEngine.Transform::INTERNAL_get_rotation")]
        static readonly GetRotation GetRotationCall = (IntPtr self, out Quaternion value) => { World.Record("get rotation"); value = rotation; };

        [RecordedCall("VornaEngine.Transform::INTERNAL_set_rotation")]
        static readonly SetRotation SetRotationCall = (IntPtr self, ref Quaternion value) => { World.Record("set rotation"); rotation = value; };

        [RecordedCall("VornaEngine.Transform::INTERNAL_get_localRotation")]
        static readonly GetRotation GetLocalRotation = (IntPtr self, out Quaternion value) => { World.Record("get localRotation"); value = localRotation; };

        [RecordedCall("VornaEngine.Transform::INTERNAL_set_localRotation")]
        static readonly SetRotation SetLocalRotation = (IntPtr self, ref Quaternion value) => { World.Record("set localRotation"); localRotation = value; };

        [RecordedCall("VornaEngine.Transform::INTERNAL_CALL_TransformDirection")]
        static readonly Direction TransformDirection = (IntPtr self, ref Vector3 direction, out Vector3 value) => { value = rotation * direction; };

        [RecordedCall("VornaEngine.Transform::INTERNAL_CALL_RotateAround")]
        static readonly Turn RotateAround = (IntPtr self, ref Vector3 axis, float angle) => World.Record("RotateAround", axis, angle);

        Transform t = new Transform();

        public TransformTests()
        {
            World.Reset();
            position = new Vector3(1, 2, 3);
            rotation = localRotation = Quaternion.identity;
            World.Children[t] = new List<Transform>();
        }

        static void Near(Vector3 expected, Vector3 actual)
        {
            Assert.IsTrue((expected - actual).magnitude < 1e-5f, "expected " + expected.ToString("F5") + ", got " + actual.ToString("F5"));
        }

        [Test]
        public void TranslateMovesAlongTheRotatedAxesOrTheWorldOnes()
        {
            rotation = Quaternion.Euler(0, 90, 0);
            t.Translate(new Vector3(0, 0, 2));
            Near(new Vector3(3, 2, 3), position);
            t.Translate(0, 0, 2, Space.World);
            Near(new Vector3(3, 2, 5), position);
            t.Translate(new Vector3(0, 0, 1), (Transform)null);
            Near(new Vector3(3, 2, 6), position);
        }

        [Test]
        public void RotateInWorldSpaceReadsTheRotationThreeTimes()
        {
            rotation = Quaternion.Euler(30, 0, 0);
            Quaternion start = rotation;
            Quaternion q = Quaternion.Euler(0, 0, 45);
            t.Rotate(new Vector3(0, 0, 45), Space.World);
            Assert.AreEqual(new[] { "get rotation", "get rotation", "get rotation", "set rotation" }, World.Calls.ToArray());
            Assert.AreEqual(start * (Quaternion.Inverse(start) * q * start), rotation);

            World.Calls.Clear();
            t.Rotate(0, 0, 45);
            Assert.AreEqual(new[] { "get localRotation", "set localRotation" }, World.Calls.ToArray());
            Assert.AreEqual(q, localRotation);
        }

        [Test]
        public void TheAxisFormsTurnInRadians()
        {
            t.Rotate(new Vector3(0, 1, 0), 180, Space.World);
            Assert.AreEqual("RotateAround(" + new Vector3(0, 1, 0) + ", " + (180 * 0.017453292f) + ")", World.Calls[0]);

            World.Calls.Clear();
            t.RotateAround(new Vector3(1, 0, 0), new Vector3(0, 0, 1), 90);
            Near(new Vector3(-1, 0, 3), position);
            Assert.AreEqual("RotateAround(" + new Vector3(0, 0, 1) + ", " + (90 * 0.017453292f) + ")", World.Calls[1]);
        }

        [Test]
        public void TheDirectionPropertiesFollowTheRotation()
        {
            rotation = Quaternion.Euler(0, 90, 0);
            Near(new Vector3(0, 0, -1), t.right);
            Near(new Vector3(0, 1, 0), t.up);
            Near(new Vector3(1, 0, 0), t.forward);
            t.forward = new Vector3(0, 0, -1);
            Near(new Vector3(0, 0, -1), t.forward);
            t.up = new Vector3(1, 0, 0);
            Near(new Vector3(1, 0, 0), t.up);
        }

        [Test]
        public void TheEnumeratorRereadsTheChildCountEveryStep()
        {
            List<Transform> children = World.Children[t];
            Transform[] all = { new Transform(), new Transform(), new Transform() };
            children.AddRange(all);
            List<Transform> seen = new List<Transform>();
            foreach (Transform child in t)
            {
                seen.Add(child);
                children.RemoveAt(0);
            }
            Assert.AreEqual(2, seen.Count, "unparenting inside the walk shortens it");
            Assert.IsTrue(ReferenceEquals(all[0], seen[0]) && ReferenceEquals(all[2], seen[1]));

            System.Collections.IEnumerator e = t.GetEnumerator();
            object unused = e.Current;
            Assert.AreEqual("GetChild(-1)", World.Calls[World.Calls.Count - 1], "a fresh enumerator stands before the first child");
            Assert.IsTrue(e.MoveNext());
            Assert.IsFalse(e.MoveNext());
            Assert.IsFalse(e.MoveNext());
            e.Reset();
            Assert.IsTrue(e.MoveNext());
            unused = e.Current;
            Assert.AreEqual("GetChild(0)", World.Calls[World.Calls.Count - 1]);
        }
    }
}
