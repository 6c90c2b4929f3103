using System;
using System.Reflection;
using VornaEngine;

namespace ExportScripts
{
    // Calls of the engine API's resource class and script objects, as scripts make them.
    public static class ResourcesCalls
    {
        public static string NamesOfAll()
        {
            return Names(Resources.FindObjectsOfTypeAll(typeof(GameObject)));
        }

        public static string NamesOfAllThroughObject()
        {
            return Names(VornaEngine.Object.FindObjectsOfTypeAll(typeof(GameObject)));
        }

        static string Names(VornaEngine.Object[] all)
        {
            string names = "";
            foreach (VornaEngine.Object o in all)
                names += ((GameObject)o).name + ";";
            return all.GetType().GetElementType().Name + ":" + names;
        }

        public static string AtPath(string path)
        {
            MethodInfo method = typeof(Resources).GetMethod("LoadAssetAtPath", BindingFlags.Static | BindingFlags.NonPublic);
            object result = method.Invoke(null, new object[] { path, typeof(GameObject) });
            return result == null ? "null" : result.ToString();
        }

        public static void Unload(VornaEngine.Object o) { Resources.UnloadAsset(o); }

        public static string CreateNamed(string name)
        {
            ScriptableObject made = ScriptableObject.CreateInstance(name);
            return (object)made == null ? "null" : made.GetType().Name;
        }

        public static string SetDirtyOfNothing()
        {
            try
            {
                MethodInfo method = typeof(ScriptableObject).GetMethod("INTERNAL_CALL_SetDirty", BindingFlags.Static | BindingFlags.NonPublic);
                method.Invoke(null, new object[] { null });
                return "done";
            }
            catch (TargetInvocationException e)
            {
                return e.InnerException.GetType().FullName + "|" + e.InnerException.Message;
            }
        }
    }
}
