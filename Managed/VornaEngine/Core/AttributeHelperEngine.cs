using System;
using System.Collections;

namespace VornaEngine
{
    // Answers the engine's questions about a script class's attributes (called by name).
    internal class AttributeHelperEngine
    {
        public static Type[] GetRequiredComponents(Type klass)
        {
            ArrayList result = null;
            while (klass != null && klass != typeof(MonoBehaviour))
            {
                object[] attributes = klass.GetCustomAttributes(typeof(ComponentRequirementAttribute), false);
                foreach (ComponentRequirementAttribute attribute in attributes)
                {
                    if (result == null && attributes.Length == 1 && klass.BaseType == typeof(MonoBehaviour))
                        return new Type[] { attribute.firstType, attribute.secondType, attribute.thirdType };
                    if (result == null)
                        result = new ArrayList();
                    if (attribute.firstType != null)
                        result.Add(attribute.firstType);
                    if (attribute.secondType != null)
                        result.Add(attribute.secondType);
                    if (attribute.thirdType != null)
                        result.Add(attribute.thirdType);
                }
                klass = klass.BaseType;
            }
            if (result == null)
                return null;
            return (Type[])result.ToArray(typeof(Type));
        }

        public static bool CheckIsEditorScript(Type klass)
        {
            while (klass != null && klass != typeof(MonoBehaviour))
            {
                if (klass.GetCustomAttributes(typeof(EditModeScriptAttribute), false).Length != 0)
                    return true;
                klass = klass.BaseType;
            }
            return false;
        }
    }
}
