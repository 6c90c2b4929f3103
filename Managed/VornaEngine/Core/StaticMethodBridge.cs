using System;
using System.Reflection;

namespace VornaEngine
{
    /// <summary>Calls one static method of a type found by name in an assembly loaded at run time.</summary>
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

        /// <summary>Calls the bridge's Invoke with a target and two numbers; throws InvalidOperationException when the bridge is missing.</summary>
        /// <param name="target">the first argument</param>
        /// <param name="a">the second argument</param>
        /// <param name="b">the third argument</param>
        /// <returns>the bridge's answer</returns>
        public static bool Invoke(object target, int a, int b)
        {
            object[] args = new object[] { target, a, b };
            return (bool)GetStaticMethod(MethodName).Invoke(null, args);
        }

        /// <summary>Calls the bridge's Invoke with a target, a number and 3000.</summary>
        /// <param name="target">the first argument</param>
        /// <param name="a">the second argument</param>
        /// <returns>the bridge's answer</returns>
        public static bool Invoke(object target, int a)
        {
            return Invoke(target, a, 3000);
        }
    }
}
