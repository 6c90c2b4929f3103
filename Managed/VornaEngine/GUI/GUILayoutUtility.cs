using System;
using System.Collections.Generic;
using System.Collections;

namespace VornaEngine
{
    /// <summary>
    /// The automatic layout: the layout event collects size requests into a tree of groups, which
    /// is then measured; the later events of the frame read the rectangles back in the same order.
    /// </summary>
    public partial class GUILayoutUtility
    {
        static partial void CreateWordWrapEntry(GUIStyle style, GUIContent content, GUILayoutOption[] options, ref GUILayoutEntry entry)
        {
            entry = new GUIWordWrapEntry(style, content, options);
        }

        static partial void CreateAspectEntry(float aspect, GUILayoutOption[] options, ref GUILayoutEntry entry)
        {
            entry = new GUIAspectEntry(aspect, options);
        }

        internal sealed class LayoutCache
        {
            internal GUILayoutGroup topLevel = new GUILayoutGroup();
            internal Stack layoutGroups = new Stack();
            internal GUILayoutGroup windows = new GUILayoutGroup();

            internal LayoutCache()
            {
                layoutGroups.Push(topLevel);
            }
        }

        static readonly Dictionary<int, LayoutCache> storedLayouts = new Dictionary<int, LayoutCache>();
        static readonly Dictionary<int, LayoutCache> storedWindows = new Dictionary<int, LayoutCache>();
        internal static LayoutCache current = new LayoutCache();
        static readonly Rect placeholderRect = new Rect(0, 0, 1, 1);
        static GUIStyle s_SpaceStyle;

        // The style that marks space entries: no margins and no spacing of their own.
        internal static GUIStyle spaceStyle
        {
            get
            {
                if (s_SpaceStyle == null)
                    s_SpaceStyle = new GUIStyle();
                s_SpaceStyle.stretchWidth = false;
                return s_SpaceStyle;
            }
        }

        internal static void ClearCachedLayouts()
        {
            storedLayouts.Clear();
            storedWindows.Clear();
        }

        internal static LayoutCache SelectLayoutCache(int instanceID, bool isWindow)
        {
            Dictionary<int, LayoutCache> table = isWindow ? storedWindows : storedLayouts;
            LayoutCache cache;
            if (!table.TryGetValue(instanceID, out cache))
            {
                cache = new LayoutCache();
                table[instanceID] = cache;
            }
            current.topLevel = cache.topLevel;
            current.layoutGroups = cache.layoutGroups;
            current.windows = cache.windows;
            return cache;
        }

        // The number of behaviour caches, for checks that a call without layout made none.
        internal static int storedLayoutCount
        {
            get { return storedLayouts.Count; }
        }

        internal static bool HasStoredLayout(int instanceID)
        {
            return storedLayouts.ContainsKey(instanceID);
        }

        static bool IsLayoutEvent()
        {
            return Event.current.type == EventType.Layout;
        }

        internal static void Begin(int instanceID)
        {
            LayoutCache cache = SelectLayoutCache(instanceID, false);
            if (IsLayoutEvent())
            {
                current.topLevel = cache.topLevel = new GUILayoutGroup();
                current.layoutGroups.Clear();
                current.layoutGroups.Push(current.topLevel);
                current.windows = cache.windows = new GUILayoutGroup();
            }
        }

        internal static void BeginWindow(int windowID, GUIStyle style, GUILayoutOption[] options)
        {
            LayoutCache cache = SelectLayoutCache(windowID, true);
            if (IsLayoutEvent())
            {
                current.topLevel = cache.topLevel = new GUILayoutGroup();
                current.topLevel.style = style;
                current.topLevel.windowID = windowID;
                if (options != null)
                    current.topLevel.ApplyOptions(options);
                current.layoutGroups.Clear();
                current.layoutGroups.Push(current.topLevel);
                current.windows = cache.windows = new GUILayoutGroup();
            }
        }

        internal static void Layout()
        {
            if (IsLayoutEvent())
                LayoutCurrent();
        }

