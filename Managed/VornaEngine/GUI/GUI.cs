using System;
using System.Collections.Generic;
using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>
    /// The immediate-mode controls' shared state and the simple controls; every call handles the
    /// current event and draws in the repaint event.
    /// </summary>
    public partial class GUI
    {
        internal static float arrowStepSize = 10f;
        internal static int repeatingScrollerID;
        internal static int keyboardFieldID = -1;
        private static GUISkin s_Skin;
        private static bool s_Changed;
        private static Color s_Color = Color.white;
        private static Color s_BackgroundColor = Color.white;
        private static Color s_ContentColor = Color.white;
        private static bool s_Enabled = true;
        private static string s_AssignedTooltip = "";
        private static string s_LastHoverTooltip = "";
        private static string s_HoverTooltip = "";
        private static Rect s_TooltipRect;
        internal static readonly int boxHint = HintOf("Box");
        internal static readonly int buttonHint = HintOf("Button");
        internal static readonly int repeatButtonHint = HintOf("repeatButton");
        internal static readonly int toggleHint = HintOf("Toggle");
        internal static readonly int buttonGridHint = HintOf("ButtonGrid");
        internal static readonly int sliderHint = HintOf("Slider");
        internal static readonly int beginGroupHint = HintOf("BeginGroup");
        internal static readonly int scrollViewHint = HintOf("scrollView");
        internal static Stack openScrollViews = new Stack();
        internal static int focusedWindowID = -1;
        internal static bool windowOrderChanged;
        internal static DateTime nextRepeatTime = DateTime.Now;
        internal static int pageClickSide;

        // The runtime's 31-based string hash, which this runtime's string.GetHashCode is not.
        static int HintOf(string text)
        {
            int h = 0;
            for (int i = 0; i < text.Length; i++)
                h = unchecked(h * 31 + text[i]);
            return h;
        }

        /// <summary>The skin the controls draw with; null sets the default skin.</summary>
        public static GUISkin skin
        {
            get
            {
                GUIUtility.CheckOnGUI();
                return s_Skin;
            }
            set
            {
                GUIUtility.CheckOnGUI();
                if (value == null)
                    value = GUIUtility.GetDefaultSkin();
                s_Skin = value;
                if (value != null)
                    value.MakeCurrent();
            }
        }

        /// <summary>The tint of everything the GUI draws.</summary>
        public static Color color
        {
            get { return s_Color; }
            set
            {
                s_Color = value;
                Internal_UpdateColors();
            }
        }

        /// <summary>The tint of the controls' backgrounds.</summary>
        public static Color backgroundColor
        {
            get { return s_BackgroundColor; }
            set
            {
                s_BackgroundColor = value;
                Internal_UpdateColors();
            }
        }

        /// <summary>The tint of the controls' text.</summary>
        public static Color contentColor
        {
            get { return s_ContentColor; }
            set
            {
                s_ContentColor = value;
                Internal_UpdateColors();
            }
        }

        /// <summary>Whether a control changed its value since it was last reset.</summary>
        public static bool changed
        {
            get { return s_Changed; }
            set { s_Changed = value; }
        }

        // Controls react to input only while enabled.
        /// <summary>Whether the controls react to input; a disabled control is drawn greyed.</summary>
        public static bool enabled
        {
            get { return s_Enabled; }
            set
            {
                s_Enabled = value;
                Internal_SetEnabled(value);
            }
        }

        /// <summary>The matrix the GUI is drawn with.</summary>
        public static Matrix4x4 matrix
        {
            get { return GUIClip.GetMatrix(); }
            set
            {
                Event current = Event.current;
                GUIClip.SetMatrix(current, current != null ? current.type : EventType.Ignore, value);
            }
        }

        /// <summary>The tooltip of the control under the mouse, or of the one with the keyboard.</summary>
        public static string tooltip
        {
            get
            {
                if (s_HoverTooltip != "")
                    return s_HoverTooltip;
                if (s_AssignedTooltip != "")
                    return s_AssignedTooltip;
                return s_LastHoverTooltip;
            }
            set
            {
                s_LastHoverTooltip = value;
                s_AssignedTooltip = value;
                s_HoverTooltip = value;
            }
        }

        internal static string hoverTooltip
        {
            get { return s_HoverTooltip; }
        }

        internal static Rect tooltipRect
        {
            get { return s_TooltipRect; }
            set { s_TooltipRect = value; }
        }

        internal static void ClearTooltipsAndReset()
        {
            s_LastHoverTooltip = "";
            ResetGUIState();
        }

        internal static void ResetGUIState()
        {
            s_Color = Color.white;
            s_BackgroundColor = Color.white;
            s_ContentColor = Color.white;
            enabled = true;
            s_AssignedTooltip = "";
            s_HoverTooltip = "";
            Internal_UpdateColors();
        }

        private static void Internal_UpdateColors()
        {
            INTERNAL_CALL_Internal_UpdateColors(ref s_Color, ref s_BackgroundColor, ref s_ContentColor);
        }

        /// <summary>Shows a label of a text.</summary>
        public static void Label(Rect position, string text)
        {
            Label(position, GUIContent.Temp(text), s_Skin.label);
        }

        /// <summary>Shows a label of an image.</summary>
        public static void Label(Rect position, Texture image)
        {
            Label(position, GUIContent.Temp(image), s_Skin.label);
        }

        /// <summary>Shows a label of content.</summary>
        public static void Label(Rect position, GUIContent content)
        {
            Label(position, content, s_Skin.label);
        }

        /// <summary>Shows a label of a text, drawn in the given style.</summary>
        public static void Label(Rect position, string text, GUIStyle style)
        {
            Label(position, GUIContent.Temp(text), style);
        }

        /// <summary>Shows a label of an image, drawn in the given style.</summary>
        public static void Label(Rect position, Texture image, GUIStyle style)
        {
            Label(position, GUIContent.Temp(image), style);
        }

        /// <summary>Shows a label of content, drawn in the given style.</summary>
        public static void Label(Rect position, GUIContent content, GUIStyle style)
        {
            GUIUtility.CheckOnGUI();
            Event current = Event.current;
            if (current.type != EventType.Repaint)
                return;
            style.Draw(position, content, false, false, false, false);
            string tip = content.tooltip;
            if (!string.IsNullOrEmpty(tip) && position.Contains(current.mousePosition) && GUIClip.visibleRect.Contains(current.mousePosition))
            {
                s_HoverTooltip = tip;
                s_LastHoverTooltip = tip;
                Vector2 corner = GUIUtility.GUIToScreenPoint(new Vector2(position.x, position.y));
                s_TooltipRect = new Rect(corner.x, corner.y, position.width, position.height);
            }
        }

        /// <summary>Shows a box of a text.</summary>
        public static void Box(Rect position, string text)
        {
            Box(position, GUIContent.Temp(text), s_Skin.box);
        }

        /// <summary>Shows a box of an image.</summary>
        public static void Box(Rect position, Texture image)
        {
            Box(position, GUIContent.Temp(image), s_Skin.box);
        }

        /// <summary>Shows a box of content.</summary>
        public static void Box(Rect position, GUIContent content)
        {
            Box(position, content, s_Skin.box);
        }

        /// <summary>Shows a box of a text, drawn in the given style.</summary>
        public static void Box(Rect position, string text, GUIStyle style)
        {
            Box(position, GUIContent.Temp(text), style);
        }

        /// <summary>Shows a box of an image, drawn in the given style.</summary>
        public static void Box(Rect position, Texture image, GUIStyle style)
        {
            Box(position, GUIContent.Temp(image), style);
        }

        /// <summary>Shows a box of content, drawn in the given style.</summary>
        public static void Box(Rect position, GUIContent content, GUIStyle style)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(boxHint, FocusType.Passive);
            if (Event.current.type == EventType.Repaint)
                style.Draw(position, content, id);
        }

        /// <summary>A button of a text; true on the frame it is clicked.</summary>
        public static bool Button(Rect position, string text)
        {
            return Button(position, GUIContent.Temp(text), s_Skin.button);
        }

        /// <summary>A button of an image; true on the frame it is clicked.</summary>
        public static bool Button(Rect position, Texture image)
        {
            return Button(position, GUIContent.Temp(image), s_Skin.button);
        }

        /// <summary>A button of content; true on the frame it is clicked.</summary>
        public static bool Button(Rect position, GUIContent content)
        {
            return Button(position, content, s_Skin.button);
        }

        /// <summary>A button of a text, drawn in the given style; true on the frame it is clicked.</summary>
        public static bool Button(Rect position, string text, GUIStyle style)
        {
            return Button(position, GUIContent.Temp(text), style);
        }

        /// <summary>A button of an image, drawn in the given style; true on the frame it is clicked.</summary>
        public static bool Button(Rect position, Texture image, GUIStyle style)
        {
            return Button(position, GUIContent.Temp(image), style);
        }

        /// <summary>A button of content, drawn in the given style; true on the frame it is clicked.</summary>
        public static bool Button(Rect position, GUIContent content, GUIStyle style)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(buttonHint, FocusType.Native, position);
            Event current = Event.current;
            switch (current.GetTypeForControl(id))
            {
                case EventType.MouseDown:
                    if (position.Contains(current.mousePosition))
                    {
                        GUIUtility.hotControl = id;
                        current.Use();
                    }
                    return false;
                case EventType.MouseUp:
                    if (GUIUtility.hotControl != id)
                        return false;
                    GUIUtility.hotControl = 0;
                    current.Use();
                    return position.Contains(current.mousePosition);
                case EventType.MouseDrag:
                    if (GUIUtility.hotControl == id)
                        current.Use();
                    return false;
                case EventType.Repaint:
                    style.Draw(position, content, id);
                    return false;
                default:
                    return false;
            }
        }

        /// <summary>A button of a text; true on every frame it is held down.</summary>
        public static bool RepeatButton(Rect position, string text)
        {
            return RepeatButtonCore(position, GUIContent.Temp(text), s_Skin.button, FocusType.Native);
        }

        /// <summary>A button of an image; true on every frame it is held down.</summary>
        public static bool RepeatButton(Rect position, Texture image)
        {
            return RepeatButtonCore(position, GUIContent.Temp(image), s_Skin.button, FocusType.Native);
        }

        /// <summary>A button of content; true on every frame it is held down.</summary>
        public static bool RepeatButton(Rect position, GUIContent content)
        {
            return RepeatButtonCore(position, content, s_Skin.button, FocusType.Native);
        }

        /// <summary>A button of a text, drawn in the given style; true on every frame it is held down.</summary>
        public static bool RepeatButton(Rect position, string text, GUIStyle style)
        {
            return RepeatButtonCore(position, GUIContent.Temp(text), style, FocusType.Native);
        }

        /// <summary>A button of an image, drawn in the given style; true on every frame it is held down.</summary>
        public static bool RepeatButton(Rect position, Texture image, GUIStyle style)
        {
            return RepeatButtonCore(position, GUIContent.Temp(image), style, FocusType.Native);
        }

        /// <summary>A button of content, drawn in the given style; true on every frame it is held down.</summary>
        public static bool RepeatButton(Rect position, GUIContent content, GUIStyle style)
        {
            return RepeatButtonCore(position, content, style, FocusType.Native);
        }

        internal static bool RepeatButtonCore(Rect position, GUIContent content, GUIStyle style, FocusType focusType)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(repeatButtonHint, focusType, position);
            Event current = Event.current;
            switch (current.GetTypeForControl(id))
            {
                case EventType.MouseDown:
                    if (position.Contains(current.mousePosition))
                    {
                        GUIUtility.hotControl = id;
                        current.Use();
                    }
                    return false;
                case EventType.MouseUp:
                    if (GUIUtility.hotControl != id)
                        return false;
                    GUIUtility.hotControl = 0;
                    current.Use();
                    return position.Contains(current.mousePosition);
                case EventType.Repaint:
                    style.Draw(position, content, id);
                    return GUIUtility.hotControl == id && position.Contains(current.mousePosition);
                default:
                    return false;
            }
        }

        /// <summary>Draws a texture in a rectangle, scaled as the mode says (stretched by default), alpha-blended unless told otherwise.</summary>
        public static void DrawTexture(Rect position, Texture image)
        {
            DrawTexture(position, image, ScaleMode.StretchToFill, true, 0f);
        }

        /// <summary>Draws a texture in a rectangle, scaled as the mode says (stretched by default), alpha-blended unless told otherwise.</summary>
        public static void DrawTexture(Rect position, Texture image, ScaleMode scaleMode)
        {
            DrawTexture(position, image, scaleMode, true, 0f);
        }

        /// <summary>Draws a texture in a rectangle, scaled as the mode says (stretched by default), alpha-blended unless told otherwise.</summary>
        public static void DrawTexture(Rect position, Texture image, ScaleMode scaleMode, bool alphaBlend)
        {
            DrawTexture(position, image, scaleMode, alphaBlend, 0f);
        }

        /// <summary>Draws a texture in a rectangle, scaled as the mode says (stretched by default), alpha-blended unless told otherwise.</summary>
        public static void DrawTexture(Rect position, Texture image, ScaleMode scaleMode, bool alphaBlend, float imageAspect)
        {
            Event current = Event.current;
            if (current == null || current.type != EventType.Repaint)
                return;
            if (imageAspect == 0f)
                imageAspect = (float)image.width / (float)image.height;
            InternalDrawTextureArguments arguments = new InternalDrawTextureArguments();
            arguments.texture = image;
            arguments.color = s_Color;
            arguments.mat = alphaBlend ? blendMaterial : blitMaterial;
            float destAspect = position.width / position.height;
            switch (scaleMode)
            {
                case ScaleMode.StretchToFill:
                    arguments.screenRect = position;
                    arguments.sourceRect = new Rect(0, 0, 1, 1);
                    break;
                case ScaleMode.ScaleAndCrop:
                    arguments.screenRect = position;
                    if (imageAspect < destAspect)
                    {
                        float s = imageAspect / destAspect;
                        arguments.sourceRect = new Rect(0, (float)((1.0 - s) * 0.5), 1, s);
                    }
                    else
                    {
                        float s = destAspect / imageAspect;
                        arguments.sourceRect = new Rect((float)(0.5 - s * 0.5), 0, s, 1);
                    }
                    break;
                case ScaleMode.ScaleToFit:
                    arguments.sourceRect = new Rect(0, 0, 1, 1);
                    if (imageAspect < destAspect)
                    {
                        float s = imageAspect / destAspect;
                        arguments.screenRect = new Rect((float)(position.x + (double)position.width * (1.0 - s) * 0.5), position.y,
                                                        (float)((double)s * position.width), position.height);
                    }
                    else
                    {
                        float s = destAspect / imageAspect;
                        arguments.screenRect = new Rect(position.x, (float)(position.y + (double)position.height * (1.0 - s) * 0.5),
                                                        position.width, (float)((double)s * position.height));
                    }
                    break;
                default:
                    return;
            }
            Graphics.DrawTexture(ref arguments);
        }

        /// <summary>Draws part of a texture, given in texture coordinates from 0 to 1, stretched over a rectangle.</summary>
        public static void DrawTextureWithTexCoords(Rect position, Texture image, Rect texCoords)
        {
            DrawTextureWithTexCoords(position, image, texCoords, true);
        }

        /// <summary>Draws part of a texture, given in texture coordinates from 0 to 1, stretched over a rectangle.</summary>
        public static void DrawTextureWithTexCoords(Rect position, Texture image, Rect texCoords, bool alphaBlend)
        {
            Event current = Event.current;
            if (current == null || current.type != EventType.Repaint)
                return;
            InternalDrawTextureArguments arguments = new InternalDrawTextureArguments();
            arguments.screenRect = position;
            arguments.texture = image;
            arguments.sourceRect = texCoords;
            arguments.color = s_Color;
            arguments.mat = alphaBlend ? blendMaterial : blitMaterial;
            Graphics.DrawTexture(ref arguments);
        }

        // The engine's materials for clipped blended and for unblended texture drawing.

        /// <summary>Starts a group: later controls are placed relative to its rectangle and clipped to it; EndGroup closes it.</summary>
        public static void BeginGroup(Rect position)
        {
            BeginGroup(position, GUIContent.none, GUIStyle.none);
        }

        /// <summary>Starts a group showing a text: later controls are placed relative to its rectangle and clipped to it; EndGroup closes it.</summary>
        public static void BeginGroup(Rect position, string text)
        {
            BeginGroup(position, GUIContent.Temp(text), GUIStyle.none);
        }

        /// <summary>Starts a group showing an image: later controls are placed relative to its rectangle and clipped to it; EndGroup closes it.</summary>
        public static void BeginGroup(Rect position, Texture image)
        {
            BeginGroup(position, GUIContent.Temp(image), GUIStyle.none);
        }

        /// <summary>Starts a group showing content: later controls are placed relative to its rectangle and clipped to it; EndGroup closes it.</summary>
        public static void BeginGroup(Rect position, GUIContent content)
        {
            BeginGroup(position, content, GUIStyle.none);
        }

        /// <summary>Starts a group: later controls are placed relative to its rectangle and clipped to it, drawn in the given style; EndGroup closes it.</summary>
        public static void BeginGroup(Rect position, GUIStyle style)
        {
            BeginGroup(position, GUIContent.none, style);
        }

        /// <summary>Starts a group showing a text: later controls are placed relative to its rectangle and clipped to it, drawn in the given style; EndGroup closes it.</summary>
        public static void BeginGroup(Rect position, string text, GUIStyle style)
        {
            BeginGroup(position, GUIContent.Temp(text), style);
        }

        /// <summary>Starts a group showing an image: later controls are placed relative to its rectangle and clipped to it, drawn in the given style; EndGroup closes it.</summary>
        public static void BeginGroup(Rect position, Texture image, GUIStyle style)
        {
            BeginGroup(position, GUIContent.Temp(image), style);
        }

        /// <summary>Starts a group showing content: later controls are placed relative to its rectangle and clipped to it, drawn in the given style; EndGroup closes it.</summary>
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

        /// <summary>Closes the group BeginGroup started.</summary>
        public static void EndGroup()
        {
            GUIClip.Pop();
        }

        /// <summary>Starts a scroll view of viewRect shown in position; returns the new scroll position; EndScrollView closes it.</summary>
        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect)
        {
            return BeginScrollView(position, scrollPosition, viewRect, false, false, s_Skin.horizontalScrollbar, s_Skin.verticalScrollbar, s_Skin.scrollView);
        }

        /// <summary>Starts a scroll view of viewRect shown in position; returns the new scroll position; EndScrollView closes it.</summary>
        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical)
        {
            return BeginScrollView(position, scrollPosition, viewRect, alwaysShowHorizontal, alwaysShowVertical, s_Skin.horizontalScrollbar, s_Skin.verticalScrollbar, s_Skin.scrollView);
        }

        /// <summary>Starts a scroll view of viewRect shown in position; returns the new scroll position; EndScrollView closes it.</summary>
        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar)
        {
            return BeginScrollView(position, scrollPosition, viewRect, false, false, horizontalScrollbar, verticalScrollbar, s_Skin.scrollView);
        }

        /// <summary>Starts a scroll view of viewRect shown in position; returns the new scroll position; EndScrollView closes it.</summary>
        public static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                              GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar)
        {
            return BeginScrollView(position, scrollPosition, viewRect, alwaysShowHorizontal, alwaysShowVertical, horizontalScrollbar, verticalScrollbar, s_Skin.scrollView);
        }

        /// <summary>Starts a scroll view of viewRect shown in position; returns the new scroll position; EndScrollView closes it.</summary>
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

        /// <summary>Closes the scroll view BeginScrollView started.</summary>
        public static void EndScrollView()
        {
            EndScrollView(true);
        }

        /// <summary>Closes the scroll view BeginScrollView started.</summary>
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

        /// <summary>Scrolls the scroll views around the current one so that a rectangle is seen.</summary>
        public static void ScrollTo(Rect position)
        {
            InnermostScrollView().ScrollTo(GUIClip.Unclip(position));
        }

        /// <summary>A horizontal slider from leftValue to rightValue; returns its new value.</summary>
        public static float HorizontalSlider(Rect position, float value, float leftValue, float rightValue)
        {
            return HorizontalSlider(position, value, leftValue, rightValue, s_Skin.horizontalSlider, s_Skin.horizontalSliderThumb);
        }

        /// <summary>A horizontal slider from leftValue to rightValue; returns its new value.</summary>
        public static float HorizontalSlider(Rect position, float value, float leftValue, float rightValue, GUIStyle slider, GUIStyle thumb)
        {
            return Slider(position, value, 0f, leftValue, rightValue, slider, thumb, true, GUIUtility.GetControlID(sliderHint, FocusType.Native, position));
        }

        /// <summary>A vertical slider from topValue to bottomValue; returns its new value.</summary>
        public static float VerticalSlider(Rect position, float value, float topValue, float bottomValue)
        {
            return VerticalSlider(position, value, topValue, bottomValue, s_Skin.verticalSlider, s_Skin.verticalSliderThumb);
        }

        /// <summary>A vertical slider from topValue to bottomValue; returns its new value.</summary>
        public static float VerticalSlider(Rect position, float value, float topValue, float bottomValue, GUIStyle slider, GUIStyle thumb)
        {
            return Slider(position, value, 0f, topValue, bottomValue, slider, thumb, false, GUIUtility.GetControlID(sliderHint, FocusType.Native, position));
        }

        /// <summary>A slider of any direction and id; returns its new value.</summary>
        public static float Slider(Rect position, float value, float size, float start, float end, GUIStyle slider, GUIStyle thumb, bool horizontal, int id)
        {
            GUIUtility.CheckOnGUI();
            return new SliderHandler(position, value, size, start, end, slider, thumb, horizontal, id).Process();
        }

        /// <summary>A horizontal scrollbar whose thumb covers size of leftValue to rightValue; returns its new value.</summary>
        public static float HorizontalScrollbar(Rect position, float value, float size, float leftValue, float rightValue)
        {
            return Scroller(position, value, size, leftValue, rightValue, s_Skin.horizontalScrollbar, s_Skin.horizontalScrollbarThumb,
                            s_Skin.horizontalScrollbarLeftButton, s_Skin.horizontalScrollbarRightButton, true);
        }

        /// <summary>A horizontal scrollbar whose thumb covers size of leftValue to rightValue, drawn in the given style; returns its new value.</summary>
        public static float HorizontalScrollbar(Rect position, float value, float size, float leftValue, float rightValue, GUIStyle style)
        {
            return Scroller(position, value, size, leftValue, rightValue, style, s_Skin.GetStyle(style.name + "thumb"),
                            s_Skin.GetStyle(style.name + "leftbutton"), s_Skin.GetStyle(style.name + "rightbutton"), true);
        }

        /// <summary>A vertical scrollbar whose thumb covers size of topValue to bottomValue; returns its new value.</summary>
        public static float VerticalScrollbar(Rect position, float value, float size, float topValue, float bottomValue)
        {
            return Scroller(position, value, size, topValue, bottomValue, s_Skin.verticalScrollbar, s_Skin.verticalScrollbarThumb,
                            s_Skin.verticalScrollbarUpButton, s_Skin.verticalScrollbarDownButton, false);
        }

        /// <summary>A vertical scrollbar whose thumb covers size of topValue to bottomValue, drawn in the given style; returns its new value.</summary>
        public static float VerticalScrollbar(Rect position, float value, float size, float topValue, float bottomValue, GUIStyle style)
        {
            return Scroller(position, value, size, topValue, bottomValue, style, s_Skin.GetStyle(style.name + "thumb"),
                            s_Skin.GetStyle(style.name + "upbutton"), s_Skin.GetStyle(style.name + "downbutton"), false);
        }

        internal static float Scroller(Rect position, float value, float size, float leftValue, float rightValue, GUIStyle slider, GUIStyle thumb,
                                       GUIStyle leftButton, GUIStyle rightButton, bool horizontal)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(sliderHint, FocusType.Passive, position);
            Rect trough, minButton, maxButton;
            if (horizontal)
            {
                float l = leftButton.fixedWidth, r = rightButton.fixedWidth;
                trough = new Rect(position.x + l, position.y, (float)((double)position.width - l - r), position.height);
                minButton = new Rect(position.x, position.y, l, position.height);
                maxButton = new Rect((float)((double)position.x + position.width - r), position.y, r, position.height);
            }
            else
            {
                float l = leftButton.fixedHeight, r = rightButton.fixedHeight;
                trough = new Rect(position.x, position.y + l, position.width, (float)((double)position.height - l - r));
                minButton = new Rect(position.x, position.y, position.width, l);
                maxButton = new Rect(position.x, (float)((double)position.y + position.height - r), position.width, r);
            }
            value = Slider(trough, value, size, leftValue, rightValue, slider, thumb, horizontal, id);
            bool wasMouseUp = Event.current.type == EventType.MouseUp;
            float sign = leftValue < rightValue ? 1f : -1f;
            if (ScrollerArrowButton(id, minButton, leftButton))
                value = (float)(value - (double)arrowStepSize * sign);
            if (ScrollerArrowButton(id, maxButton, rightButton))
                value = (float)(value + (double)arrowStepSize * sign);
            if (wasMouseUp && Event.current.type == EventType.Used)
                repeatingScrollerID = 0;
            float min, max;
            if (leftValue < rightValue)
            {
                min = leftValue;
                max = rightValue - size;
            }
            else
            {
                min = rightValue;
                max = leftValue - size;
            }
            if (value < min)
                return min;
            return value > max ? max : value;
        }

        internal static bool ScrollerArrowButton(int scrollerID, Rect position, GUIStyle style)
        {
            if (!RepeatButtonCore(position, GUIContent.none, style, FocusType.Passive))
                return false;
            bool result;
            DateTime now = DateTime.Now;
            if (repeatingScrollerID != scrollerID)
            {
                repeatingScrollerID = scrollerID;
                changed = true;
                nextRepeatTime = now.AddMilliseconds(250.0);
                result = true;
            }
            else if (now >= nextRepeatTime)
            {
                changed = true;
                nextRepeatTime = now.AddMilliseconds(30.0);
                result = true;
            }
            else
                result = false;
            if (Event.current.type == EventType.Repaint)
                InternalRepaintEditorWindow();
            return result;
        }

        // Text fields, text areas and password fields. Text is typed on the on-screen keyboard, which
        // a touch on the field opens; each repaint copies the keyboard's text into the field.
        /// <summary>A one-line text field; returns the text after this event's edits.</summary>
        public static string TextField(Rect position, string text)
        {
            return TextField(position, text, -1, s_Skin.textField);
        }

        /// <summary>A one-line text field; returns the text after this event's edits, at most maxLength characters.</summary>
        public static string TextField(Rect position, string text, int maxLength)
        {
            return TextField(position, text, maxLength, s_Skin.textField);
        }

        /// <summary>A one-line text field, drawn in the given style; returns the text after this event's edits.</summary>
        public static string TextField(Rect position, string text, GUIStyle style)
        {
            return TextField(position, text, -1, style);
        }

        /// <summary>A one-line text field, drawn in the given style; returns the text after this event's edits, at most maxLength characters.</summary>
        public static string TextField(Rect position, string text, int maxLength, GUIStyle style)
        {
            return DoTextEntry(position, GUIContent.Temp(text), false, maxLength, style);
        }

        /// <summary>A one-line text field, drawn in the given style; returns the text after this event's edits, at most maxLength characters.</summary>
        public static string TextField(Rect position, GUIContent content, int maxLength, GUIStyle style)
        {
            return DoTextEntry(position, GUIContent.Temp(content.text, content.image), false, maxLength, style);
        }

        /// <summary>A multi-line text field; returns the text after this event's edits.</summary>
        public static string TextArea(Rect position, string text)
        {
            return TextArea(position, text, -1, s_Skin.textArea);
        }

        /// <summary>A multi-line text field; returns the text after this event's edits, at most maxLength characters.</summary>
        public static string TextArea(Rect position, string text, int maxLength)
        {
            return TextArea(position, text, maxLength, s_Skin.textArea);
        }

        /// <summary>A multi-line text field, drawn in the given style; returns the text after this event's edits.</summary>
        public static string TextArea(Rect position, string text, GUIStyle style)
        {
            return TextArea(position, text, -1, style);
        }

        /// <summary>A multi-line text field, drawn in the given style; returns the text after this event's edits, at most maxLength characters.</summary>
        public static string TextArea(Rect position, string text, int maxLength, GUIStyle style)
        {
            return DoTextEntry(position, GUIContent.Temp(text), true, maxLength, style);
        }

        static string DoTextEntry(Rect position, GUIContent content, bool multiline, int maxLength, GUIStyle style)
        {
            int id = GUIUtility.GetControlID(FocusType.Keyboard, position);
            DoTextField(position, id, content, multiline, maxLength, style);
            return content.text;
        }

        /// <summary>A text field that shows every character as maskChar; returns the password after this event's edits.</summary>
        public static string PasswordField(Rect position, string password, char maskChar)
        {
            return PasswordField(position, password, maskChar, -1, s_Skin.textField);
        }

        /// <summary>A text field that shows every character as maskChar; returns the password after this event's edits, at most maxLength characters.</summary>
        public static string PasswordField(Rect position, string password, char maskChar, int maxLength)
        {
            return PasswordField(position, password, maskChar, maxLength, s_Skin.textField);
        }

        /// <summary>A text field that shows every character as maskChar, drawn in the given style; returns the password after this event's edits.</summary>
        public static string PasswordField(Rect position, string password, char maskChar, GUIStyle style)
        {
            return PasswordField(position, password, maskChar, -1, style);
        }

        /// <summary>A text field that shows every character as maskChar, drawn in the given style; returns the password after this event's edits, at most maxLength characters.</summary>
        public static string PasswordField(Rect position, string password, char maskChar, int maxLength, GUIStyle style)
        {
            GUIContent shown = GUIContent.Temp(PasswordDisplayText(password, maskChar));
            bool oldChanged = changed;
            changed = false;
            int id = GUIUtility.GetControlID(FocusType.Keyboard);
            bool tookKeyboardText = DoTextField(position, id, shown, false, maxLength, style, password, maskChar);
            // What the open keyboard holds is the password, as a text field's is its text: a field
            // left by a click elsewhere (no Done key pressed) keeps what was typed.
            string result = changed || tookKeyboardText ? shown.text : password;
            changed = changed || oldChanged;
            return result;
        }

        internal static string PasswordDisplayText(string password, char maskChar)
        {
            EventType type = Event.current.type;
            if (type == EventType.Repaint || type == EventType.MouseDown)
                return new string(maskChar, password.Length);
            return password;
        }

        internal static void DoTextField(Rect position, int id, GUIContent content, bool multiline, int maxLength, GUIStyle style)
        {
            DoTextField(position, id, content, multiline, maxLength, style, null, '*');
        }

        internal static void DoTextField(Rect position, int id, GUIContent content, bool multiline, int maxLength, GUIStyle style, string secureText)
        {
            DoTextField(position, id, content, multiline, maxLength, style, secureText, '*');
        }

        // A secure text goes to the keyboard; the field itself only ever draws its mask.
        static bool DoTextField(Rect position, int id, GUIContent content, bool multiline, int maxLength, GUIStyle style, string secureText, char maskChar)
        {
            bool tookKeyboardText = false;
            if (maxLength >= 0 && content.text.Length > maxLength)
                content.text = content.text.Substring(0, maxLength);
            GUIUtility.CheckOnGUI();
            TextEditor editor = (TextEditor)GUIUtility.GetStateObject(typeof(TextEditor), id);
            editor.content.text = content.text;
            editor.SaveBackup();
            editor.ClampPos();
            editor.position = position;
            editor.style = style;
            editor.multiline = multiline;
            editor.controlID = id;
            editor.isPasswordField = secureText != null;

            Event current = Event.current;
            switch (current.type)
            {
                case EventType.MouseDown:
                    if (!position.Contains(current.mousePosition))
                        break;
                    GUIUtility.hotControl = id;
                    if (keyboardFieldID != -1 && keyboardFieldID != id)
                        ((TextEditor)GUIUtility.GetStateObject(typeof(TextEditor), keyboardFieldID)).keyboard = null;
                    keyboardFieldID = id;
                    if (GUIUtility.keyboardControl != id)
                        GUIUtility.keyboardControl = id;
                    editor.keyboard = TouchScreenKeyboard.Open(secureText ?? content.text, TouchScreenKeyboardType.Default, true, multiline, secureText != null);
                    current.Use();
                    break;
                case EventType.MouseUp:
                    if (GUIUtility.hotControl != id)
                        break;
                    GUIUtility.hotControl = 0;
                    current.Use();
                    break;
                case EventType.Repaint:
                    if (editor.keyboard != null)
                    {
                        tookKeyboardText = true;
                        content.text = editor.keyboard.text;
                        if (maxLength >= 0 && content.text.Length > maxLength)
                            content.text = content.text.Substring(0, maxLength);
                        if (editor.keyboard.done)
                        {
                            editor.keyboard = null;
                            changed = true;
                        }
                    }
                    // Focus taken from the field ends its typing: its keyboard closes.
                    if (editor.keyboard != null && GUIUtility.keyboardControl != id)
                    {
                        editor.keyboard.active = false;
                        editor.keyboard = null;
                        if (keyboardFieldID == id)
                            keyboardFieldID = -1;
                    }
                    GUIContent shown = secureText != null ? GUIContent.Temp(new string(maskChar, content.text.Length), content.image) : content;
                    style.Draw(position, shown, id, false);
                    // The field being typed into shows the keyboard's caret.
                    if (editor.keyboard != null)
                        style.DrawCursor(position, shown, id, Mathf.Min(editor.keyboard.caret, shown.text.Length));
                    break;
            }
            return tookKeyboardText;
        }

        /// <summary>Names the next control, for FocusControl and GetNameOfFocusedControl.</summary>
        public static void SetNextControlName(string name)
        {
            GUIUtility.NameNextControl(name);
        }

        /// <summary>The name of the control that has the keyboard, or "".</summary>
        public static string GetNameOfFocusedControl()
        {
            return GUIUtility.GetFocusedControlName();
        }

        /// <summary>Gives the keyboard to the control of a name.</summary>
        public static void FocusControl(string name)
        {
            GUIUtility.FocusNamedControl(name);
        }

        // Toggles, toolbars and selection grids.
        /// <summary>A toggle of a text; returns its new state.</summary>
        public static bool Toggle(Rect position, bool value, string text)
        {
            return Toggle(position, value, GUIContent.Temp(text), s_Skin.toggle);
        }

        /// <summary>A toggle of an image; returns its new state.</summary>
        public static bool Toggle(Rect position, bool value, Texture image)
        {
            return Toggle(position, value, GUIContent.Temp(image), s_Skin.toggle);
        }

        /// <summary>A toggle of content; returns its new state.</summary>
        public static bool Toggle(Rect position, bool value, GUIContent content)
        {
            return Toggle(position, value, content, s_Skin.toggle);
        }

        /// <summary>A toggle of a text, drawn in the given style; returns its new state.</summary>
        public static bool Toggle(Rect position, bool value, string text, GUIStyle style)
        {
            return Toggle(position, value, GUIContent.Temp(text), style);
        }

        /// <summary>A toggle of an image, drawn in the given style; returns its new state.</summary>
        public static bool Toggle(Rect position, bool value, Texture image, GUIStyle style)
        {
            return Toggle(position, value, GUIContent.Temp(image), style);
        }

        /// <summary>A toggle of content, drawn in the given style; returns its new state.</summary>
        public static bool Toggle(Rect position, bool value, GUIContent content, GUIStyle style)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(toggleHint, FocusType.Native, position);
            return ToggleCore(position, id, value, content, style);
        }

        internal static bool ToggleCore(Rect position, int id, bool value, GUIContent content, GUIStyle style)
        {
            GUIUtility.CheckOnGUI();
            Event current = Event.current;
            switch (current.GetTypeForControl(id))
            {
                case EventType.MouseDown:
                    if (position.Contains(current.mousePosition))
                    {
                        GUIUtility.hotControl = id;
                        current.Use();
                    }
                    break;
                case EventType.MouseUp:
                    if (GUIUtility.hotControl == id)
                    {
                        GUIUtility.hotControl = 0;
                        current.Use();
                        if (position.Contains(current.mousePosition))
                        {
                            changed = true;
                            return !value;
                        }
                    }
                    break;
                case EventType.MouseDrag:
                    if (GUIUtility.hotControl == id)
                        current.Use();
                    break;
                case EventType.Repaint:
                    style.Draw(position, content, id, value);
                    break;
            }
            return value;
        }

        /// <summary>A row of buttons of texts of which one is selected; returns the selected index.</summary>
        public static int Toolbar(Rect position, int selected, string[] texts)
        {
            return Toolbar(position, selected, GUIContent.Temp(texts), s_Skin.button);
        }

        /// <summary>A row of buttons of images of which one is selected; returns the selected index.</summary>
        public static int Toolbar(Rect position, int selected, Texture[] images)
        {
            return Toolbar(position, selected, GUIContent.Temp(images), s_Skin.button);
        }

        /// <summary>A row of buttons of contents of which one is selected; returns the selected index.</summary>
        public static int Toolbar(Rect position, int selected, GUIContent[] content)
        {
            return Toolbar(position, selected, content, s_Skin.button);
        }

        /// <summary>A row of buttons of texts of which one is selected, drawn in the given style; returns the selected index.</summary>
        public static int Toolbar(Rect position, int selected, string[] texts, GUIStyle style)
        {
            return Toolbar(position, selected, GUIContent.Temp(texts), style);
        }

        /// <summary>A row of buttons of images of which one is selected, drawn in the given style; returns the selected index.</summary>
        public static int Toolbar(Rect position, int selected, Texture[] images, GUIStyle style)
        {
            return Toolbar(position, selected, GUIContent.Temp(images), style);
        }

        /// <summary>A row of buttons of contents of which one is selected, drawn in the given style; returns the selected index.</summary>
        public static int Toolbar(Rect position, int selected, GUIContent[] contents, GUIStyle style)
        {
            GUIStyle first, middle, last;
            FindButtonGridStyles(ref style, out first, out middle, out last, "left", "mid", "right");
            return ButtonGridCore(position, selected, contents, contents.Length, style, first, middle, last);
        }

        /// <summary>A grid of buttons of texts, xCount to a row, of which one is selected; returns the selected index.</summary>
        public static int SelectionGrid(Rect position, int selected, string[] texts, int xCount)
        {
            return SelectionGrid(position, selected, GUIContent.Temp(texts), xCount, null);
        }

        /// <summary>A grid of buttons of images, xCount to a row, of which one is selected; returns the selected index.</summary>
        public static int SelectionGrid(Rect position, int selected, Texture[] images, int xCount)
        {
            return SelectionGrid(position, selected, GUIContent.Temp(images), xCount, null);
        }

        /// <summary>A grid of buttons of contents, xCount to a row, of which one is selected; returns the selected index.</summary>
        public static int SelectionGrid(Rect position, int selected, GUIContent[] content, int xCount)
        {
            return SelectionGrid(position, selected, content, xCount, null);
        }

        /// <summary>A grid of buttons of texts, xCount to a row, of which one is selected, drawn in the given style; returns the selected index.</summary>
        public static int SelectionGrid(Rect position, int selected, string[] texts, int xCount, GUIStyle style)
        {
            return SelectionGrid(position, selected, GUIContent.Temp(texts), xCount, style);
        }

        /// <summary>A grid of buttons of images, xCount to a row, of which one is selected, drawn in the given style; returns the selected index.</summary>
        public static int SelectionGrid(Rect position, int selected, Texture[] images, int xCount, GUIStyle style)
        {
            return SelectionGrid(position, selected, GUIContent.Temp(images), xCount, style);
        }

        /// <summary>A grid of buttons of contents, xCount to a row, of which one is selected, drawn in the given style; returns the selected index.</summary>
        public static int SelectionGrid(Rect position, int selected, GUIContent[] contents, int xCount, GUIStyle style)
        {
            if (style == null)
                style = s_Skin.button;
            return ButtonGridCore(position, selected, contents, xCount, style, style, style, style);
        }

        internal static void FindButtonGridStyles(ref GUIStyle style, out GUIStyle firstStyle, out GUIStyle midStyle, out GUIStyle lastStyle,
                                                  string first, string mid, string last)
        {
            if (style == null)
                style = s_Skin.button;
            string name = style.name;
            midStyle = s_Skin.FindStyle(name + mid) ?? style;
            firstStyle = s_Skin.FindStyle(name + first) ?? midStyle;
            lastStyle = s_Skin.FindStyle(name + last) ?? midStyle;
        }

        internal static int CalcTotalHorizontalSpacing(int xCount, GUIStyle style, GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle)
        {
            if (xCount < 2)
                return 0;
            if (xCount == 2)
                return Math.Max(firstStyle.margin.right, lastStyle.margin.left);
            int inner = Math.Max(midStyle.margin.right, midStyle.margin.left);
            return Math.Max(firstStyle.margin.right, midStyle.margin.left) + Math.Max(midStyle.margin.right, lastStyle.margin.left)
                   + inner * (xCount - 3);
        }

        internal static int ButtonGridCore(Rect position, int selected, GUIContent[] contents, int xCount, GUIStyle style,
                                           GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle)
        {
            GUIUtility.CheckOnGUI();
            int count = contents.Length;
            if (count == 0)
                return selected;
            int id = GUIUtility.GetControlID(buttonGridHint, FocusType.Native, position);
            int rows = count / xCount;
            if (count % xCount != 0)
                rows++;
            float horizontalSpacing = CalcTotalHorizontalSpacing(xCount, style, firstStyle, midStyle, lastStyle);
            float verticalSpacing = Math.Max(style.margin.top, style.margin.bottom) * (rows - 1);
            float buttonWidth = (float)(((double)position.width - horizontalSpacing) / xCount);
            float buttonHeight = (float)(((double)position.height - verticalSpacing) / rows);
            if (style.fixedWidth != 0f)
                buttonWidth = style.fixedWidth;
            if (style.fixedHeight != 0f)
                buttonHeight = style.fixedHeight;

            Event current = Event.current;
            switch (current.GetTypeForControl(id))
            {
                case EventType.MouseDown:
                    if (position.Contains(current.mousePosition))
                    {
                        Rect[] rects = CalcButtonRects(position, count, xCount, buttonWidth, buttonHeight, style, firstStyle, midStyle, lastStyle, false);
                        if (ButtonIndexAtPoint(rects, current.mousePosition, true) != -1)
                        {
                            GUIUtility.hotControl = id;
                            current.Use();
                        }
                    }
                    break;
                case EventType.MouseDrag:
                    if (GUIUtility.hotControl == id)
                        current.Use();
                    break;
                case EventType.MouseUp:
                    if (GUIUtility.hotControl == id)
                    {
                        GUIUtility.hotControl = 0;
                        current.Use();
                        changed = true;
                        Rect[] rects = CalcButtonRects(position, count, xCount, buttonWidth, buttonHeight, style, firstStyle, midStyle, lastStyle, false);
                        return ButtonIndexAtPoint(rects, current.mousePosition, true);
                    }
                    break;
                case EventType.Repaint:
                    DrawButtonGrid(position, id, selected, contents, count, xCount, buttonWidth, buttonHeight, style, firstStyle, midStyle, lastStyle);
                    break;
            }
            return selected;
        }

        static void DrawButtonGrid(Rect position, int id, int selected, GUIContent[] contents, int count, int xCount, float buttonWidth, float buttonHeight,
                                   GUIStyle style, GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle)
        {
            Event current = Event.current;
            GUIClip.Push(position);
            try
            {
                Rect[] rects = CalcButtonRects(new Rect(0, 0, position.width, position.height), count, xCount, buttonWidth, buttonHeight,
                                               style, firstStyle, midStyle, lastStyle, false);
                bool hot = GUIUtility.hotControl == id;
                int over = ButtonIndexAtPoint(rects, current.mousePosition, hot);
                if (GUIUtility.mouseUsed || position.Contains(current.mousePosition))
                    GUIUtility.mouseUsed = true;
                bool hoverAllowed = (GUIClip.enabled || hot) && (hot || GUIUtility.hotControl == 0);
                for (int i = 0; i < count; i++)
                {
                    if (i == selected)
                        continue;
                    GUIStyle buttonStyle = GridButtonStyle(i, count, style, firstStyle, midStyle, lastStyle);
                    buttonStyle.Draw(rects[i], contents[i], i == over && hoverAllowed, hot && enabled, false, false);
                }
                if (selected >= 0 && selected < count)
                {
                    GUIStyle buttonStyle = GridButtonStyle(selected, count, style, firstStyle, midStyle, lastStyle);
                    bool active = hot || (selected == over && GUIUtility.hotControl == 0);
                    buttonStyle.Draw(rects[selected], contents[selected], selected == over && hoverAllowed, active, true, false);
                }
            }
            finally
            {
                GUIClip.Pop();
            }
        }

        static GUIStyle GridButtonStyle(int i, int count, GUIStyle style, GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle)
        {
            if (count == 1)
                return style;
            if (i == 0)
                return firstStyle;
            if (i == count - 1)
                return lastStyle;
            return midStyle;
        }

        internal static Rect[] CalcButtonRects(Rect position, int count, int xCount, float buttonWidth, float buttonHeight,
                                               GUIStyle style, GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle, bool addBorders)
        {
            Rect[] result = new Rect[count];
            float x = position.x;
            float y = position.y;
            int column = 0;
            GUIStyle currentStyle = count > 1 ? firstStyle : style;
            for (int i = 0; i < count; i++)
            {
                Rect r = new Rect(x, y, buttonWidth, buttonHeight);
                if (addBorders)
                    r = currentStyle.margin.Add(r);
                float left = Mathf.Round(r.x);
                r.width = Mathf.Round((float)((double)r.x + r.width)) - left;
                r.x = left;
                result[i] = r;
                GUIStyle nextStyle = i == count - 2 ? lastStyle : midStyle;
                x = (float)((double)x + buttonWidth + Math.Max(currentStyle.margin.right, nextStyle.margin.left));
                column++;
                if (column >= xCount)
                {
                    column = 0;
                    y = (float)((double)y + buttonHeight + Math.Max(style.margin.top, style.margin.bottom));
                    x = position.x;
                }
                currentStyle = nextStyle;
            }
            return result;
        }

        internal static int ButtonIndexAtPoint(Rect[] rects, Vector2 mousePosition, bool findNearest)
        {
            for (int i = 0; i < rects.Length; i++)
                if (rects[i].Contains(mousePosition))
                    return i;
            if (!findNearest)
                return -1;
            float best = 10000000f;
            int index = -1;
            for (int i = 0; i < rects.Length; i++)
            {
                Rect r = rects[i];
                Vector2 p = new Vector2(Mathf.Clamp(mousePosition.x, r.xMin, r.xMax), Mathf.Clamp(mousePosition.y, r.yMin, r.yMax));
                float d = (mousePosition - p).sqrMagnitude;
                if (d < best)
                {
                    best = d;
                    index = i;
                }
            }
            return index;
        }

        // The window records behind GUI.Window, their order, focus and dragging.
        /// <summary>Draws the controls of a window.</summary>
        /// <param name="id">the window's id</param>
        public delegate void WindowCallback(int id);

        internal static WindowList inGameWindows;

        internal sealed class WindowRecord : IComparable
        {
            internal GUIStyle style;
            internal GUIContent title = new GUIContent();
            internal WindowCallback func;
            internal GUISkin skin;
            internal Rect rect;
            internal int depth;
            internal float opacity;
            internal int id;
            internal bool used;
            internal bool moved;
            internal bool forceRect;
            internal Color color;
            internal Color backgroundColor;
            internal Color contentColor;
            internal Matrix4x4 matrix;
            internal int hint;
            internal bool enabled;

            internal static WindowRecord currentWindow;

            internal WindowRecord(int id)
            {
                this.id = id;
                hint = HintOf("WindowHint" + id);
                depth = WindowList.current.table.Count;
            }

            public int CompareTo(object other)
            {
                return depth - ((WindowRecord)other).depth;
            }

            internal void Do()
            {
                GUIUtility.GetControlID(hint, FocusType.Passive);
                currentWindow = this;
                GUIClip.Push(rect);
                try
                {
                    GUIStyle.showKeyboardFocus = focusedWindowID == id;
                    func(id);
                }
                finally
                {
                    GUIStyle.showKeyboardFocus = true;
                    GUIClip.Pop();
                    currentWindow = null;
                }
            }

            internal void LoadGUIState()
            {
                GUI.color = color;
                GUI.backgroundColor = backgroundColor;
                GUI.contentColor = contentColor;
                GUI.matrix = matrix;
                GUI.skin = skin;
                GUI.enabled = enabled;
            }
        }

        internal sealed class WindowList
        {
            internal Hashtable table = new Hashtable();
            internal static WindowList current = new WindowList();
            internal static Hashtable listsByKey;

            internal WindowRecord Get(int id)
            {
                WindowRecord record = (WindowRecord)table[id];
                if (record == null)
                    Debug.LogError("GUI Error: No window with ID " + id);
                return record;
            }
        }

        internal sealed class WindowDragState
        {
            internal Vector2 dragStartPos;
            internal Rect dragStartRect;
        }

        /// <summary>A window titled with the text whose controls func draws; returns its rectangle after dragging.</summary>
        public static Rect Window(int id, Rect clientRect, WindowCallback func, string text)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(text), s_Skin.window, true);
        }

        /// <summary>A window titled with the image whose controls func draws; returns its rectangle after dragging.</summary>
        public static Rect Window(int id, Rect clientRect, WindowCallback func, Texture image)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(image), s_Skin.window, true);
        }

        /// <summary>A window titled with the content whose controls func draws; returns its rectangle after dragging.</summary>
        public static Rect Window(int id, Rect clientRect, WindowCallback func, GUIContent content)
        {
            return DoWindow(id, clientRect, func, content, s_Skin.window, true);
        }

        /// <summary>A window titled with the text whose controls func draws, drawn in the given style; returns its rectangle after dragging.</summary>
        public static Rect Window(int id, Rect clientRect, WindowCallback func, string text, GUIStyle style)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(text), style, true);
        }

        /// <summary>A window titled with the image whose controls func draws, drawn in the given style; returns its rectangle after dragging.</summary>
        public static Rect Window(int id, Rect clientRect, WindowCallback func, Texture image, GUIStyle style)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(image), style, true);
        }

        /// <summary>A window titled with the content whose controls func draws, drawn in the given style; returns its rectangle after dragging.</summary>
        public static Rect Window(int id, Rect clientRect, WindowCallback func, GUIContent title, GUIStyle style)
        {
            return DoWindow(id, clientRect, func, title, style, true);
        }

        internal static Rect DoWindow(int id, Rect clientRect, WindowCallback func, GUIContent title, GUIStyle style, bool forceRect)
        {
            GUIUtility.CheckOnGUI();
            WindowList list = WindowList.current;
            WindowRecord record = (WindowRecord)list.table[id];
            if (record == null)
            {
                record = new WindowRecord(id);
                list.table[id] = record;
                windowOrderChanged = true;
            }
            if (!record.moved)
                record.rect = clientRect;
            record.moved = false;
            record.opacity = 1f;
            record.style = style;
            record.title.text = title.text;
            record.title.image = title.image;
            record.title.tooltip = title.tooltip;
            record.func = func;
            record.used = true;
            record.enabled = enabled;
            record.color = color;
            record.backgroundColor = backgroundColor;
            record.matrix = matrix;
            record.skin = skin;
            record.contentColor = contentColor;
            record.forceRect = forceRect;
            return record.rect;
        }

        /// <summary>Makes the window draggable by its whole area.</summary>
        public static void DragWindow()
        {
            DragWindow(new Rect(0, 0, 10000, 10000));
        }

        /// <summary>Makes the window draggable by a part of it.</summary>
        public static void DragWindow(Rect position)
        {
            GUIUtility.CheckOnGUI();
            WindowRecord win = WindowRecord.currentWindow;
            if (win == null)
            {
                Debug.LogError("Dragwindow can only be called within a window callback");
                return;
            }
            int id = GUIUtility.GetControlID(FocusType.Passive);
            WindowDragState state = (WindowDragState)GUIUtility.GetStateObject(typeof(WindowDragState), id + 100);
            Event current = Event.current;
            switch (current.GetTypeForControl(id))
            {
                case EventType.MouseDown:
                    if (position.Contains(current.mousePosition) && GUIUtility.hotControl == 0)
                    {
                        GUIUtility.hotControl = id;
                        current.Use();
                        Vector3 corner = win.matrix.MultiplyPoint(new Vector3(win.rect.x, win.rect.y, 0));
                        state.dragStartPos = GUIClip.GetAbsoluteMousePosition() - new Vector2(corner.x, corner.y);
                        state.dragStartRect = win.rect;
                    }
                    break;
                case EventType.MouseUp:
                    if (GUIUtility.hotControl == id)
                    {
                        GUIUtility.hotControl = 0;
                        current.Use();
                    }
                    break;
                case EventType.MouseDrag:
                    if (GUIUtility.hotControl == id)
                    {
                        Vector2 moved = GUIClip.GetAbsoluteMousePosition() - state.dragStartPos;
                        Vector3 p = win.matrix.inverse.MultiplyPoint(new Vector3(moved.x, moved.y, 0));
                        win.rect = new Rect(p.x, p.y, state.dragStartRect.width, state.dragStartRect.height);
                        win.moved = true;
                        current.Use();
                    }
                    break;
            }
        }

        /// <summary>Draws the window of an id above the others from the next frame.</summary>
        public static void BringWindowToFront(int windowID)
        {
            GUIUtility.CheckOnGUI();
            WindowRecord record = WindowList.current.Get(windowID);
            if (record == null)
                return;
            int front = 0;
            foreach (WindowRecord r in WindowList.current.table.Values)
                front = Math.Min(front, r.depth);
            record.depth = front - 1;
            windowOrderChanged = true;
        }

        /// <summary>Draws the window of an id below the others from the next frame.</summary>
        public static void BringWindowToBack(int windowID)
        {
            GUIUtility.CheckOnGUI();
            WindowRecord record = WindowList.current.Get(windowID);
            if (record == null)
                return;
            int back = 0;
            foreach (WindowRecord r in WindowList.current.table.Values)
                back = Math.Max(back, r.depth);
            record.depth = back + 1;
            windowOrderChanged = true;
        }

        /// <summary>Gives the window of an id the focus.</summary>
        public static void FocusWindow(int windowID)
        {
            GUIUtility.CheckOnGUI();
            focusedWindowID = windowID;
        }

        /// <summary>Takes the focus from every window.</summary>
        public static void UnfocusWindow()
        {
            GUIUtility.CheckOnGUI();
            focusedWindowID = -1;
        }

        internal static List<WindowRecord> SortedWindowList()
        {
            List<WindowRecord> list = new List<WindowRecord>();
            foreach (WindowRecord r in WindowList.current.table.Values)
                list.Add(r);
            list.Sort();
            return list;
        }

        internal static WindowRecord WindowUnderMouse()
        {
            Event current = Event.current;
            foreach (WindowRecord r in SortedWindowList())
            {
                matrix = r.matrix;
                if (r.rect.Contains(current.mousePosition))
                    return r;
            }
            return null;
        }

        static WindowRecord FocusedWindow()
        {
            return (WindowRecord)WindowList.current.table[focusedWindowID];
        }

        static partial void GetCurrentWindowID(ref int id)
        {
            if (WindowRecord.currentWindow != null)
                id = WindowRecord.currentWindow.id;
        }

        static partial void RunWindowsForEvent(IDList ids, int key)
        {
            WindowList list;
            if (key == 0)
            {
                if (inGameWindows == null)
                    inGameWindows = new WindowList();
                list = inGameWindows;
            }
            else
            {
                if (WindowList.listsByKey == null)
                    WindowList.listsByKey = new Hashtable();
                list = (WindowList)WindowList.listsByKey[key];
                if (list == null)
                {
                    list = new WindowList();
                    WindowList.listsByKey[key] = list;
                }
            }
            WindowList.current = list;

            Event current = Event.current;
            EventType type = current.type;
            WindowRecord hit = null;
            switch (type)
            {
                case EventType.Layout:
                    foreach (WindowRecord r in list.table.Values)
                        r.used = false;
                    break;
                case EventType.MouseDown:
                    focusedWindowID = -1;
                    foreach (WindowRecord r in SortedWindowList())
                    {
                        matrix = r.matrix;
                        if (r.rect.Contains(current.mousePosition))
                        {
                            focusedWindowID = r.id;
                            r.depth = -1;
                            hit = r;
                            break;
                        }
                    }
                    if (hit != null || windowOrderChanged)
                    {
                        int depth = 0;
                        foreach (WindowRecord r in SortedWindowList())
                            r.depth = depth++;
                        windowOrderChanged = false;
                    }
                    break;
                case EventType.MouseUp:
                case EventType.MouseDrag:
                    hit = GUIUtility.hotControl == 0 ? WindowUnderMouse() : FocusedWindow();
                    break;
                case EventType.DragUpdated:
                case EventType.DragPerform:
                case EventType.DragExited:
                    hit = WindowUnderMouse();
                    break;
                case EventType.Repaint:
                    return;
                default:
                    hit = FocusedWindow();
                    break;
            }
            if (hit == null)
                return;
            bool layout = type == EventType.Layout;
            hit.LoadGUIState();
            IDList saved = GUIUtility.currentIDList;
            GUIUtility.BeginIDList(ids, hit.id, true, layout, true);
            hit.Do();
            GUIUtility.BeginIDList(saved, 0, false, layout, false);
            GUIUtility.SetDidGUIWindowsEatLastEvent(true);
        }

        static partial void RunWindowsAtEnd(IDList ids)
        {
            Event current = Event.current;
            WindowList list = WindowList.current;
            if (current.type == EventType.Layout)
            {
                Hashtable kept = new Hashtable();
                IDList saved = GUIUtility.currentIDList;
                // A window function may open windows of its own: run over a copy in table order.
                foreach (WindowRecord r in new ArrayList(list.table.Values))
                {
                    if (!r.used)
                        continue;
                    GUILayoutOption[] options = r.forceRect ? new[] { GUILayout.Width(r.rect.width), GUILayout.Height(r.rect.height) } : null;
                    GUILayoutUtility.BeginWindow(r.id, r.style, options);
                    r.LoadGUIState();
                    GUIUtility.BeginIDList(ids, r.id, true, true, true);
                    r.Do();
                    GUILayoutUtility.LayoutCurrent();
                    kept[r.id] = r;
                }
                GUIUtility.BeginIDList(saved, 0, false, true, false);
                list.table = kept;
            }
            else if (current.type == EventType.Repaint)
            {
                List<WindowRecord> backToFront = SortedWindowList();
                backToFront.Reverse();
                IDList saved = GUIUtility.currentIDList;
                foreach (WindowRecord r in backToFront)
                {
                    r.LoadGUIState();
                    bool over = r.rect.Contains(current.mousePosition);
                    if (!ReferenceEquals(r.style, GUIStyle.none))
                        r.style.Draw(r.rect, r.title, over, false, focusedWindowID == r.id, false);
                    if (over)
                        GUIUtility.mouseUsed = true;
                    GUIUtility.BeginIDList(ids, r.id, true, false, true);
                    r.Do();
                }
                GUIUtility.BeginIDList(saved, 0, false, false, false);
            }
        }

        // The ID of the window whose function runs; -1 outside every window.
        internal static int CurrentWindowID()
        {
            int id = -1;
            GetCurrentWindowID(ref id);
            return id;
        }

        internal static void SetFocusedWindowID(int id)
        {
            GUIUtility.CheckOnGUI();
            focusedWindowID = id;
        }

        // Once per event, inside the GUI call the engine opened for the in-game windows: at most
        // one window gets the event. The layout cache and the matrix are kept around it.
        internal static void BeginWindows(int skinMode, IDList ids, int key)
        {
            GUILayoutUtility.LayoutCache cache = GUILayoutUtility.current;
            GUILayoutGroup topLevel = cache.topLevel;
            System.Collections.Stack layoutGroups = cache.layoutGroups;
            GUILayoutGroup windows = cache.windows;
            Event current = Event.current;
            if (current != null && current.type == EventType.Repaint)
                return;
            Matrix4x4 saved = matrix;
            RunWindowsForEvent(ids, key);
            matrix = saved;
            cache.topLevel = topLevel;
            cache.layoutGroups = layoutGroups;
            cache.windows = windows;
        }

        // At the end of a GUI call that asks for the windows: every window runs in the layout and
        // the repaint event.
        internal static void EndWindows(IDList ids)
        {
            GUILayoutUtility.LayoutCache cache = GUILayoutUtility.current;
            GUILayoutGroup topLevel = cache.topLevel;
            System.Collections.Stack layoutGroups = cache.layoutGroups;
            GUILayoutGroup windows = cache.windows;
            ResetGUIState();
            RunWindowsAtEnd(ids);
            cache.topLevel = topLevel;
            cache.layoutGroups = layoutGroups;
            cache.windows = windows;
        }

        // The window list fills these; without windows nothing runs.
        static partial void GetCurrentWindowID(ref int id);
        static partial void RunWindowsForEvent(IDList ids, int key);
        static partial void RunWindowsAtEnd(IDList ids);
    }
}
