using System;

namespace VornaEngine
{
    /// <summary>Four offsets that grow or shrink a rectangle.</summary>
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

        /// <summary>Offsets of 0.</summary>
        public RectOffset()
        {
        }

        /// <summary>Offsets of the given sizes.</summary>
        /// <param name="left">the left one</param>
        /// <param name="right">the right one</param>
        /// <param name="top">the top one</param>
        /// <param name="bottom">the bottom one</param>
        public RectOffset(int left, int right, int top, int bottom)
        {
            m_Left = left;
            m_Right = right;
            m_Top = top;
            m_Bottom = bottom;
        }

        /// <summary>The left offset.</summary>
        public int left
        {
            get { return m_Left; }
            set { m_Left = value; ApplyOwner(); }
        }

        /// <summary>The right offset.</summary>
        public int right
        {
            get { return m_Right; }
            set { m_Right = value; ApplyOwner(); }
        }

        /// <summary>The top offset.</summary>
        public int top
        {
            get { return m_Top; }
            set { m_Top = value; ApplyOwner(); }
        }

        /// <summary>The bottom offset.</summary>
        public int bottom
        {
            get { return m_Bottom; }
            set { m_Bottom = value; ApplyOwner(); }
        }

        /// <summary>left + right.</summary>
        public int horizontal
        {
            get { return m_Left + m_Right; }
        }

        /// <summary>top + bottom.</summary>
        public int vertical
        {
            get { return m_Top + m_Bottom; }
        }

        /// <summary>The rectangle grown by the offsets.</summary>
        /// <param name="rect">the rectangle</param>
        public Rect Add(Rect rect)
        {
            return new Rect(rect.x - m_Left, rect.y - m_Top, rect.width + m_Left + m_Right, rect.height + m_Top + m_Bottom);
        }

        /// <summary>The rectangle shrunk by the offsets.</summary>
        /// <param name="rect">the rectangle</param>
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

        /// <summary>The offsets as text.</summary>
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
