using System;
using System.Collections.Generic;
using System.Collections;

namespace VornaEngine
{
    /// <summary>
    /// The styles of every standard control, custom styles, a font and the settings; the current
    /// skin is the one the GUI draws with.
    /// </summary>
    [Serializable]
    public sealed class GUISkin : ScriptableObject
    {
        [SerializeField]
        private Font m_Font;
        [SerializeField]
        private GUIStyle m_box;
        [SerializeField]
        private GUIStyle m_button;
        [SerializeField]
        private GUIStyle m_toggle;
        [SerializeField]
        private GUIStyle m_label;
        [SerializeField]
        private GUIStyle m_textField;
        [SerializeField]
        private GUIStyle m_textArea;
        [SerializeField]
        private GUIStyle m_window;
        [SerializeField]
        private GUIStyle m_horizontalSlider;
        [SerializeField]
        private GUIStyle m_horizontalSliderThumb;
        [SerializeField]
        private GUIStyle m_verticalSlider;
        [SerializeField]
        private GUIStyle m_verticalSliderThumb;
        [SerializeField]
        private GUIStyle m_horizontalScrollbar;
        [SerializeField]
        private GUIStyle m_horizontalScrollbarThumb;
        [SerializeField]
        private GUIStyle m_horizontalScrollbarLeftButton;
        [SerializeField]
        private GUIStyle m_horizontalScrollbarRightButton;
        [SerializeField]
        private GUIStyle m_verticalScrollbar;
        [SerializeField]
        private GUIStyle m_verticalScrollbarThumb;
        [SerializeField]
        private GUIStyle m_verticalScrollbarUpButton;
        [SerializeField]
        private GUIStyle m_verticalScrollbarDownButton;
        [SerializeField]
        private GUIStyle m_ScrollView;
        [SerializeField]
        internal GUIStyle[] m_CustomStyles;
        [SerializeField]
        private GUISettings m_Settings = new GUISettings();
        [NonSerialized]
        private Dictionary<string, GUIStyle> m_Styles;

        internal static GUISkin current;
        private static GUIStyle s_Error;

        internal delegate void SkinChangedDelegate();
        internal static SkinChangedDelegate m_SkinChanged;

        // The names the built-in slots are found by, in slot order.
        private static readonly string[] s_SlotNames = {
            "box", "button", "toggle", "label", "textfield", "textarea", "window",
            "horizontalslider", "horizontalsliderthumb", "verticalslider", "verticalsliderthumb",
            "horizontalscrollbar", "horizontalscrollbarthumb", "horizontalscrollbarleftbutton", "horizontalscrollbarrightbutton",
            "verticalscrollbar", "verticalscrollbarthumb", "verticalscrollbarupbutton", "verticalscrollbardownbutton",
            "scrollview"
        };

        /// <summary>A skin of default styles.</summary>
        public GUISkin()
        {
            m_CustomStyles = new GUIStyle[1];
        }

        internal void OnEnable()
        {
            Apply();
        }

        internal static GUIStyle error
        {
            get
            {
                if (s_Error == null)
                    s_Error = new GUIStyle();
                return s_Error;
            }
        }

        /// <summary>The font of every style without one.</summary>
        public Font font
        {
            get { return m_Font; }
            set
            {
                m_Font = value;
                if (current == this)
                    GUIStyle.SetDefaultFont(m_Font);
                Apply();
            }
        }

