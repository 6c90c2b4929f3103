using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    [TestFixture]
    public class ObjectTests
    {
        delegate IntPtr Clone(IntPtr original);
        delegate IntPtr Place(IntPtr original, ref Vector3 position, ref Quaternion rotation);
        delegate void DestroyAfter(IntPtr obj, float t);
        delegate void DestroyNow(IntPtr obj, [MarshalAs(UnmanagedType.U1)] bool allowDestroyingAssets);
        delegate IntPtr Query(IntPtr type);

        [RecordedCall("VornaEngine.Object::Internal_CloneSingle")]
        static readonly Clone CloneSingle = original =>
        {
            World.Record("Internal_CloneSingle", RecordedCalls.ObjectAt(original));
            return World.Return(World.Make<Transform>(true));
        };

        [RecordedCall("VornaEngine.Object::INTERNAL_CALL_Internal_InstantiateSingle")]
        static readonly Place InstantiateSingle = (IntPtr original, ref Vector3 position, ref Quaternion rotation) =>
        {
            World.Record("INTERNAL_CALL_Internal_InstantiateSingle", RecordedCalls.ObjectAt(original), position, rotation);
            return World.Return(World.Make<Transform>(true));
        };

        [RecordedCall("VornaEngine.Object::Destroy")]
        static readonly DestroyAfter Destroy = (obj, t) => World.Record("Destroy", RecordedCalls.ObjectAt(obj), t);

        [RecordedCall("VornaEngine.Object::DestroyObject")]
        static readonly DestroyAfter DestroyObject = (obj, t) => World.Record("DestroyObject", RecordedCalls.ObjectAt(obj), t);

        [RecordedCall("VornaEngine.Object::DestroyImmediate")]
        static readonly DestroyNow DestroyImmediate = (obj, allow) => World.Record("DestroyImmediate", RecordedCalls.ObjectAt(obj), allow);

        // Answers by the queried type's name: none, two objects, or the refused query's null.
        [RecordedCall("VornaEngine.Object::FindObjectsOfType")]
        static readonly Query FindObjectsOfType = type =>
        {
            Type t = (Type)RecordedCalls.ObjectAt(type);
            World.Record("FindObjectsOfType", t.Name);
            if (t == typeof(Light))
                return World.Return(new VornaEngine.Object[0]);
            if (t == typeof(Transform))
                return World.Return(new VornaEngine.Object[] { first, second });
            return IntPtr.Zero;
        };

        static Transform first, second;

        public ObjectTests()
        {
            World.Reset();
        }

        [Test]
        public void EqualityAlwaysAsksTheEngineEvenForPlainNulls()
        {
            Transform none = null;
            Assert.IsTrue(none == null);
            Assert.IsFalse(none != null);
            Assert.AreEqual(new[] { "CompareBaseObjects(null, null)", "CompareBaseObjects(null, null)" }, World.Calls.ToArray());
        }

        [Test]
        public void ADeadWrapperEqualsNullYetKeepsItsID()
        {
            Transform dead = World.Make<Transform>(false);
            int id = dead.GetInstanceID();
            Assert.IsTrue(dead == null);
            Assert.IsTrue(null == dead);
            Assert.IsFalse(dead);
            Assert.IsTrue(dead.Equals(null));
            Assert.IsTrue(dead.Equals("not a wrapper"));
            Assert.AreEqual(id, dead.GetInstanceID());
            Assert.AreEqual(id, dead.GetHashCode());
            Assert.AreEqual("CompareBaseObjects(#" + id + ", null)", World.Calls[World.Calls.Count - 1],
                            "an object that is no wrapper is passed as null");
        }

        [Test]
        public void TwoWrappersOfOneEngineObjectAreEqual()
        {
            Transform a = World.Make<Transform>(true);
            Transform b = World.Make<Transform>(true);
            World.SetInstanceID(b, a.GetInstanceID());
            Transform other = World.Make<Transform>(true);
            Assert.IsTrue(a == b && a.Equals(b));
            Assert.IsTrue(a != other);
            Assert.IsFalse(a.Equals(other));
            Assert.IsTrue(a);
            Assert.AreEqual("CompareBaseObjects(#" + a.GetInstanceID() + ", null)", World.Calls[World.Calls.Count - 1]);
        }

        [Test]
        public void InstantiateRefusesOnlyANullReference()
        {
            ArgumentException placed = Assert.Throws<ArgumentException>(() => VornaEngine.Object.Instantiate(null, Vector3.zero, Quaternion.identity));
            ArgumentException plain = Assert.Throws<ArgumentException>(() => VornaEngine.Object.Instantiate(null));
            Assert.AreNotEqual(placed.Message, plain.Message);
            Assert.AreEqual(0, World.Calls.Count, "no engine call for a null source");

            Transform dead = World.Make<Transform>(false);
            VornaEngine.Object clone = VornaEngine.Object.Instantiate(dead);
            Assert.IsTrue(clone);
            VornaEngine.Object.Instantiate(dead, new Vector3(1, 2, 3), new Quaternion(0, 0, 0.6f, 0.8f));
            Assert.AreEqual("Internal_CloneSingle(#" + dead.GetInstanceID() + ")", World.Calls[0]);
            Assert.AreEqual("INTERNAL_CALL_Internal_InstantiateSingle(#" + dead.GetInstanceID() + ", "
                            + new Vector3(1, 2, 3) + ", " + new Quaternion(0, 0, 0.6f, 0.8f) + ")", World.Calls[2]);
        }

        [Test]
        public void TheShortDestroyFormsPassTheirDefaults()
        {
            Transform t = World.Make<Transform>(true);
            VornaEngine.Object.Destroy(t);
            VornaEngine.Object.DestroyObject(t);
            VornaEngine.Object.DestroyImmediate(t);
            VornaEngine.Object.Destroy(null, 2.5f);
            string id = "#" + t.GetInstanceID();
            Assert.AreEqual(new[] { "Destroy(" + id + ", 0)", "DestroyObject(" + id + ", 0)", "DestroyImmediate(" + id + ", False)", "Destroy(null, " + World.Name(2.5f) + ")" },
                            World.Calls.ToArray());
        }

        [Test]
        public void FindObjectOfTypeTakesTheFirstOfTheEnginesArray()
        {
            first = World.Make<Transform>(true);
            second = World.Make<Transform>(true);
            Assert.IsTrue(ReferenceEquals(first, VornaEngine.Object.FindObjectOfType(typeof(Transform))));
            Assert.IsTrue(ReferenceEquals(null, VornaEngine.Object.FindObjectOfType(typeof(Light))));
            Assert.Throws<NullReferenceException>(() => VornaEngine.Object.FindObjectOfType(typeof(string)));
        }
    }
}
