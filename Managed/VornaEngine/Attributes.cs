using System;

namespace VornaEngine
{
    [AttributeUsage(AttributeTargets.Field)]
    public sealed class SerializeField : Attribute
    {
    }

    [AttributeUsage(AttributeTargets.Field)]
    public sealed class HideInInspector : Attribute
    {
    }

    public sealed class SerializePrivateVariables : Attribute
    {
    }

    [AttributeUsage(AttributeTargets.Method)]
    public sealed class ImageEffectOpaque : Attribute
    {
    }

    [AttributeUsage(AttributeTargets.Method)]
    public sealed class ImageEffectTransformsToLDR : Attribute
    {
    }

    [AttributeUsage(AttributeTargets.Method)]
    public sealed class RPC : Attribute
    {
    }

    public sealed class AddComponentMenu : Attribute
    {
        private string m_AddComponentMenu;

        public AddComponentMenu(string menuName)
        {
            m_AddComponentMenu = menuName;
        }

        public string componentMenu
        {
            get { return m_AddComponentMenu; }
        }
    }

    [AttributeUsage(AttributeTargets.Method, AllowMultiple = true)]
    public sealed class ContextMenu : Attribute
    {
        private string m_ItemName;

        public ContextMenu(string name)
        {
            m_ItemName = name;
        }

        public string menuItem
        {
            get { return m_ItemName; }
        }
    }
}
