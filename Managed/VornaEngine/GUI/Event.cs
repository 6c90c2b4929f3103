using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    // The fields are the engine's input event record, in its order and widths; the engine copies
    // the record in and out as one block.
    /// <summary>An input or GUI event: a mouse press, a key, a repaint or a layout pass; the fields are the engine's input event record, copied in and out as one block.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public sealed partial class Event
    {
        private EventType m_Type;
        private Vector2 m_MousePosition;
        private Vector2 m_Delta;
        private int m_Button;
        private int m_Modifiers;
        private float m_Pressure;
        private int m_ClickCount;
        private ushort m_Character;
        private ushort m_KeyCode;
        private IntPtr m_CommandName;

        private static Event s_Current;
        private static Dictionary<string, KeyName> s_KeyNames;

        struct KeyName
        {
            public ushort character;
            public KeyCode keyCode;
            public bool functionKey;

            public KeyName(char character, KeyCode keyCode, bool functionKey)
            {
                this.character = character;
                this.keyCode = keyCode;
                this.functionKey = functionKey;
            }
        }

        /// <summary>An empty event.</summary>
        public Event()
        {
        }

        /// <summary>A copy of an event.</summary>
        /// <param name="other">the event copied</param>
        public Event(Event other)
        {
            if (other == null)
                throw new ArgumentNullException("other");
            CopyInternal(other, this);
        }

        /// <summary>Frees the engine's event record.</summary>
        ~Event()
        {
            if (m_CommandName != IntPtr.Zero)
                m_CommandName = ConvertStringToCString(m_CommandName, null);
        }

        /// <summary>The event the running OnGUI handles.</summary>
        public static Event current
        {
            get { return s_Current; }
            set { s_Current = value; }
        }

        /// <summary>The event's type.</summary>
        public EventType type
        {
            get
            {
                if (this != s_Current)
                    return m_Type;
                if (!GUI.enabled)
                    return m_Type == EventType.Repaint || m_Type == EventType.Layout || m_Type == EventType.Used ? m_Type : EventType.Ignore;
                // The clip is asked about pointer events only: it hides none of the others.
                if (!IsPointerType(m_Type) || GUIClip.enabled)
                    return m_Type;
                return EventType.Ignore;
            }
            set { m_Type = value; }
        }

        // The stored type, whatever the GUI's enabled flag and clip say.
        internal EventType rawType
        {
            get { return m_Type; }
        }

        /// <summary>The event's type as a control sees it: a mouse or key event owned by another control reads as Ignore.</summary>
        /// <param name="controlID">the control</param>
        public EventType GetTypeForControl(int controlID)
        {
            int hot = GUIUtility.hotControl;
            if (hot == 0)
                return type;
            int stored = (int)m_Type;
            if (stored >= 7)
                return m_Type;
            if (!GUI.enabled)
                return EventType.Ignore;
            if (hot == controlID || GUIClip.enabled)
                return m_Type;
            if (stored >= 4 && GUIUtility.keyboardControl == controlID)
                return m_Type;
            return EventType.Ignore;
        }

        static bool IsPointerType(EventType t)
        {
            return t == EventType.MouseDown || t == EventType.MouseUp || t == EventType.DragUpdated || t == EventType.DragPerform;
        }

        /// <summary>The mouse position in GUI pixels, from the top left.</summary>
        public Vector2 mousePosition
        {
            get { return m_MousePosition; }
            set { m_MousePosition = value; }
        }

        /// <summary>How far the mouse moved since the last event.</summary>
        public Vector2 delta
        {
            get { return m_Delta; }
            set { m_Delta = value; }
        }

        /// <summary>The ray through the mouse position.</summary>
        public Ray mouseRay
        {
            get { return new Ray(Vector3.up, Vector3.up); }
            set { }
        }

        /// <summary>The mouse button: 0 left, 1 right, 2 middle.</summary>
        public int button
        {
            get { return m_Button; }
            set { m_Button = value; }
        }

        /// <summary>The modifier keys held.</summary>
        public EventModifiers modifiers
        {
            get { return (EventModifiers)m_Modifiers; }
            set { m_Modifiers = (int)value; }
        }

        /// <summary>The pen's pressure.</summary>
        public float pressure
        {
            get { return m_Pressure; }
            set { m_Pressure = value; }
        }

        /// <summary>How many clicks in a row.</summary>
        public int clickCount
        {
            get { return m_ClickCount; }
            set { m_ClickCount = value; }
        }

        /// <summary>The character typed.</summary>
        public char character
        {
            get { return (char)m_Character; }
            set { m_Character = (ushort)value; }
        }

        /// <summary>The key pressed or released.</summary>
        public KeyCode keyCode
        {
            get { return (KeyCode)m_KeyCode; }
            set { m_KeyCode = (ushort)value; }
        }

        /// <summary>The command's name, for ValidateCommand and ExecuteCommand.</summary>
        public string commandName
        {
            get { return ConvertCStringToString(m_CommandName); }
            set { m_CommandName = ConvertStringToCString(m_CommandName, value); }
        }

        bool GetModifier(EventModifiers bit)
        {
            return (m_Modifiers & (int)bit) != 0;
        }

        void SetModifier(EventModifiers bit, bool on)
        {
            if (on)
                m_Modifiers |= (int)bit;
            else
                m_Modifiers &= ~(int)bit;
        }

        /// <summary>Whether shift is held.</summary>
        public bool shift
        {
            get { return GetModifier(EventModifiers.Shift); }
            set { SetModifier(EventModifiers.Shift, value); }
        }

        /// <summary>Whether control is held.</summary>
        public bool control
        {
            get { return GetModifier(EventModifiers.Control); }
            set { SetModifier(EventModifiers.Control, value); }
        }

        /// <summary>Whether alt is held.</summary>
        public bool alt
        {
            get { return GetModifier(EventModifiers.Alt); }
            set { SetModifier(EventModifiers.Alt, value); }
        }

        /// <summary>Whether command or the Windows key is held.</summary>
        public bool command
        {
            get { return GetModifier(EventModifiers.Command); }
            set { SetModifier(EventModifiers.Command, value); }
        }

        /// <summary>Whether caps lock is on.</summary>
        public bool capsLock
        {
            get { return GetModifier(EventModifiers.CapsLock); }
            set { SetModifier(EventModifiers.CapsLock, value); }
        }

        /// <summary>Whether the key is on the numeric keypad.</summary>
        public bool numeric
        {
            get { return GetModifier(EventModifiers.Numeric); }
            set { SetModifier(EventModifiers.Numeric, value); }
        }

        /// <summary>Whether the key is a function, arrow or page key.</summary>
        public bool functionKey
        {
            get { return GetModifier(EventModifiers.FunctionKey); }
        }

        /// <summary>Whether it is a key event.</summary>
        public bool isKey
        {
            get
            {
                EventType t = type;
                return t == EventType.KeyDown || t == EventType.KeyUp;
            }
        }

        /// <summary>Whether it is a mouse event.</summary>
        public bool isMouse
        {
            get
            {
                EventType t = type;
                return t == EventType.MouseDown || t == EventType.MouseUp || t == EventType.MouseMove || t == EventType.MouseDrag;
            }
        }

        /// <summary>Marks the event used, so that other controls ignore it.</summary>
        public void Use()
        {
            m_Type = EventType.Used;
        }

        /// <summary>A key-down event from a key's name, after modifier marks: # shift, ^ control, &amp; alt, % command.</summary>
        /// <param name="key">the marks and the key's name or character</param>
        public static Event KeyboardEvent(string key)
        {
            Event evt = new Event();
            evt.m_Type = EventType.KeyDown;
            if (string.IsNullOrEmpty(key))
                return evt;
            int i = 0;
            for (; i < key.Length; i++)
            {
                EventModifiers bit;
                switch (key[i])
                {
                    case '#': bit = EventModifiers.Shift; break;
                    case '^': bit = EventModifiers.Control; break;
                    case '&': bit = EventModifiers.Alt; break;
                    case '%': bit = EventModifiers.Command; break;
                    default: bit = EventModifiers.None; break;
                }
                if (bit == EventModifiers.None)
                    break;
                evt.m_Modifiers |= (int)bit;
            }
            string rest = key.Substring(i).ToLowerInvariant();
            KeyName name;
            if (KeyNames.TryGetValue(rest, out name))
            {
                evt.m_Character = name.character;
                evt.m_KeyCode = (ushort)name.keyCode;
                if (name.functionKey)
                    evt.m_Modifiers |= (int)EventModifiers.FunctionKey;
                return evt;
            }
            if (rest.Length == 1)
            {
                evt.m_Character = rest[0];
                evt.m_KeyCode = rest[0];
                if (evt.m_Modifiers != 0)
                    evt.m_Character = 0;
                return evt;
            }
            try
            {
                evt.m_KeyCode = (ushort)(KeyCode)Enum.Parse(typeof(KeyCode), rest, true);
            }
            catch (ArgumentException)
            {
                Debug.LogError("Unable to find key name that matches '" + rest + "'");
            }
            return evt;
        }

        static Dictionary<string, KeyName> KeyNames
        {
            get
            {
                if (s_KeyNames == null)
                    s_KeyNames = BuildKeyNames();
                return s_KeyNames;
            }
        }

        static Dictionary<string, KeyName> BuildKeyNames()
        {
            Dictionary<string, KeyName> names = new Dictionary<string, KeyName>();
            for (int digit = 0; digit < 10; digit++)
                names["[" + digit + "]"] = new KeyName((char)('0' + digit), KeyCode.Keypad0 + digit, false);
            names["[.]"] = new KeyName('.', KeyCode.KeypadPeriod, false);
            names["[/]"] = new KeyName('/', KeyCode.KeypadDivide, false);
            names["[-]"] = new KeyName('-', KeyCode.KeypadMinus, false);
            names["[+]"] = new KeyName('+', KeyCode.KeypadPlus, false);
            names["[=]"] = new KeyName('=', KeyCode.KeypadEquals, false);
            names["equals"] = new KeyName('=', KeyCode.KeypadEquals, false);
            names["enter"] = new KeyName('\n', KeyCode.KeypadEnter, false);
            names["up"] = new KeyName('\0', KeyCode.UpArrow, true);
            names["down"] = new KeyName('\0', KeyCode.DownArrow, true);
            names["left"] = new KeyName('\0', KeyCode.LeftArrow, true);
            names["right"] = new KeyName('\0', KeyCode.RightArrow, true);
            names["insert"] = new KeyName('\0', KeyCode.Insert, true);
            names["home"] = new KeyName('\0', KeyCode.Home, true);
            names["end"] = new KeyName('\0', KeyCode.End, true);
            names["pgup"] = new KeyName('\0', KeyCode.PageUp, true);
            names["page up"] = new KeyName('\0', KeyCode.PageUp, true);
            names["pgdown"] = new KeyName('\0', KeyCode.PageDown, true);
            names["page down"] = new KeyName('\0', KeyCode.PageDown, true);
            for (int f = 1; f <= 15; f++)
                names["f" + f] = new KeyName('\0', KeyCode.F1 + (f - 1), true);
            names["backspace"] = new KeyName('\0', KeyCode.Backspace, true);
            names["delete"] = new KeyName('\0', KeyCode.Delete, true);
            names["tab"] = new KeyName('\0', KeyCode.Tab, false);
            names["escape"] = new KeyName('\0', KeyCode.Escape, false);
            names["return"] = new KeyName('\n', KeyCode.Return, false);
            names["space"] = new KeyName(' ', KeyCode.Space, false);
            return names;
        }

        /// <summary>The hash of the type and, for key and mouse events, the key or position.</summary>
        public override int GetHashCode()
        {
            int h = 1;
            if (isKey)
                h = m_KeyCode;
            if (isMouse)
                h = m_MousePosition.GetHashCode();
            return h * 37 | m_Modifiers;
        }

        /// <summary>Whether the object is an event of the same type, modifiers and key or position.</summary>
        /// <param name="obj">the object compared</param>
        public override bool Equals(object obj)
        {
            if (obj == null)
                return false;
            if (ReferenceEquals(this, obj))
                return true;
            if (obj.GetType() != GetType())
                return false;
            Event other = (Event)obj;
            if (type != other.type || m_Modifiers != other.m_Modifiers)
                return false;
            if (isKey)
                return m_KeyCode == other.m_KeyCode;
            if (isMouse)
                return m_MousePosition == other.m_MousePosition;
            return false;
        }

        /// <summary>The event's type and its key or position as text.</summary>
        public override string ToString()
        {
            if (isKey)
            {
                if (m_Character == 0)
                    return string.Format("Event:{0}   Character:\\0   Modifiers:{1}   KeyCode:{2}", type, modifiers, keyCode);
                return "Event:" + type + "   Character:" + (int)m_Character + "   Modifiers:" + modifiers + "   KeyCode:" + keyCode;
            }
            if (isMouse)
                return string.Format("Event: {0}   Position: {1} Modifiers: {2}", type, m_MousePosition, modifiers);
            return "Event: " + type;
        }
    }
}
