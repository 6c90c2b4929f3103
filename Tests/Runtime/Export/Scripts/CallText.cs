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

        public static object Private(Type type, string name, params object[] arguments)
        {
            return type.GetMethod(name, BindingFlags.Static | BindingFlags.NonPublic).Invoke(null, arguments);
        }
    }
}
