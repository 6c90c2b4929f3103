using System;

namespace VornaEngine
{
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
