using System;
using System.Reflection;

namespace VornaEngine
{
    // Called by the engine by name when it cannot pass a script method's one argument itself.
    internal class SetupCoroutine
    {
        // InvokeMethod | NonPublic | Public | Instance
        const BindingFlags InstanceFlags = (BindingFlags)0x134;
        // InvokeMethod | NonPublic | Public | Static
        const BindingFlags StaticFlags = (BindingFlags)0x138;

        public static object InvokeMember(object behaviour, string name, object variable)
        {
            object[] args = null;
            if (variable != null)
                args = new object[] { variable };
            return behaviour.GetType().InvokeMember(name, InstanceFlags, null, behaviour, args, null, null, null);
        }

        public static object InvokeStatic(Type klass, string name, object variable)
        {
            object[] args = null;
            if (variable != null)
                args = new object[] { variable };
            return klass.InvokeMember(name, StaticFlags, null, null, args, null, null, null);
        }
    }
}
