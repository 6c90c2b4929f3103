using System;

namespace VornaEngine
{
    // What a control shows: a text, an image and a tooltip.
    [Serializable]
    public class GUIContent
    {
        [SerializeField]
        private string m_Text = "";
        [SerializeField]
        private Texture m_Image;
        [SerializeField]
        private string m_Tooltip = "";

        public static GUIContent none = new GUIContent("");
        private static readonly GUIContent s_Text = new GUIContent();
        private static readonly GUIContent s_Image = new GUIContent();
        private static readonly GUIContent s_TextImage = new GUIContent();

        public GUIContent()
        {
        }

        public GUIContent(string text)
        {
            m_Text = text;
        }

        public GUIContent(Texture image)
        {
            m_Image = image;
        }

        public GUIContent(string text, Texture image)
        {
            m_Text = text;
            m_Image = image;
        }

        public GUIContent(string text, string tooltip)
        {
            m_Text = text;
            m_Tooltip = tooltip;
        }

        public GUIContent(Texture image, string tooltip)
        {
            m_Image = image;
            m_Tooltip = tooltip;
        }

        public GUIContent(string text, Texture image, string tooltip)
        {
            m_Text = text;
            m_Image = image;
            m_Tooltip = tooltip;
        }

        public GUIContent(GUIContent src)
        {
            m_Text = src.m_Text;
            m_Image = src.m_Image;
            m_Tooltip = src.m_Tooltip;
        }

        public string text
        {
            get { return m_Text; }
            set { m_Text = value; }
        }

        public Texture image
        {
            get { return m_Image; }
            set { m_Image = value; }
        }

        public string tooltip
        {
            get { return m_Tooltip; }
            set { m_Tooltip = value; }
        }

        // The hint control IDs are derived from.
        internal int hash
        {
            get
            {
                if (string.IsNullOrEmpty(m_Text))
                    return 0;
                int h = 0;
                for (int i = 0; i < m_Text.Length; i++)
                    h = unchecked(h * 31 + m_Text[i]);
                return unchecked(h * 37);
            }
        }

        internal static GUIContent Temp(string t)
        {
            s_Text.m_Text = t;
            return s_Text;
        }

        internal static GUIContent Temp(Texture i)
        {
            s_Image.m_Image = i;
            return s_Image;
        }

        internal static GUIContent Temp(string t, Texture i)
        {
            s_TextImage.m_Text = t;
            s_TextImage.m_Image = i;
            return s_TextImage;
        }

        internal static GUIContent[] Temp(string[] texts)
        {
            GUIContent[] contents = new GUIContent[texts.Length];
            for (int i = 0; i < texts.Length; i++)
                contents[i] = new GUIContent(texts[i]);
            return contents;
        }

        internal static GUIContent[] Temp(Texture[] images)
        {
            GUIContent[] contents = new GUIContent[images.Length];
            for (int i = 0; i < images.Length; i++)
                contents[i] = new GUIContent(images[i]);
            return contents;
        }
    }

    // The look of one state of a style: a background image and a text colour.
    [Serializable]
    public sealed class GUIStyleState
    {
        [SerializeField]
        private Texture2D m_Background;
        [SerializeField]
        private Color m_TextColor = new Color(0f, 0f, 0f, 1f);
        [NonSerialized]
        internal GUIStyle owner;

        public GUIStyleState()
        {
        }

        public Texture2D background
        {
            get { return m_Background; }
            set { m_Background = value; ApplyOwner(); }
        }

        public Color textColor
        {
            get { return m_TextColor; }
            set { m_TextColor = value; ApplyOwner(); }
        }

        internal void CopyFrom(GUIStyleState other)
        {
            m_Background = other.m_Background;
            m_TextColor = other.m_TextColor;
            ApplyOwner();
        }

        private void ApplyOwner()
        {
            if (owner != null)
                owner.Apply();
        }
    }

    // Four offsets that grow or shrink a rectangle.
    [Serializable]
    public sealed class RectOffset
    {
        [SerializeField]
        private int m_Left;
        [SerializeField]
        private int m_Right;
        [SerializeField]
        private int m_Top;
        [SerializeField]
        private int m_Bottom;
        [NonSerialized]
        internal GUIStyle owner;

        public RectOffset()
        {
        }

        public RectOffset(int left, int right, int top, int bottom)
        {
            m_Left = left;
            m_Right = right;
            m_Top = top;
            m_Bottom = bottom;
        }

        public int left
        {
            get { return m_Left; }
            set { m_Left = value; ApplyOwner(); }
        }

        public int right
        {
            get { return m_Right; }
            set { m_Right = value; ApplyOwner(); }
        }

        public int top
        {
            get { return m_Top; }
            set { m_Top = value; ApplyOwner(); }
        }

        public int bottom
        {
            get { return m_Bottom; }
            set { m_Bottom = value; ApplyOwner(); }
        }

        public int horizontal
        {
            get { return m_Left + m_Right; }
        }

        public int vertical
        {
            get { return m_Top + m_Bottom; }
        }

        public Rect Add(Rect rect)
        {
            return new Rect(rect.x - m_Left, rect.y - m_Top, rect.width + m_Left + m_Right, rect.height + m_Top + m_Bottom);
        }

        public Rect Remove(Rect rect)
        {
            return new Rect(rect.x + m_Left, rect.y + m_Top, rect.width - m_Left - m_Right, rect.height - m_Top - m_Bottom);
        }

        internal void CopyFrom(RectOffset other)
        {
            m_Left = other.m_Left;
            m_Right = other.m_Right;
            m_Top = other.m_Top;
            m_Bottom = other.m_Bottom;
            ApplyOwner();
        }

        public override string ToString()
        {
            return string.Format("RectOffset (l:{0} r:{1} t:{2} b:{3})", m_Left, m_Right, m_Top, m_Bottom);
        }

        private void ApplyOwner()
        {
            if (owner != null)
                owner.Apply();
        }
    }
}
