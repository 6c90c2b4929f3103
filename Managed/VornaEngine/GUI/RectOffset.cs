using System;

namespace VornaEngine
{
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
