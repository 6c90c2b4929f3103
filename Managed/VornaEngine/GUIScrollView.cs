using System;

namespace VornaEngine
{
    // A scroll view's state between events; a change made here reaches the caller at its next begin.
    internal sealed class ScrollViewRecord
    {
        public Rect position;
        public Rect visibleRect;
        public Vector2 scrollPosition;
        public bool apply;
        public Rect lastScrollTarget;

        public ScrollViewRecord()
        {
        }

        internal void ScrollTo(Rect r)
        {
            lastScrollTarget = r;
            Rect v = new Rect(visibleRect.x + scrollPosition.x, visibleRect.y + scrollPosition.y, visibleRect.width, visibleRect.height);
            float vRight = (float)((double)v.x + v.width);
            float vBottom = (float)((double)v.y + v.height);
            float rRight = (float)((double)r.x + r.width);
            float rBottom = (float)((double)r.y + r.height);
            if (rRight > vRight)
                scrollPosition.x = (float)(scrollPosition.x + ((double)rRight - vRight));
            if (v.x > r.x)
                scrollPosition.x = (float)(scrollPosition.x - ((double)v.x - r.x));
            if (rBottom > vBottom)
                scrollPosition.y = (float)(scrollPosition.y + ((double)rBottom - vBottom));
            if (v.y > r.y)
                scrollPosition.y = (float)(scrollPosition.y - ((double)v.y - r.y));
            apply = true;
        }
    }

    public partial class GUI
    {
        public static void BeginGroup(Rect position)
        {
            BeginGroup(position, GUIContent.none, GUIStyle.none);
        }

        public static void BeginGroup(Rect position, string text)
        {
            BeginGroup(position, GUIContent.Temp(text), GUIStyle.none);
        }

        public static void BeginGroup(Rect position, Texture image)
        {
            BeginGroup(position, GUIContent.Temp(image), GUIStyle.none);
        }

        public static void BeginGroup(Rect position, GUIContent content)
        {
            BeginGroup(position, content, GUIStyle.none);
        }

        public static void BeginGroup(Rect position, GUIStyle style)
        {
            BeginGroup(position, GUIContent.none, style);
        }

        public static void BeginGroup(Rect position, string text, GUIStyle style)
        {
            BeginGroup(position, GUIContent.Temp(text), style);
        }

        public static void BeginGroup(Rect position, Texture image, GUIStyle style)
        {
            BeginGroup(position, GUIContent.Temp(image), style);
        }

        public static void BeginGroup(Rect position, GUIContent content, GUIStyle style)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(beginGroupHint, FocusType.Passive);
            if (content != GUIContent.none || style != GUIStyle.none)
            {
                Event current = Event.current;
                if (current.type == EventType.Repaint)
                    style.Draw(position, content, id);
                else if (position.Contains(current.mousePosition))
                    GUIUtility.mouseUsed = true;
            }
            GUIClip.Push(position);
        }

