using System;

namespace VornaEngine
{
    // The layout forms of the GUI controls, the groups, spaces and the option factories.
    public partial class GUILayout
    {
        public static GUILayoutOption Width(float width)
        {
            return new GUILayoutOption(GUILayoutOptionKind.FixedWidth, width);
        }

        public static GUILayoutOption MinWidth(float minWidth)
        {
            return new GUILayoutOption(GUILayoutOptionKind.MinWidth, minWidth);
        }

        public static GUILayoutOption MaxWidth(float maxWidth)
        {
            return new GUILayoutOption(GUILayoutOptionKind.MaxWidth, maxWidth);
        }

        public static GUILayoutOption Height(float height)
        {
            return new GUILayoutOption(GUILayoutOptionKind.FixedHeight, height);
        }

        public static GUILayoutOption MinHeight(float minHeight)
        {
            return new GUILayoutOption(GUILayoutOptionKind.MinHeight, minHeight);
        }

        public static GUILayoutOption MaxHeight(float maxHeight)
        {
            return new GUILayoutOption(GUILayoutOptionKind.MaxHeight, maxHeight);
        }

        public static GUILayoutOption ExpandWidth(bool expand)
        {
            return new GUILayoutOption(GUILayoutOptionKind.StretchWidth, expand ? 1 : 0);
        }

        public static GUILayoutOption ExpandHeight(bool expand)
        {
            return new GUILayoutOption(GUILayoutOptionKind.StretchHeight, expand ? 1 : 0);
        }
    }
}
