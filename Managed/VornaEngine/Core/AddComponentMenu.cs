using System;

namespace VornaEngine
{
    /// <summary>Places a script in the editor's component menu under a path.</summary>
    public sealed class AddComponentMenu : Attribute
    {
        private string m_AddComponentMenu;

        /// <summary>The attribute with its menu path.</summary>
        /// <param name="menuName">the path, parts separated by /</param>
        public AddComponentMenu(string menuName)
        {
            m_AddComponentMenu = menuName;
        }

        /// <summary>The menu path.</summary>
        public string componentMenu
        {
            get { return m_AddComponentMenu; }
        }
    }
}