        internal static void LayoutCurrent()
        {
            GUILayoutGroup root = current.topLevel;
            if (root.windowID == -1)
            {
                root.CalcWidth();
                root.SetHorizontal(0f, Mathf.Min((float)Screen.width, root.maxWidth));
                root.CalcHeight();
                root.SetVertical(0f, Mathf.Min((float)Screen.height, root.maxHeight));
                LayoutFreeGroup(current.windows);
            }
            else
            {
                LayoutSingleGroup(root);
                LayoutFreeGroup(current.windows);
            }
        }

        internal static void LayoutToScreen()
        {
            GUILayoutGroup root = current.topLevel;
            root.CalcWidth();
            root.SetHorizontal(0f, (float)Screen.width);
            root.CalcHeight();
            root.SetVertical(0f, (float)Screen.height);
            LayoutFreeGroup(current.windows);
        }

        internal static float LayoutToWidth(float width)
        {
            GUILayoutGroup root = current.topLevel;
            if (root != null && root.windowID == -1)
            {
                root.CalcWidth();
                root.SetHorizontal(0f, width);
                root.CalcHeight();
                root.SetVertical(0f, Mathf.Min((float)Screen.height, root.maxHeight));
                float height = root.minHeight;
                LayoutFreeGroup(current.windows);
                return height;
            }
            if (root != null)
                LayoutSingleGroup(root);
            return 0f;
        }

        internal static void LayoutFreeGroup(GUILayoutGroup group)
        {
            foreach (GUILayoutEntry entry in group.entries)
                LayoutSingleGroup((GUILayoutGroup)entry);
            group.ResetCursor();
        }

        internal static void LayoutSingleGroup(GUILayoutGroup g)
        {
            if (g.isWindow)
            {
                LayoutWindowRoot(g);
                return;
            }
            float minWidth = g.minWidth, maxWidth = g.maxWidth;
            g.CalcWidth();
            g.SetHorizontal(g.rect.x, GUILayoutGroup.Clamp(g.maxWidth, minWidth, maxWidth));
            float minHeight = g.minHeight, maxHeight = g.maxHeight;
            g.CalcHeight();
            g.SetVertical(g.rect.y, GUILayoutGroup.Clamp(g.maxHeight, minHeight, maxHeight));
        }

        // A window's root is laid out against its window record, which the windows keep.
        static partial void LayoutWindowRoot(GUILayoutGroup g);

        // Entries whose height follows their width, and entries of a fixed aspect, come from the
        // layout controls; without them a request is measured as it stands.
        static partial void CreateWordWrapEntry(GUIStyle style, GUIContent content, GUILayoutOption[] options, ref GUILayoutEntry entry);
        static partial void CreateAspectEntry(float aspect, GUILayoutOption[] options, ref GUILayoutEntry entry);

        internal static GUILayoutGroup CreateGroupOfType(Type layoutType)
        {
            if (!typeof(GUILayoutGroup).IsAssignableFrom(layoutType))
                throw new ArgumentException("A layout group must be a GUILayoutGroup");
            return (GUILayoutGroup)Activator.CreateInstance(layoutType);
        }

        internal static GUILayoutGroup BeginLayoutGroup(GUIStyle style, GUILayoutOption[] options, Type layoutType)
        {
            return BeginGroupIn(current.topLevel, style, options, layoutType);
        }

        static GUILayoutGroup BeginGroupIn(GUILayoutGroup parent, GUIStyle style, GUILayoutOption[] options, Type layoutType)
        {
            GUILayoutGroup g;
            EventType type = Event.current.type;
            if (type == EventType.Layout || type == EventType.Used)
            {
                g = CreateGroupOfType(layoutType);
                g.style = style;
                if (options != null)
                    g.ApplyOptions(options);
                parent.Add(g);
            }
            else
            {
                g = parent.GetNext() as GUILayoutGroup;
                if (g == null)
                    throw new ArgumentException("GUILayout: Mismatched LayoutGroup." + type);
                g.ResetCursor();
            }
            current.layoutGroups.Push(g);
            current.topLevel = g;
            return g;
        }

        internal static void EndLayoutGroup()
        {
            current.layoutGroups.Pop();
            current.topLevel = (GUILayoutGroup)current.layoutGroups.Peek();
        }

