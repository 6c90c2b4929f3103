using System;
using System.Reflection;
using VornaEngine;
using VornaTest;

namespace VornaEngineTests
{
    [TestFixture]
    public class ApplicationTests
    {
        static readonly FieldInfo handlerField = typeof(Application).GetField("s_LogCallback", BindingFlags.Static | BindingFlags.NonPublic);
        static readonly MethodInfo callLogCallback = typeof(Application).GetMethod("CallLogCallback", BindingFlags.Static | BindingFlags.NonPublic);

        [Test]
        public void TheLogCallbackReachesTheStoredHandlerOnly()
        {
            string seen = null;
            callLogCallback.Invoke(null, new object[] { "ignored", "", LogType.Log });
            handlerField.SetValue(null, (LogCallback)((condition, trace, type) => seen = condition + "|" + trace + "|" + type));
            try
            {
                callLogCallback.Invoke(null, new object[] { "message", "trace", LogType.Exception });
            }
            finally
            {
                handlerField.SetValue(null, null);
            }
            Assert.AreEqual("message|trace|Exception", seen);
            Assert.AreEqual(4, (int)LogType.Exception);
            Assert.AreEqual(0, (int)LogType.Error);
        }

        [Test]
        public void TheKeyboardControlIsStoredWithoutNotifications()
        {
            GUIUtility.Internal_SetKeyboardControl(17);
            Assert.AreEqual(17, GUIUtility.Internal_GetKeyboardControl());
            GUIUtility.Internal_SetKeyboardControl(0);
            Assert.AreEqual(0, GUIUtility.Internal_GetKeyboardControl());
        }
    }
}
