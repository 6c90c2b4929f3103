using System;
using System.Reflection;
using VornaEngine;
using VornaTest;

namespace VornaEngineTests
{
    [TestFixture]
    public class NativeReferenceTests
    {
        class AnimationStateLike : NativeReference
        {
        }

        static T WithPointer<T>(T reference, long pointer) where T : NativeReference
        {
            typeof(NativeReference).GetField("nativePointer", BindingFlags.NonPublic | BindingFlags.Instance)
                .SetValue(reference, new IntPtr(pointer));
            return reference;
        }

        [Test]
        public void AZeroPointerCountsAsNullInBothOrders()
        {
            NativeReference empty = new NativeReference();
            NativeReference none = null;
            Assert.IsTrue(empty == null);
            Assert.IsTrue(null == empty);
            Assert.IsTrue(empty == none && none == empty);
            Assert.IsFalse(empty != null);
            Assert.IsFalse(empty);
            Assert.IsFalse(none);
            Assert.IsTrue(empty.Equals(null));
            Assert.IsTrue(empty.Equals("not a reference"));
        }

        [Test]
        public void ReferencesWithOnePointerAreEqualWithOneHash()
        {
            NativeReference a = WithPointer(new NativeReference(), 0x7f00123450);
            NativeReference b = WithPointer(new AnimationStateLike(), 0x7f00123450);
            NativeReference c = WithPointer(new NativeReference(), 0x7f00123460);
            Assert.IsTrue(a == b);
            Assert.IsTrue(a.Equals(b) && b.Equals(a));
            Assert.AreEqual(a.GetHashCode(), b.GetHashCode());
            Assert.AreEqual(unchecked((int)0x00123450), a.GetHashCode());
            Assert.IsTrue(a != c);
            Assert.IsFalse(a == null || null == a);
            Assert.IsTrue(a);
            Assert.IsFalse(a.Equals("not a reference"));
            Assert.IsFalse(a.Equals(new object()));
        }
    }
}
