using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public enum ScaleMode
    {
        StretchToFill = 0,
        ScaleAndCrop = 1,
        ScaleToFit = 2
    }

    // The immediate-mode controls' shared state and the simple controls; every call handles the
    // current event and draws in the repaint event.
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

        public static Color color
        {
            get { return s_Color; }
            set
            {
                s_Color = value;
                Internal_UpdateColors();
            }
        }

        public static Color backgroundColor
        {
            get { return s_BackgroundColor; }
            set
            {
                s_BackgroundColor = value;
                Internal_UpdateColors();
            }
        }

        public static Color contentColor
        {
            get { return s_ContentColor; }
            set
            {
                s_ContentColor = value;
                Internal_UpdateColors();
            }
        }

        public static bool changed
        {
            get { return s_Changed; }
            set { s_Changed = value; }
        }

        // Controls react to input only while enabled.
        public static bool enabled
        {
            get { return s_Enabled; }
            set
            {
                s_Enabled = value;
                Internal_SetEnabled(value);
            }
        }

        public static Matrix4x4 matrix
        {
            get { return GUIClip.GetMatrix(); }
            set
            {
                Event current = Event.current;
                GUIClip.SetMatrix(current, current != null ? current.type : EventType.Ignore, value);
            }
        }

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

        public static void Label(Rect position, string text)
        {
            Label(position, GUIContent.Temp(text), s_Skin.label);
        }

        public static void Label(Rect position, Texture image)
        {
            Label(position, GUIContent.Temp(image), s_Skin.label);
        }

        public static void Label(Rect position, GUIContent content)
        {
            Label(position, content, s_Skin.label);
        }

        public static void Label(Rect position, string text, GUIStyle style)
        {
            Label(position, GUIContent.Temp(text), style);
        }

        public static void Label(Rect position, Texture image, GUIStyle style)
        {
            Label(position, GUIContent.Temp(image), style);
        }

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

        public static void Box(Rect position, string text)
        {
            Box(position, GUIContent.Temp(text), s_Skin.box);
        }

        public static void Box(Rect position, Texture image)
        {
            Box(position, GUIContent.Temp(image), s_Skin.box);
        }

        public static void Box(Rect position, GUIContent content)
        {
            Box(position, content, s_Skin.box);
        }

        public static void Box(Rect position, string text, GUIStyle style)
        {
            Box(position, GUIContent.Temp(text), style);
        }

        public static void Box(Rect position, Texture image, GUIStyle style)
        {
            Box(position, GUIContent.Temp(image), style);
        }

        public static void Box(Rect position, GUIContent content, GUIStyle style)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(boxHint, FocusType.Passive);
            if (Event.current.type == EventType.Repaint)
                style.Draw(position, content, id);
        }

        public static bool Button(Rect position, string text)
        {
            return Button(position, GUIContent.Temp(text), s_Skin.button);
        }

        public static bool Button(Rect position, Texture image)
        {
            return Button(position, GUIContent.Temp(image), s_Skin.button);
        }

        public static bool Button(Rect position, GUIContent content)
        {
            return Button(position, content, s_Skin.button);
        }

        public static bool Button(Rect position, string text, GUIStyle style)
        {
            return Button(position, GUIContent.Temp(text), style);
        }

        public static bool Button(Rect position, Texture image, GUIStyle style)
        {
            return Button(position, GUIContent.Temp(image), style);
        }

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

        public static bool RepeatButton(Rect position, string text)
        {
            return RepeatButtonCore(position, GUIContent.Temp(text), s_Skin.button, FocusType.Native);
        }

        public static bool RepeatButton(Rect position, Texture image)
        {
            return RepeatButtonCore(position, GUIContent.Temp(image), s_Skin.button, FocusType.Native);
        }

        public static bool RepeatButton(Rect position, GUIContent content)
        {
            return RepeatButtonCore(position, content, s_Skin.button, FocusType.Native);
        }

        public static bool RepeatButton(Rect position, string text, GUIStyle style)
        {
            return RepeatButtonCore(position, GUIContent.Temp(text), style, FocusType.Native);
        }

        public static bool RepeatButton(Rect position, Texture image, GUIStyle style)
        {
            return RepeatButtonCore(position, GUIContent.Temp(image), style, FocusType.Native);
        }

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

        public static void DrawTexture(Rect position, Texture image)
        {
            DrawTexture(position, image, ScaleMode.StretchToFill, true, 0f);
        }

        public static void DrawTexture(Rect position, Texture image, ScaleMode scaleMode)
        {
            DrawTexture(position, image, scaleMode, true, 0f);
        }

        public static void DrawTexture(Rect position, Texture image, ScaleMode scaleMode, bool alphaBlend)
        {
            DrawTexture(position, image, scaleMode, alphaBlend, 0f);
        }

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

        public static void DrawTextureWithTexCoords(Rect position, Texture image, Rect texCoords)
        {
            DrawTextureWithTexCoords(position, image, texCoords, true);
        }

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

        public static extern int depth
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // The engine's materials for clipped blended and for unblended texture drawing.
        internal static extern Material blendMaterial
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        internal static extern Material blitMaterial
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void InitializeGUIClipTexture();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_SetEnabled(bool enabled);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_UpdateColors(ref Color color, ref Color backgroundColor, ref Color contentColor);
    }
}