        internal static GUILayoutGroup BeginLayoutArea(GUIStyle style, Type layoutType)
        {
            return BeginGroupIn(current.windows, style, null, layoutType);
        }

        internal static GUILayoutGroup DoBeginLayoutArea(GUIStyle style, Type layoutType)
        {
            return BeginLayoutArea(style, layoutType);
        }

        internal static GUILayoutGroup topLevel
        {
            get { return current.topLevel; }
        }

        /// <summary>A rectangle for content drawn in a style.</summary>
        /// <param name="content">the content</param>
        /// <param name="style">the style</param>
        public static Rect GetRect(GUIContent content, GUIStyle style)
        {
            return DoGetRect(content, style, null);
        }

        /// <summary>A rectangle for content drawn in a style.</summary>
        /// <param name="content">the content</param>
        /// <param name="style">the style</param>
        /// <param name="options">size options</param>
        public static Rect GetRect(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoGetRect(content, style, options);
        }

        static Rect DoGetRect(GUIContent content, GUIStyle style, GUILayoutOption[] options)
        {
            GUIUtility.CheckOnGUI();
            switch (Event.current.type)
            {
                case EventType.Layout:
                    GUILayoutEntry entry = null;
                    if (style.isHeightDependantOnWidth)
                        CreateWordWrapEntry(style, content, options, ref entry);
                    if (entry == null)
                    {
                        Vector2 size = style.CalcSize(content);
                        entry = new GUILayoutEntry(size.x, size.x, size.y, size.y, style, options);
                    }
                    current.topLevel.Add(entry);
                    return placeholderRect;
                case EventType.Used:
                    return placeholderRect;
                default:
                    return current.topLevel.GetNext().rect;
            }
        }

        /// <summary>A rectangle of a size.</summary>
        /// <param name="width">the width</param>
        /// <param name="height">the height</param>
        public static Rect GetRect(float width, float height)
        {
            return DoGetRect(width, width, height, height, GUIStyle.none, null);
        }

        /// <summary>A rectangle of a size, with the style's margins.</summary>
        /// <param name="width">the width</param>
        /// <param name="height">the height</param>
        /// <param name="style">the style</param>
        public static Rect GetRect(float width, float height, GUIStyle style)
        {
            return DoGetRect(width, width, height, height, style, null);
        }

        /// <summary>A rectangle of a size.</summary>
        /// <param name="width">the width</param>
        /// <param name="height">the height</param>
        /// <param name="options">size options</param>
        public static Rect GetRect(float width, float height, params GUILayoutOption[] options)
        {
            return DoGetRect(width, width, height, height, GUIStyle.none, options);
        }

        /// <summary>A rectangle of a size, with the style's margins.</summary>
        /// <param name="width">the width</param>
        /// <param name="height">the height</param>
        /// <param name="style">the style</param>
        /// <param name="options">size options</param>
        public static Rect GetRect(float width, float height, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoGetRect(width, width, height, height, style, options);
        }

        /// <summary>A rectangle within size limits.</summary>
        /// <param name="minWidth">the least width</param>
        /// <param name="maxWidth">the most width</param>
        /// <param name="minHeight">the least height</param>
        /// <param name="maxHeight">the most height</param>
        public static Rect GetRect(float minWidth, float maxWidth, float minHeight, float maxHeight)
        {
            return DoGetRect(minWidth, maxWidth, minHeight, maxHeight, GUIStyle.none, null);
        }

        /// <summary>A rectangle within size limits, with the style's margins.</summary>
        /// <param name="minWidth">the least width</param>
        /// <param name="maxWidth">the most width</param>
        /// <param name="minHeight">the least height</param>
        /// <param name="maxHeight">the most height</param>
        /// <param name="style">the style</param>
        public static Rect GetRect(float minWidth, float maxWidth, float minHeight, float maxHeight, GUIStyle style)
        {
            return DoGetRect(minWidth, maxWidth, minHeight, maxHeight, style, null);
        }