        /// <summary>The style of boxes.</summary>
        public GUIStyle box { get { return m_box; } set { m_box = value; Apply(); } }
        /// <summary>The style of buttons.</summary>
        public GUIStyle button { get { return m_button; } set { m_button = value; Apply(); } }
        /// <summary>The style of toggles.</summary>
        public GUIStyle toggle { get { return m_toggle; } set { m_toggle = value; Apply(); } }
        /// <summary>The style of labels.</summary>
        public GUIStyle label { get { return m_label; } set { m_label = value; Apply(); } }
        /// <summary>The style of text fields.</summary>
        public GUIStyle textField { get { return m_textField; } set { m_textField = value; Apply(); } }
        /// <summary>The style of text areas.</summary>
        public GUIStyle textArea { get { return m_textArea; } set { m_textArea = value; Apply(); } }
        /// <summary>The style of windows.</summary>
        public GUIStyle window { get { return m_window; } set { m_window = value; Apply(); } }
        /// <summary>The style of horizontal slider backgrounds.</summary>
        public GUIStyle horizontalSlider { get { return m_horizontalSlider; } set { m_horizontalSlider = value; Apply(); } }
        /// <summary>The style of horizontal slider thumbs.</summary>
        public GUIStyle horizontalSliderThumb { get { return m_horizontalSliderThumb; } set { m_horizontalSliderThumb = value; Apply(); } }
        /// <summary>The style of vertical slider backgrounds.</summary>
        public GUIStyle verticalSlider { get { return m_verticalSlider; } set { m_verticalSlider = value; Apply(); } }
        /// <summary>The style of vertical slider thumbs.</summary>
        public GUIStyle verticalSliderThumb { get { return m_verticalSliderThumb; } set { m_verticalSliderThumb = value; Apply(); } }
        /// <summary>The style of horizontal scrollbar backgrounds.</summary>
        public GUIStyle horizontalScrollbar { get { return m_horizontalScrollbar; } set { m_horizontalScrollbar = value; Apply(); } }
        /// <summary>The style of horizontal scrollbar thumbs.</summary>
        public GUIStyle horizontalScrollbarThumb { get { return m_horizontalScrollbarThumb; } set { m_horizontalScrollbarThumb = value; Apply(); } }
        /// <summary>The style of the left buttons of horizontal scrollbars.</summary>
        public GUIStyle horizontalScrollbarLeftButton { get { return m_horizontalScrollbarLeftButton; } set { m_horizontalScrollbarLeftButton = value; Apply(); } }
        /// <summary>The style of the right buttons of horizontal scrollbars.</summary>
        public GUIStyle horizontalScrollbarRightButton { get { return m_horizontalScrollbarRightButton; } set { m_horizontalScrollbarRightButton = value; Apply(); } }
        /// <summary>The style of vertical scrollbar backgrounds.</summary>
        public GUIStyle verticalScrollbar { get { return m_verticalScrollbar; } set { m_verticalScrollbar = value; Apply(); } }
        /// <summary>The style of vertical scrollbar thumbs.</summary>
        public GUIStyle verticalScrollbarThumb { get { return m_verticalScrollbarThumb; } set { m_verticalScrollbarThumb = value; Apply(); } }
        /// <summary>The style of the up buttons of vertical scrollbars.</summary>
        public GUIStyle verticalScrollbarUpButton { get { return m_verticalScrollbarUpButton; } set { m_verticalScrollbarUpButton = value; Apply(); } }
        /// <summary>The style of the down buttons of vertical scrollbars.</summary>
        public GUIStyle verticalScrollbarDownButton { get { return m_verticalScrollbarDownButton; } set { m_verticalScrollbarDownButton = value; Apply(); } }
        /// <summary>The style of scroll views' backgrounds.</summary>
        public GUIStyle scrollView { get { return m_ScrollView; } set { m_ScrollView = value; Apply(); } }

        /// <summary>The skin's own styles, found by name.</summary>
        public GUIStyle[] customStyles
        {
            get { return m_CustomStyles; }
            set { m_CustomStyles = value; Apply(); }
        }

        /// <summary>The cursor and selection settings.</summary>
        public GUISettings settings
        {
            get { return m_Settings; }
        }

        internal void Apply()
        {
            BuildStyleCache();
        }

        private GUIStyle[] Slots()
        {
            return new GUIStyle[] {
                m_box, m_button, m_toggle, m_label, m_textField, m_textArea, m_window,
                m_horizontalSlider, m_horizontalSliderThumb, m_verticalSlider, m_verticalSliderThumb,
                m_horizontalScrollbar, m_horizontalScrollbarThumb, m_horizontalScrollbarLeftButton, m_horizontalScrollbarRightButton,
                m_verticalScrollbar, m_verticalScrollbarThumb, m_verticalScrollbarUpButton, m_verticalScrollbarDownButton,
                m_ScrollView
            };
        }

