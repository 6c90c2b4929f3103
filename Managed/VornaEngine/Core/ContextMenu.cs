using System;

namespace VornaEngine
{
    /// <summary>Adds a script method to the context menu of its component in the editor.</summary>
    [AttributeUsage(AttributeTargets.Method, AllowMultiple = true)]
    public sealed class ContextMenu : Attribute
    {
        private string m_ItemName;

        /// <summary>The attribute with its menu item's name.</summary>
        /// <param name="name">the item's name</param>
        public ContextMenu(string name)
        {
            m_ItemName = name;
        }

        /// <summary>The menu item's name.</summary>
        public string menuItem
        {
            get { return m_ItemName; }
        }
    }
}
