using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineTests
{
    [TestFixture]
    public class StaticMethodBridgeTests
    {
        [Test]
        public void AMissingBridgeTypeRaisesBeforeAnyCall()
        {
            Assert.Throws<InvalidOperationException>(() => StaticMethodBridge.Invoke(new object(), 1));
            Assert.Throws<InvalidOperationException>(() => StaticMethodBridge.Invoke(null, 1, 2));
        }
    }
}
