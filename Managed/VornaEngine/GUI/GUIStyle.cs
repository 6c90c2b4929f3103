using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>What one kind of control looks like; every change is copied into the engine's record of it.</summary>
    [Serializable]
    [StructLayout(LayoutKind.Sequential)]
    public sealed partial class GUIStyle
    {
        [NonSerialized]
        internal IntPtr m_Ptr;
        [SerializeField]
        private string m_Name = "";
        [SerializeField]
        private GUIStyleState m_Normal;
        [SerializeField]
        private GUIStyleState m_Hover;
        [SerializeField]
        private GUIStyleState m_Active;
        [SerializeField]
        private GUIStyleState m_Focused;
        [SerializeField]
        private GUIStyleState m_OnNormal;
        [SerializeField]
        private GUIStyleState m_OnHover;
        [SerializeField]
        private GUIStyleState m_OnActive;
        [SerializeField]
        private GUIStyleState m_OnFocused;
        [SerializeField]
        private RectOffset m_Border;
        [SerializeField]
        private RectOffset m_Padding;
        [SerializeField]
        private RectOffset m_Margin;
        [SerializeField]
        private RectOffset m_Overflow;
        [SerializeField]
        private Font m_Font;
        [SerializeField]
        private ImagePosition m_ImagePosition;
        [SerializeField]
        private TextAnchor m_Alignment;
        [SerializeField]
        private bool m_WordWrap;
        [SerializeField]
        private TextClipping m_Clipping = TextClipping.Clip;
        [SerializeField]
        private Vector2 m_ContentOffset;
        [SerializeField]
        private Vector2 m_ClipOffset;
        [SerializeField]
        private float m_FixedWidth;
        [SerializeField]
        private float m_FixedHeight;
        [SerializeField]
        private int m_FontSize;
        [SerializeField]
        private FontStyle m_FontStyle;
        [SerializeField]
        private bool m_StretchWidth = true;
        [SerializeField]
        private bool m_StretchHeight;

        internal static bool showKeyboardFocus;
        private static GUIStyle s_None;

        static GUIStyle()
        {
            showKeyboardFocus = true;
        }

        /// <summary>A style of default values.</summary>
        public GUIStyle()
        {
            CreateParts();
            Init();
            LinkOwners();
            Apply();
        }

        /// <summary>A copy of a style.</summary>
        /// <param name="other">the style copied</param>
        public GUIStyle(GUIStyle other)
        {
            CreateParts();
            Init();
            LinkOwners();
            m_Normal.CopyFrom(other.m_Normal);
            m_Hover.CopyFrom(other.m_Hover);
            m_Active.CopyFrom(other.m_Active);
            m_Focused.CopyFrom(other.m_Focused);
            m_OnNormal.CopyFrom(other.m_OnNormal);
            m_OnHover.CopyFrom(other.m_OnHover);
            m_OnActive.CopyFrom(other.m_OnActive);
            m_OnFocused.CopyFrom(other.m_OnFocused);
            m_Border.CopyFrom(other.m_Border);
            m_Padding.CopyFrom(other.m_Padding);
            m_Margin.CopyFrom(other.m_Margin);
            m_Overflow.CopyFrom(other.m_Overflow);
            m_Font = other.m_Font;
            m_ImagePosition = other.m_ImagePosition;
            m_Alignment = other.m_Alignment;
            m_WordWrap = other.m_WordWrap;
            m_Clipping = other.m_Clipping;
            m_ContentOffset = other.m_ContentOffset;
            m_ClipOffset = other.m_ClipOffset;
            m_FixedWidth = other.m_FixedWidth;
            m_FixedHeight = other.m_FixedHeight;
            m_FontSize = other.m_FontSize;
            m_FontStyle = other.m_FontStyle;
            m_StretchWidth = other.m_StretchWidth;
            m_StretchHeight = other.m_StretchHeight;
            m_Name = other.m_Name;
            LinkOwners();
            Apply();
        }

        /// <summary>Frees the engine's record of the style.</summary>
        ~GUIStyle()
        {
            Cleanup();
        }

        private void CreateParts()
        {
            m_Normal = new GUIStyleState();
            m_Hover = new GUIStyleState();
            m_Active = new GUIStyleState();
            m_Focused = new GUIStyleState();
            m_OnNormal = new GUIStyleState();
            m_OnHover = new GUIStyleState();
            m_OnActive = new GUIStyleState();
            m_OnFocused = new GUIStyleState();
            m_Border = new RectOffset();
            m_Padding = new RectOffset();
            m_Margin = new RectOffset();
            m_Overflow = new RectOffset();
        }

        private void LinkOwners()
        {
            m_Normal.owner = this;
            m_Hover.owner = this;
            m_Active.owner = this;
            m_Focused.owner = this;
            m_OnNormal.owner = this;
            m_OnHover.owner = this;
            m_OnActive.owner = this;
            m_OnFocused.owner = this;
            m_Border.owner = this;
            m_Padding.owner = this;
            m_Margin.owner = this;
            m_Overflow.owner = this;
        }

        // Copies the managed settings into the engine's record; also run after the style was read from data.
        internal void Apply()
        {
            if (m_Normal != null && m_Normal.owner != this)
                LinkOwners();
            Internal_ApplyToCache();
        }

        /// <summary>The style of nothing: draws nothing, with no padding.</summary>
        public static GUIStyle none
        {
            get
            {
                if (s_None == null)
                    s_None = new GUIStyle();
                return s_None;
            }
        }

        /// <summary>The style's name.</summary>
        public string name
        {
            get { return m_Name; }
            set { m_Name = value; }
        }

        /// <summary>The look when nothing happens to the control.</summary>
        public GUIStyleState normal { get { return m_Normal; } set { m_Normal.CopyFrom(value); } }
        /// <summary>The look when the mouse is over it.</summary>
        public GUIStyleState hover { get { return m_Hover; } set { m_Hover.CopyFrom(value); } }
        /// <summary>The look when it is pressed.</summary>
        public GUIStyleState active { get { return m_Active; } set { m_Active.CopyFrom(value); } }
        /// <summary>The look when it has the keyboard.</summary>
        public GUIStyleState focused { get { return m_Focused; } set { m_Focused.CopyFrom(value); } }
        /// <summary>The look when it is on and nothing happens to it.</summary>
        public GUIStyleState onNormal { get { return m_OnNormal; } set { m_OnNormal.CopyFrom(value); } }
        /// <summary>The look when it is on and the mouse is over it.</summary>
        public GUIStyleState onHover { get { return m_OnHover; } set { m_OnHover.CopyFrom(value); } }
        /// <summary>The look when it is on and pressed.</summary>
        public GUIStyleState onActive { get { return m_OnActive; } set { m_OnActive.CopyFrom(value); } }
        /// <summary>The look when it is on and has the keyboard.</summary>
        public GUIStyleState onFocused { get { return m_OnFocused; } set { m_OnFocused.CopyFrom(value); } }
        /// <summary>The borders of the background image kept unscaled.</summary>
        public RectOffset border { get { return m_Border; } set { m_Border.CopyFrom(value); } }
        /// <summary>The space between the edges and the content.</summary>
        public RectOffset padding { get { return m_Padding; } set { m_Padding.CopyFrom(value); } }
        /// <summary>The space kept around the control by the layout.</summary>
        public RectOffset margin { get { return m_Margin; } set { m_Margin.CopyFrom(value); } }
        /// <summary>How far the background reaches beyond the edges.</summary>
        public RectOffset overflow { get { return m_Overflow; } set { m_Overflow.CopyFrom(value); } }

        /// <summary>The text's font; null for the skin's.</summary>
        public Font font { get { return m_Font; } set { m_Font = value; Apply(); } }
        /// <summary>Where the image stands beside the text.</summary>
        public ImagePosition imagePosition { get { return m_ImagePosition; } set { m_ImagePosition = value; Apply(); } }
        /// <summary>Where the content is anchored.</summary>
        public TextAnchor alignment { get { return m_Alignment; } set { m_Alignment = value; Apply(); } }
        /// <summary>Whether text wraps at the edge.</summary>
        public bool wordWrap { get { return m_WordWrap; } set { m_WordWrap = value; Apply(); } }
        /// <summary>What happens to text beyond the edges.</summary>
        public TextClipping clipping { get { return m_Clipping; } set { m_Clipping = value; Apply(); } }
        /// <summary>The content's offset.</summary>
        public Vector2 contentOffset { get { return m_ContentOffset; } set { m_ContentOffset = value; Apply(); } }
        internal Vector2 clipOffset { get { return m_ClipOffset; } set { m_ClipOffset = value; Apply(); } }
        /// <summary>A fixed width; 0 for none.</summary>
        public float fixedWidth { get { return m_FixedWidth; } set { m_FixedWidth = value; Apply(); } }
        /// <summary>A fixed height; 0 for none.</summary>
        public float fixedHeight { get { return m_FixedHeight; } set { m_FixedHeight = value; Apply(); } }
        /// <summary>The font size; 0 for the font's own.</summary>
        public int fontSize { get { return m_FontSize; } set { m_FontSize = value; Apply(); } }
        /// <summary>Bold, italic or both.</summary>
        public FontStyle fontStyle { get { return m_FontStyle; } set { m_FontStyle = value; Apply(); } }
        /// <summary>Whether layout stretches the control across.</summary>
        public bool stretchWidth { get { return m_StretchWidth; } set { m_StretchWidth = value; Apply(); } }
        /// <summary>Whether layout stretches the control down.</summary>
        public bool stretchHeight { get { return m_StretchHeight; } set { m_StretchHeight = value; Apply(); } }

        /// <summary>The height of a line of text in the style's font.</summary>
        public float lineHeight
        {
            get { return Mathf.Round(Internal_GetLineHeight(m_Ptr)); }
        }

        /// <summary>Whether the height depends on the width: a wrapping text with content.</summary>
        public bool isHeightDependantOnWidth
        {
            get { return m_FixedHeight == 0f && m_WordWrap && m_ImagePosition != ImagePosition.ImageOnly; }
        }

        /// <summary>Draws the style's background.</summary>
        /// <param name="position">where</param>
        /// <param name="isHover">whether the mouse is over it</param>
        /// <param name="isActive">whether it is pressed</param>
        /// <param name="on">whether it is on</param>
        /// <param name="hasKeyboardFocus">whether it has the keyboard</param>
        public void Draw(Rect position, bool isHover, bool isActive, bool on, bool hasKeyboardFocus)
        {
            Draw(position, GUIContent.none, isHover, isActive, on, hasKeyboardFocus);
        }

        /// <summary>Draws a text in the style.</summary>
        /// <param name="position">where</param>
        /// <param name="text">the text</param>
        /// <param name="isHover">whether the mouse is over it</param>
        /// <param name="isActive">whether it is pressed</param>
        /// <param name="on">whether it is on</param>
        /// <param name="hasKeyboardFocus">whether it has the keyboard</param>
        public void Draw(Rect position, string text, bool isHover, bool isActive, bool on, bool hasKeyboardFocus)
        {
            Draw(position, GUIContent.Temp(text), isHover, isActive, on, hasKeyboardFocus);
        }

        /// <summary>Draws an image in the style.</summary>
        /// <param name="position">where</param>
        /// <param name="image">the image</param>
        /// <param name="isHover">whether the mouse is over it</param>
        /// <param name="isActive">whether it is pressed</param>
        /// <param name="on">whether it is on</param>
        /// <param name="hasKeyboardFocus">whether it has the keyboard</param>
        public void Draw(Rect position, Texture image, bool isHover, bool isActive, bool on, bool hasKeyboardFocus)
        {
            Draw(position, GUIContent.Temp(image), isHover, isActive, on, hasKeyboardFocus);
        }

        /// <summary>Draws content in the style.</summary>
        /// <param name="position">where</param>
        /// <param name="content">the content</param>
        /// <param name="isHover">whether the mouse is over it</param>
        /// <param name="isActive">whether it is pressed</param>
        /// <param name="on">whether it is on</param>
        /// <param name="hasKeyboardFocus">whether it has the keyboard</param>
        public void Draw(Rect position, GUIContent content, bool isHover, bool isActive, bool on, bool hasKeyboardFocus)
        {
            Internal_DrawArguments arguments = new Internal_DrawArguments();
            arguments.image = content.image;
            arguments.style = m_Ptr;
            arguments.position = position;
            Internal_Draw(ref arguments, content.text, isHover, isActive, on, hasKeyboardFocus);
        }

        /// <summary>Draws content in the style, in the state a control's hot and keyboard control give it.</summary>
        /// <param name="position">where</param>
        /// <param name="content">the content</param>
        /// <param name="controlID">the control</param>
        public void Draw(Rect position, GUIContent content, int controlID)
        {
            Draw(position, content, controlID, false);
        }

        /// <summary>Draws content in the style, in the state a control gives it, on or off.</summary>
        /// <param name="position">where</param>
        /// <param name="content">the content</param>
        /// <param name="controlID">the control</param>
        /// <param name="on">whether it is on</param>
        public void Draw(Rect position, GUIContent content, int controlID, bool on)
        {
            Event current = Event.current;
            bool touched = current != null && position.Contains(current.mousePosition) && Internal_AnyTouchesOnScreen();
            bool over = touched && GUIClip.enabled;
            int hot = GUIUtility.hotControl;
            bool hover = over && (hot == controlID || hot == 0);
            if (over)
                GUIUtility.SetMouseUsed(true);
            bool active = hot == controlID && GUI.enabled && touched;
            bool keyboardFocus = GUIUtility.keyboardControl == controlID && GUI.enabled && showKeyboardFocus;
            Draw(position, content, hover, active, on, keyboardFocus);
        }

        /// <summary>Draws content with the text cursor before a character.</summary>
        /// <param name="position">where</param>
        /// <param name="content">the content</param>
        /// <param name="controlID">the control</param>
        /// <param name="character">the index the cursor stands before</param>
        public void DrawCursor(Rect position, GUIContent content, int controlID, int character)
        {
            Event current = Event.current;
            if (current == null || current.type != EventType.Repaint)
                return;
            Color cursorColor = VisibleCursorColor();
            Internal_DrawCursor(m_Ptr, position, content.text, content.image, character, cursorColor);
        }

        /// <summary>Draws content with a run of its text selected.</summary>
        /// <param name="position">where</param>
        /// <param name="content">the content</param>
        /// <param name="controlID">the control</param>
        /// <param name="firstSelectedCharacter">the first index selected</param>
        /// <param name="lastSelectedCharacter">the index after the last</param>
        public void DrawWithTextSelection(Rect position, GUIContent content, int controlID, int firstSelectedCharacter, int lastSelectedCharacter)
        {
            DrawWithTextSelection(position, content, controlID, firstSelectedCharacter, lastSelectedCharacter, false);
        }

        internal void DrawWithTextSelection(Rect position, GUIContent content, int controlID, int firstSelectedCharacter, int lastSelectedCharacter, bool drawSelectionAsComposition)
        {
            Event current = Event.current;
            GUISkin skin = GUISkin.current;
            Internal_DrawWithTextSelectionArguments arguments = new Internal_DrawWithTextSelectionArguments();
            arguments.style = m_Ptr;
            arguments.image = content.image;
            arguments.position = position;
            arguments.firstPos = firstSelectedCharacter;
            arguments.lastPos = lastSelectedCharacter;
            arguments.cursorColor = VisibleCursorColor();
            arguments.selectionColor = skin != null ? skin.settings.selectionColor : new Color(0.5f, 0.5f, 1f, 1f);
            bool hover = current != null && position.Contains(current.mousePosition);
            bool active = controlID == GUIUtility.hotControl;
            bool keyboardFocus = controlID == GUIUtility.keyboardControl && showKeyboardFocus;
            Internal_DrawWithTextSelection(ref arguments, content.text, hover, active, false, keyboardFocus, drawSelectionAsComposition);
        }

        // The skin's cursor colour in the visible half of the flash period after the last input, else transparent.
        private static Color VisibleCursorColor()
        {
            GUISkin skin = GUISkin.current;
            if (skin == null)
                return new Color(0f, 0f, 0f, 0f);
            float speed = skin.settings.cursorFlashSpeed;
            float t = Time.realtimeSinceStartup - Internal_GetCursorFlashOffset();
            if (speed == 0f || t % speed / speed < 0.5f)
                return skin.settings.cursorColor;
            return new Color(0f, 0f, 0f, 0f);
        }

        private static void Internal_DrawCursor(IntPtr style, Rect position, string text, Texture image, int pos, Color cursorColor)
        {
            INTERNAL_CALL_Internal_DrawCursor(style, ref position, text, image, pos, ref cursorColor);
        }

        /// <summary>Where the cursor before a character of the text stands, in pixels.</summary>
        /// <param name="position">where the content is drawn</param>
        /// <param name="content">the content</param>
        /// <param name="cursorStringIndex">the character's index</param>
        public Vector2 GetCursorPixelPosition(Rect position, GUIContent content, int cursorStringIndex)
        {
            Vector2 result;
            Internal_GetCursorPixelPosition(m_Ptr, ref position, content.text, content.image, cursorStringIndex, out result);
            return result;
        }

        /// <summary>The index of the character nearest a point.</summary>
        /// <param name="position">where the content is drawn</param>
        /// <param name="content">the content</param>
        /// <param name="cursorPixelPosition">the point</param>
        public int GetCursorStringIndex(Rect position, GUIContent content, Vector2 cursorPixelPosition)
        {
            return Internal_GetCursorStringIndex(m_Ptr, ref position, content.text, content.image, ref cursorPixelPosition);
        }

        /// <summary>The size content takes in the style, padding included.</summary>
        /// <param name="content">the content</param>
        public Vector2 CalcSize(GUIContent content)
        {
            Vector2 result;
            Internal_CalcSize(m_Ptr, content.text, content.image, out result);
            return result;
        }

        /// <summary>The size a control of the given content size takes, the padding added, at least the fixed size.</summary>
        /// <param name="contentSize">the content's size</param>
        public Vector2 CalcScreenSize(Vector2 contentSize)
        {
            return new Vector2(m_FixedWidth != 0f ? m_FixedWidth : Mathf.Ceil(contentSize.x + m_Padding.left + m_Padding.right),
                               m_FixedHeight != 0f ? m_FixedHeight : Mathf.Ceil(contentSize.y + m_Padding.top + m_Padding.bottom));
        }

        /// <summary>The height content takes at a width.</summary>
        /// <param name="content">the content</param>
        /// <param name="width">the width</param>
        public float CalcHeight(GUIContent content, float width)
        {
            return Internal_CalcHeight(m_Ptr, content.text, content.image, width);
        }

        /// <summary>The least and most width content takes.</summary>
        /// <param name="content">the content</param>
        /// <param name="minWidth">the least width</param>
        /// <param name="maxWidth">the most width</param>
        public void CalcMinMaxWidth(GUIContent content, out float minWidth, out float maxWidth)
        {
            Internal_CalcMinMaxWidth(m_Ptr, content.text, content.image, out minWidth, out maxWidth);
        }

        /// <summary>The current skin's style of a name.</summary>
        /// <param name="str">the style's name</param>
        public static implicit operator GUIStyle(string str)
        {
            if (GUISkin.current == null)
            {
                Debug.LogError("Unable to use a named GUIStyle without a current skin. Most likely you need to move your GUIStyle initialization code to OnGUI");
                return GUISkin.error;
            }
            return GUISkin.current.GetStyle(str);
        }

        /// <summary>The style's name.</summary>
        public override string ToString()
        {
            return string.Format("GUIStyle '{0}'", m_Name);
        }

        private static void Internal_GetCursorPixelPosition(IntPtr style, ref Rect position, string text, Texture image, int cursorStringIndex, out Vector2 result)
        {
            INTERNAL_CALL_Internal_GetCursorPixelPosition(style, ref position, text, image, cursorStringIndex, out result);
        }

        private static int Internal_GetCursorStringIndex(IntPtr style, ref Rect position, string text, Texture image, ref Vector2 cursorPixelPosition)
        {
            return INTERNAL_CALL_Internal_GetCursorStringIndex(style, ref position, text, image, ref cursorPixelPosition);
        }
    }
}
