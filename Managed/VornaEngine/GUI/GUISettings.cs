using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Cursor and selection settings of a skin.</summary>
    [Serializable]
    public sealed partial class GUISettings
    {
        [SerializeField]
        private bool m_DoubleClickSelectsWord = true;
        [SerializeField]
        private bool m_TripleClickSelectsLine = true;
        [SerializeField]
        private Color m_CursorColor = Color.white;
        [SerializeField]
        private float m_CursorFlashSpeed = -1f;
        [SerializeField]
        private Color m_SelectionColor = new Color(0.5f, 0.5f, 1f, 1f);

        /// <summary>Whether a double click selects a word.</summary>
        public bool doubleClickSelectsWord
        {
            get { return m_DoubleClickSelectsWord; }
            set { m_DoubleClickSelectsWord = value; }
        }

        /// <summary>Whether a triple click selects a line.</summary>
        public bool tripleClickSelectsLine
        {
            get { return m_TripleClickSelectsLine; }
            set { m_TripleClickSelectsLine = value; }
        }

        /// <summary>The text cursor's colour.</summary>
        public Color cursorColor
        {
            get { return m_CursorColor; }
            set { m_CursorColor = value; }
        }

        // Negative: the platform's own speed.
        /// <summary>How often the cursor flashes, per second; negative for the platform's own speed.</summary>
        public float cursorFlashSpeed
        {
            get { return m_CursorFlashSpeed >= 0f ? m_CursorFlashSpeed : Internal_GetCursorFlashSpeed(); }
            set { m_CursorFlashSpeed = value; }
        }

        /// <summary>The colour of selected text's background.</summary>
        public Color selectionColor
        {
            get { return m_SelectionColor; }
            set { m_SelectionColor = value; }
        }
    }
}
