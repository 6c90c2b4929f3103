using System;
using System.Reflection;
using VornaEngine;
using VornaTest;

namespace VornaEngineTests
{
    class Target : MonoBehaviour
    {
        public string received = "nothing";
        public static string staticReceived = "nothing";

        string Plain()
        {
            return "plain";
        }

        float Half(float value)
        {
            received = "float " + value;
            return value / 2;
        }

        void TakesObject(object value)
        {
            received = value == null ? "null" : value.ToString();
        }

        static int Twice(int value)
        {
            staticReceived = "int " + value;
            return value * 2;
        }
    }

    [TestFixture]
    public class SetupCoroutineTests
    {
        [Test]
        public void InvokeMemberConvertsThroughTheBinder()
        {
            Target target = new Target();
            Assert.AreEqual(2.5f, (float)SetupCoroutine.InvokeMember(target, "Half", 5));
            Assert.AreEqual("float 5", target.received);
        }

        [Test]
        public void ANullArgumentPassesNoArgumentList()
        {
            Target target = new Target();
            Assert.AreEqual("plain", (string)SetupCoroutine.InvokeMember(target, "Plain", null));
            Assert.Throws<MissingMethodException>(() => SetupCoroutine.InvokeMember(target, "TakesObject", null));
            Assert.AreEqual("nothing", target.received);
        }

        [Test]
        public void InvokeStaticCallsTheStaticMethodOfTheType()
        {
            Assert.AreEqual(14, (int)SetupCoroutine.InvokeStatic(typeof(Target), "Twice", 7));
            Assert.AreEqual("int 7", Target.staticReceived);
            Assert.Throws<MissingMethodException>(() => SetupCoroutine.InvokeStatic(typeof(Target), "Half", 1.0f));
        }

        [Test]
        public void WaitForSecondsHoldsItsSeconds()
        {
            FieldInfo seconds = typeof(WaitForSeconds).GetFields(BindingFlags.Instance | BindingFlags.NonPublic)[0];
            Assert.AreEqual(2.0f, (float)seconds.GetValue(new WaitForSeconds(2)));
        }
    }
}
