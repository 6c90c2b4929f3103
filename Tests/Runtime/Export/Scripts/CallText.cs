using System;
using System.Reflection;

namespace ExportScripts
{
    // What a call gave, as the tests compare it: "null", the result's text (floats round-trip),
    // or "Namespace.Class|message" of the exception; private statics reached by reflection.
    public static class CallText
    {
        public static string Outcome(Func<object> call)
        {
            try
            {
                object result = call();
                if (result is float)
                    return ((float)result).ToString("R");
                return result == null ? "null" : result.ToString();
            }
            catch (Exception e)
            {
                if (e is TargetInvocationException && e.InnerException != null)
                    e = e.InnerException;
                return e.GetType().FullName + "|" + e.Message;
            }
        }

        // The private static method of that name taking as many arguments (a call filling a struct
        // shares its name with the method returning it).
        public static object Private(Type type, string name, params object[] arguments)
        {
            foreach (MethodInfo method in type.GetMethods(BindingFlags.Static | BindingFlags.NonPublic))
            {
                if (method.Name == name && method.GetParameters().Length == arguments.Length)
                    return method.Invoke(null, arguments);
            }
            throw new MissingMethodException(type.FullName, name);
        }
    }
}
