using System;
using VornaEngine;
using Object = VornaEngine.Object;

namespace StartupScripts
{
    // Keeps an asset reachable through managed memory alone.
    public class AssetHolder : MonoBehaviour
    {
        [NonSerialized] public Object held;
    }

    // The resource calls in their full forms; answers are texts the test compares.
    public static class ResourcesProbe
    {
        static AsyncOperation s_Unload;

        static string Describe(Object found)
        {
            return found == null ? "null" : found.GetType().Name + ":" + found.name;
        }

        public static string Load(string path)
        {
            return Describe(Resources.Load(path, typeof(Object)));
        }

        public static string LoadOfType(string path, string typeName)
        {
            Type type = typeof(Object).Assembly.GetType("VornaEngine." + typeName);
            return Describe(Resources.Load(path, type));
        }

        public static string Builtin(string typeName, string name)
        {
            Type type = typeof(Object).Assembly.GetType("VornaEngine." + typeName);
            return Describe(Resources.GetBuiltinResource(type, name));
        }

        public static string LoadAll(string path)
        {
            Object[] found = Resources.LoadAll(path, typeof(Object));
            string text = found.GetType().GetElementType().Name + "[" + found.Length + "]";
            foreach (Object each in found)
                text += " " + Describe(each);
            return text;
        }

        public static string LoadWithoutType(bool all)
        {
            try
            {
                if (all)
                    Resources.LoadAll("ui", null);
                else
                    Resources.Load("ui", null);
                return "no exception";
            }
            catch (Exception e)
            {
                return e.GetType().FullName + ": " + e.Message;
            }
        }

        // Loads and drops: after this frame returns nothing refers to the asset.
        public static void LoadAndDrop(string path)
        {
            Resources.Load(path, typeof(Object));
        }

        public static void Hold(GameObject holder, string path)
        {
            holder.GetComponent<AssetHolder>().held = Resources.Load(path, typeof(Object));
        }

        public static string Spawn(GameObject prefab)
        {
            return Describe(Object.Instantiate(prefab));
        }

        public static string FindActive(string name)
        {
            return Describe(GameObject.Find(name));
        }

        public static void StartUnload()
        {
            s_Unload = Resources.UnloadUnusedAssets();
        }

        public static string UnloadState()
        {
            return s_Unload == null ? "no operation" : s_Unload.isDone + " " + s_Unload.progress;
        }
    }
}
