using System;

namespace VornaEngine
{
    /// <summary>The look of one state of a style: a background image and a text colour.</summary>
    [Serializable]
    public sealed class GUIStyleState
    {
        [SerializeField]
        private Texture2D m_Background;
        [SerializeField]
        private Color m_TextColor = new Color(0f, 0f, 0f, 1f);
        [NonSerialized]
        internal GUIStyle owner;

        /// <summary>A state without background, black text.</summary>
        public GUIStyleState()
        {
        }

        /// <summary>The background image.</summary>
        public Texture2D background
        {
            get { return m_Background; }
            set { m_Background = value; ApplyOwner(); }
        }

        /// <summary>The text colour.</summary>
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
}