        private void BuildStyleCache()
        {
            if (m_box == null) m_box = new GUIStyle();
            if (m_button == null) m_button = new GUIStyle();
            if (m_toggle == null) m_toggle = new GUIStyle();
            if (m_label == null) m_label = new GUIStyle();
            if (m_textField == null) m_textField = new GUIStyle();
            if (m_textArea == null) m_textArea = new GUIStyle();
            if (m_window == null) m_window = new GUIStyle();
            if (m_horizontalSlider == null) m_horizontalSlider = new GUIStyle();
            if (m_horizontalSliderThumb == null) m_horizontalSliderThumb = new GUIStyle();
            if (m_verticalSlider == null) m_verticalSlider = new GUIStyle();
            if (m_verticalSliderThumb == null) m_verticalSliderThumb = new GUIStyle();
            if (m_horizontalScrollbar == null) m_horizontalScrollbar = new GUIStyle();
            if (m_horizontalScrollbarThumb == null) m_horizontalScrollbarThumb = new GUIStyle();
            if (m_horizontalScrollbarLeftButton == null) m_horizontalScrollbarLeftButton = new GUIStyle();
            if (m_horizontalScrollbarRightButton == null) m_horizontalScrollbarRightButton = new GUIStyle();
            if (m_verticalScrollbar == null) m_verticalScrollbar = new GUIStyle();
            if (m_verticalScrollbarThumb == null) m_verticalScrollbarThumb = new GUIStyle();
            if (m_verticalScrollbarUpButton == null) m_verticalScrollbarUpButton = new GUIStyle();
            if (m_verticalScrollbarDownButton == null) m_verticalScrollbarDownButton = new GUIStyle();
            if (m_ScrollView == null) m_ScrollView = new GUIStyle();

            m_Styles = new Dictionary<string, GUIStyle>(StringComparer.Ordinal);
            GUIStyle[] slots = Slots();
            for (int i = 0; i < slots.Length; i++)
            {
                m_Styles[s_SlotNames[i]] = slots[i];
                slots[i].name = s_SlotNames[i];
            }
            if (m_CustomStyles != null)
            {
                foreach (GUIStyle style in m_CustomStyles)
                {
                    // A later custom style of the same lowered name replaces an earlier one.
                    if (style != null)
                        m_Styles[style.name.ToLower()] = style;
                }
            }
            error.stretchHeight = true;
            error.normal.textColor = Color.red;
        }

        /// <summary>The style of a name; logs a warning and returns a red error style when there is none.</summary>
        /// <param name="styleName">the style's name, any case</param>
        public GUIStyle GetStyle(string styleName)
        {
            GUIStyle style = FindStyle(styleName);
            if (style != null)
                return style;
            string eventType = Event.current != null ? Event.current.type.ToString() : "none";
            Debug.LogWarning("Unable to find style '" + styleName + "' in skin '" + name + "' " + eventType);
            return error;
        }

        /// <summary>The style of a name, or null.</summary>
        /// <param name="styleName">the style's name, any case</param>
        public GUIStyle FindStyle(string styleName)
        {
            if (this == null)
            {
                Debug.LogError("GUISkin is NULL");
                return null;
            }
            if (m_Styles == null)
                BuildStyleCache();
            GUIStyle style;
            if (m_Styles.TryGetValue(styleName.ToLower(), out style))
                return style;
            return null;
        }

        internal void MakeCurrent()
        {
            current = this;
            GUIStyle.SetDefaultFont(m_Font);
            if (m_SkinChanged != null)
                m_SkinChanged();
        }

        /// <summary>Enumerates the standard styles, then the custom ones.</summary>
        public IEnumerator GetEnumerator()
        {
            if (m_Styles == null)
                BuildStyleCache();
            return m_Styles.Values.GetEnumerator();
        }
    }
}
