using System;
using System.Reflection;

namespace VornaEngine
{
    // Calls one static method of a type found by name in an assembly loaded at run time.
    public static class StaticMethodBridge
    {
        const string TypeName = "VornaEditor.ScriptBridge";
        const string AssemblyName = "VornaEditor";
        const string MethodName = "Invoke";

        static Type LoadType(string typeName, string assemblyName)
        {
            try
            {
                return Assembly.Load(assemblyName).GetType(typeName);
            }
            catch
            {
                return null;
            }
        }

        static MethodInfo GetStaticMethod(string methodName)
        {
            Type type = LoadType(TypeName, AssemblyName);
            if (type == null)
                throw new InvalidOperationException("The bridge type " + TypeName + " could not be loaded");
            MethodInfo method = type.GetMethod(methodName, BindingFlags.Public | BindingFlags.Static);
            if (method == null)
                throw new InvalidOperationException("The bridge type has no public static method " + methodName);
            return method;
        }

        public static bool Invoke(object target, int a, int b)
        {
            object[] args = new object[] { target, a, b };
            return (bool)GetStaticMethod(MethodName).Invoke(null, args);
        }

        public static bool Invoke(object target, int a)
        {
            return Invoke(target, a, 3000);
        }
    }
}