        /// <summary>A rectangle within size limits.</summary>
        /// <param name="minWidth">the least width</param>
        /// <param name="maxWidth">the most width</param>
        /// <param name="minHeight">the least height</param>
        /// <param name="maxHeight">the most height</param>
        /// <param name="options">size options</param>
        public static Rect GetRect(float minWidth, float maxWidth, float minHeight, float maxHeight, params GUILayoutOption[] options)
        {
            return DoGetRect(minWidth, maxWidth, minHeight, maxHeight, GUIStyle.none, options);
        }

        /// <summary>A rectangle within size limits, with the style's margins.</summary>
        /// <param name="minWidth">the least width</param>
        /// <param name="maxWidth">the most width</param>
        /// <param name="minHeight">the least height</param>
        /// <param name="maxHeight">the most height</param>
        /// <param name="style">the style</param>
        /// <param name="options">size options</param>
        public static Rect GetRect(float minWidth, float maxWidth, float minHeight, float maxHeight, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoGetRect(minWidth, maxWidth, minHeight, maxHeight, style, options);
        }

        static Rect DoGetRect(float minWidth, float maxWidth, float minHeight, float maxHeight, GUIStyle style, GUILayoutOption[] options)
        {
            switch (Event.current.type)
            {
                case EventType.Layout:
                    current.topLevel.Add(new GUILayoutEntry(minWidth, maxWidth, minHeight, maxHeight, style, options));
                    return placeholderRect;
                case EventType.Used:
                    return placeholderRect;
                default:
                    return current.topLevel.GetNext().rect;
            }
        }

        /// <summary>The rectangle of the last layout control; during the layout event a placeholder.</summary>
        public static Rect GetLastRect()
        {
            switch (Event.current.type)
            {
                case EventType.Layout:
                case EventType.Used:
                    return placeholderRect;
                default:
                    return current.topLevel.GetLastRect();
            }
        }

        /// <summary>A rectangle of a width-to-height ratio.</summary>
        /// <param name="aspect">width over height</param>
        public static Rect GetAspectRect(float aspect)
        {
            return DoGetAspectRect(aspect, null);
        }

        /// <summary>A rectangle of a width-to-height ratio, with the style's margins.</summary>
        /// <param name="aspect">width over height</param>
        /// <param name="style">the style</param>
        public static Rect GetAspectRect(float aspect, GUIStyle style)
        {
            return DoGetAspectRect(aspect, null);
        }

        /// <summary>A rectangle of a width-to-height ratio.</summary>
        /// <param name="aspect">width over height</param>
        /// <param name="options">size options</param>
        public static Rect GetAspectRect(float aspect, params GUILayoutOption[] options)
        {
            return DoGetAspectRect(aspect, options);
        }

        /// <summary>A rectangle of a width-to-height ratio, with the style's margins.</summary>
        /// <param name="aspect">width over height</param>
        /// <param name="style">the style</param>
        /// <param name="options">size options</param>
        public static Rect GetAspectRect(float aspect, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoGetAspectRect(aspect, options);
        }

        static Rect DoGetAspectRect(float aspect, GUILayoutOption[] options)
        {
            switch (Event.current.type)
            {
                case EventType.Layout:
                    GUILayoutEntry entry = null;
                    CreateAspectEntry(aspect, options, ref entry);
                    if (entry == null)
                        entry = new GUILayoutEntry(0f, 0f, 0f, 0f, GUIStyle.none, options);
                    current.topLevel.Add(entry);
                    return placeholderRect;
                case EventType.Used:
                    return placeholderRect;
                default:
                    return current.topLevel.GetNext().rect;
            }
        }

        static partial void LayoutWindowRoot(GUILayoutGroup g)
        {
            GUI.WindowRecord record = GUI.WindowList.current.Get(g.windowID);
            if (record == null)
                return;
            Rect r = record.rect;
            g.CalcWidth();
            g.SetHorizontal(r.x, GUILayoutGroup.Clamp(r.width, g.minWidth, g.maxWidth));
            g.CalcHeight();
            g.SetVertical(r.y, GUILayoutGroup.Clamp(r.height, g.minHeight, g.maxHeight));
            if (g.rect != r)
            {
                record.rect = g.rect;
                record.moved = true;
            }
        }
    }
}
