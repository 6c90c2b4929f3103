using System;

namespace VornaEngine
{
    /// <summary>What a control shows: a text, an image and a tooltip.</summary>
    [Serializable]
    public class GUIContent
    {
        [SerializeField]
        private string m_Text = "";
        [SerializeField]
        private Texture m_Image;
        [SerializeField]
        private string m_Tooltip = "";

        /// <summary>Empty content.</summary>
        public static GUIContent none = new GUIContent("");
        private static readonly GUIContent s_Text = new GUIContent();
        private static readonly GUIContent s_Image = new GUIContent();
        private static readonly GUIContent s_TextImage = new GUIContent();

        /// <summary>Empty content.</summary>
        public GUIContent()
        {
        }

        /// <summary>Content of a text.</summary>
        /// <param name="text">the text</param>
        public GUIContent(string text)
        {
            m_Text = text;
        }

        /// <summary>Content of an image.</summary>
        /// <param name="image">the image</param>
        public GUIContent(Texture image)
        {
            m_Image = image;
        }

        /// <summary>Content of a text and an image.</summary>
        /// <param name="text">the text</param>
        /// <param name="image">the image</param>
        public GUIContent(string text, Texture image)
        {
            m_Text = text;
            m_Image = image;
        }

        /// <summary>Content of a text and a tooltip.</summary>
        /// <param name="text">the text</param>
        /// <param name="tooltip">the tooltip</param>
        public GUIContent(string text, string tooltip)
        {
            m_Text = text;
            m_Tooltip = tooltip;
        }

        /// <summary>Content of an image and a tooltip.</summary>
        /// <param name="image">the image</param>
        /// <param name="tooltip">the tooltip</param>
        public GUIContent(Texture image, string tooltip)
        {
            m_Image = image;
            m_Tooltip = tooltip;
        }

        /// <summary>Content of a text, an image and a tooltip.</summary>
        /// <param name="text">the text</param>
        /// <param name="image">the image</param>
        /// <param name="tooltip">the tooltip</param>
        public GUIContent(string text, Texture image, string tooltip)
        {
            m_Text = text;
            m_Image = image;
            m_Tooltip = tooltip;
        }

        /// <summary>A copy of content.</summary>
        /// <param name="src">the content copied</param>
        public GUIContent(GUIContent src)
        {
            m_Text = src.m_Text;
            m_Image = src.m_Image;
            m_Tooltip = src.m_Tooltip;
        }

        /// <summary>The text.</summary>
        public string text
        {
            get { return m_Text; }
            set { m_Text = value; }
        }

        /// <summary>The image.</summary>
        public Texture image
        {
            get { return m_Image; }
            set { m_Image = value; }
        }

        /// <summary>The tooltip.</summary>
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
}
