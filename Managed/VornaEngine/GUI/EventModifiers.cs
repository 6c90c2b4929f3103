using System;

namespace VornaEngine
{
    /// <summary>The modifier keys held during an event.</summary>
    [Flags]
    public enum EventModifiers
    {
        /// <summary>None.</summary>
        None = 0,
        /// <summary>Shift.</summary>
        Shift = 1,
        /// <summary>Control.</summary>
        Control = 2,
        /// <summary>Alt.</summary>
        Alt = 4,
        /// <summary>Command or the Windows key.</summary>
        Command = 8,
        /// <summary>A key of the numeric keypad.</summary>
        Numeric = 16,
        /// <summary>Caps lock.</summary>
        CapsLock = 32,
        /// <summary>A function, arrow or page key.</summary>
        FunctionKey = 64,
    }
}