        public static void EndGroup()
        {
            GUIClip.Pop();
        }

        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect)
        {
            return BeginScrollView(position, scrollPosition, viewRect, false, false, s_Skin.horizontalScrollbar, s_Skin.verticalScrollbar, s_Skin.scrollView);
        }

        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical)
        {
            return BeginScrollView(position, scrollPosition, viewRect, alwaysShowHorizontal, alwaysShowVertical, s_Skin.horizontalScrollbar, s_Skin.verticalScrollbar, s_Skin.scrollView);
        }

        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar)
        {
            return BeginScrollView(position, scrollPosition, viewRect, false, false, horizontalScrollbar, verticalScrollbar, s_Skin.scrollView);
        }

        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                              GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar)
        {
            return BeginScrollView(position, scrollPosition, viewRect, alwaysShowHorizontal, alwaysShowVertical, horizontalScrollbar, verticalScrollbar, s_Skin.scrollView);
        }

        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                              GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar, GUIStyle background)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(scrollViewHint, FocusType.Passive);
            ScrollViewRecord state = (ScrollViewRecord)GUIUtility.GetStateObject(typeof(ScrollViewRecord), id);
            if (state.apply)
            {
                scrollPosition = state.scrollPosition;
                state.apply = false;
            }
            GUIStyle h = horizontalScrollbar, v = verticalScrollbar;
            state.position = position;
            state.scrollPosition = scrollPosition;
            // Adds the bar's margin where the clip below takes it away; only ScrollTo reads it.
            state.visibleRect = new Rect(viewRect.x, viewRect.y,
                                         (float)((double)position.width - v.fixedWidth + v.margin.left),
                                         (float)((double)position.height - h.fixedHeight + h.margin.top));
            openScrollViews.Push(state);
            Rect clip = position;
            Event current = Event.current;
            switch (current.type)
            {
                case EventType.Layout:
                    GUIUtility.GetControlID(sliderHint, FocusType.Passive);
                    GUIUtility.GetControlID(repeatButtonHint, FocusType.Passive);
                    GUIUtility.GetControlID(repeatButtonHint, FocusType.Passive);
                    GUIUtility.GetControlID(sliderHint, FocusType.Passive);
                    GUIUtility.GetControlID(repeatButtonHint, FocusType.Passive);
                    GUIUtility.GetControlID(repeatButtonHint, FocusType.Passive);
                    break;
                case EventType.Used:
                    break;
                default:
                    bool needH = alwaysShowHorizontal || viewRect.width > clip.width;
                    if (needH)
                        clip.height = (float)((double)clip.height - ((double)h.fixedHeight + h.margin.top));
                    bool needV = alwaysShowVertical || viewRect.height > clip.height;
                    if (needV)
                    {
                        clip.width = (float)((double)clip.width - ((double)v.fixedWidth + v.margin.left));
                        if (!needH && viewRect.width > clip.width)
                        {
                            needH = true;
                            clip.height = (float)((double)clip.height - ((double)h.fixedHeight + h.margin.top));
                        }
                    }
                    if (current.type == EventType.Repaint && background != GUIStyle.none)
                        background.Draw(position, position.Contains(current.mousePosition), false, needH && needV, false);
                    if (needH && h != GUIStyle.none)
                        scrollPosition.x = HorizontalScrollbar(new Rect(position.x, (float)((double)position.y + position.height - h.fixedHeight), clip.width, h.fixedHeight),
                                                               scrollPosition.x, clip.width, 0f, viewRect.width, h);
                    else
                    {
                        TakeAbsentScrollbarIDs();
                        scrollPosition.x = 0f;
                    }
                    if (needV && v != GUIStyle.none)
                        scrollPosition.y = VerticalScrollbar(new Rect((float)((double)clip.x + clip.width + v.margin.left), clip.y, v.fixedWidth, clip.height),
                                                             scrollPosition.y, clip.height, 0f, viewRect.height, v);
                    else
                    {
                        TakeAbsentScrollbarIDs();
                        scrollPosition.y = 0f;
                    }
                    break;
            }
            GUIClip.Push(clip, new Vector2(Mathf.Round((float)(-(double)scrollPosition.x - viewRect.x)),
                                           Mathf.Round((float)(-(double)scrollPosition.y - viewRect.y))));
            return scrollPosition;
        }

        static void TakeAbsentScrollbarIDs()
        {
            GUIUtility.GetControlID(sliderHint, FocusType.Passive);
            GUIUtility.GetControlID(repeatButtonHint, FocusType.Passive);
            GUIUtility.GetControlID(repeatButtonHint, FocusType.Passive);
        }

        public static void EndScrollView()
        {
            EndScrollView(true);
        }

        public static void EndScrollView(bool handleScrollWheel)
        {
            ScrollViewRecord state = (ScrollViewRecord)openScrollViews.Peek();
            GUIUtility.CheckOnGUI();
            GUIClip.Pop();
            openScrollViews.Pop();
            Event current = Event.current;
            if (handleScrollWheel && current.type == EventType.ScrollWheel && state.position.Contains(current.mousePosition))
            {
                Vector2 delta = current.delta;
                state.scrollPosition.x = (float)(state.scrollPosition.x + (double)delta.x * 20.0);
                state.scrollPosition.y = (float)(state.scrollPosition.y + (double)delta.y * 20.0);
                state.apply = true;
                current.Use();
            }
        }

        internal static ScrollViewRecord InnermostScrollView()
        {
            return openScrollViews.Count > 0 ? (ScrollViewRecord)openScrollViews.Peek() : null;
        }

        public static void ScrollTo(Rect position)
        {
            InnermostScrollView().ScrollTo(GUIClip.Unclip(position));
        }
    }
}
