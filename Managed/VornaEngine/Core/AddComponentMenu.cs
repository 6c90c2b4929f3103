using System;

namespace VornaEngine
{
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
}
