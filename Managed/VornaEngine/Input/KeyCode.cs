namespace VornaEngine
{
    /// <summary>Key codes of the input manager; each key's name is what GetKey (name) takes.</summary>
    public enum KeyCode
    {
        /// <summary>No key.</summary>
        None = 0,
        /// <summary>The backspace key.</summary>
        Backspace = 8,
        /// <summary>The tab key.</summary>
        Tab = 9,
        /// <summary>The clear key.</summary>
        Clear = 12,
        /// <summary>The return key.</summary>
        Return = 13,
        /// <summary>The pause key.</summary>
        Pause = 19,
        /// <summary>The escape key.</summary>
        Escape = 27,
        /// <summary>The space bar.</summary>
        Space = 32,
        /// <summary>The ! key.</summary>
        Exclaim = 33,
        /// <summary>The " key.</summary>
        DoubleQuote = 34,
        /// <summary>The # key.</summary>
        Hash = 35,
        /// <summary>The $ key.</summary>
        Dollar = 36,
        /// <summary>The &amp; key.</summary>
        Ampersand = 38,
        /// <summary>The ' key.</summary>
        Quote = 39,
        /// <summary>The ( key.</summary>
        LeftParen = 40,
        /// <summary>The ) key.</summary>
        RightParen = 41,
        /// <summary>The * key.</summary>
        Asterisk = 42,
        /// <summary>The + key.</summary>
        Plus = 43,
        /// <summary>The , key.</summary>
        Comma = 44,
        /// <summary>The - key.</summary>
        Minus = 45,
        /// <summary>The . key.</summary>
        Period = 46,
        /// <summary>The / key.</summary>
        Slash = 47,
        /// <summary>The 0 key of the top row.</summary>
        Alpha0 = 48,
        /// <summary>The 1 key of the top row.</summary>
        Alpha1 = 49,
        /// <summary>The 2 key of the top row.</summary>
        Alpha2 = 50,
        /// <summary>The 3 key of the top row.</summary>
        Alpha3 = 51,
        /// <summary>The 4 key of the top row.</summary>
        Alpha4 = 52,
        /// <summary>The 5 key of the top row.</summary>
        Alpha5 = 53,
        /// <summary>The 6 key of the top row.</summary>
        Alpha6 = 54,
        /// <summary>The 7 key of the top row.</summary>
        Alpha7 = 55,
        /// <summary>The 8 key of the top row.</summary>
        Alpha8 = 56,
        /// <summary>The 9 key of the top row.</summary>
        Alpha9 = 57,
        /// <summary>The : key.</summary>
        Colon = 58,
        /// <summary>The ; key.</summary>
        Semicolon = 59,
        /// <summary>The &lt; key.</summary>
        Less = 60,
        /// <summary>The = key.</summary>
        Equals = 61,
        /// <summary>The &gt; key.</summary>
        Greater = 62,
        /// <summary>The ? key.</summary>
        Question = 63,
        /// <summary>The @ key.</summary>
        At = 64,
        /// <summary>The [ key.</summary>
        LeftBracket = 91,
        /// <summary>The \ key.</summary>
        Backslash = 92,
        /// <summary>The ] key.</summary>
        RightBracket = 93,
        /// <summary>The ^ key.</summary>
        Caret = 94,
        /// <summary>The _ key.</summary>
        Underscore = 95,
        /// <summary>The ` key.</summary>
        BackQuote = 96,
        /// <summary>The A key.</summary>
        A = 97,
        /// <summary>The B key.</summary>
        B = 98,
        /// <summary>The C key.</summary>
        C = 99,
        /// <summary>The D key.</summary>
        D = 100,
        /// <summary>The E key.</summary>
        E = 101,
        /// <summary>The F key.</summary>
        F = 102,
        /// <summary>The G key.</summary>
        G = 103,
        /// <summary>The H key.</summary>
        H = 104,
        /// <summary>The I key.</summary>
        I = 105,
        /// <summary>The J key.</summary>
        J = 106,
        /// <summary>The K key.</summary>
        K = 107,
        /// <summary>The L key.</summary>
        L = 108,
        /// <summary>The M key.</summary>
        M = 109,
        /// <summary>The N key.</summary>
        N = 110,
        /// <summary>The O key.</summary>
        O = 111,
        /// <summary>The P key.</summary>
        P = 112,
        /// <summary>The Q key.</summary>
        Q = 113,
        /// <summary>The R key.</summary>
        R = 114,
        /// <summary>The S key.</summary>
        S = 115,
        /// <summary>The T key.</summary>
        T = 116,
        /// <summary>The U key.</summary>
        U = 117,
        /// <summary>The V key.</summary>
        V = 118,
        /// <summary>The W key.</summary>
        W = 119,
        /// <summary>The X key.</summary>
        X = 120,
        /// <summary>The Y key.</summary>
        Y = 121,
        /// <summary>The Z key.</summary>
        Z = 122,
        /// <summary>The delete key.</summary>
        Delete = 127,
        /// <summary>The keypad 0 key.</summary>
        Keypad0 = 256,
        /// <summary>The keypad 1 key.</summary>
        Keypad1 = 257,
        /// <summary>The keypad 2 key.</summary>
        Keypad2 = 258,
        /// <summary>The keypad 3 key.</summary>
        Keypad3 = 259,
        /// <summary>The keypad 4 key.</summary>
        Keypad4 = 260,
        /// <summary>The keypad 5 key.</summary>
        Keypad5 = 261,
        /// <summary>The keypad 6 key.</summary>
        Keypad6 = 262,
        /// <summary>The keypad 7 key.</summary>
        Keypad7 = 263,
        /// <summary>The keypad 8 key.</summary>
        Keypad8 = 264,
        /// <summary>The keypad 9 key.</summary>
        Keypad9 = 265,
        /// <summary>The keypad . key.</summary>
        KeypadPeriod = 266,
        /// <summary>The keypad / key.</summary>
        KeypadDivide = 267,
        /// <summary>The keypad * key.</summary>
        KeypadMultiply = 268,
        /// <summary>The keypad - key.</summary>
        KeypadMinus = 269,
        /// <summary>The keypad + key.</summary>
        KeypadPlus = 270,
        /// <summary>The keypad enter key.</summary>
        KeypadEnter = 271,
        /// <summary>The keypad = key.</summary>
        KeypadEquals = 272,
        /// <summary>The up arrow.</summary>
        UpArrow = 273,
        /// <summary>The down arrow.</summary>
        DownArrow = 274,
        /// <summary>The right arrow.</summary>
        RightArrow = 275,
        /// <summary>The left arrow.</summary>
        LeftArrow = 276,
        /// <summary>The insert key.</summary>
        Insert = 277,
        /// <summary>The home key.</summary>
        Home = 278,
        /// <summary>The end key.</summary>
        End = 279,
        /// <summary>The page up key.</summary>
        PageUp = 280,
        /// <summary>The page down key.</summary>
        PageDown = 281,
        /// <summary>The F1 function key.</summary>
        F1 = 282,
        /// <summary>The F2 function key.</summary>
        F2 = 283,
        /// <summary>The F3 function key.</summary>
        F3 = 284,
        /// <summary>The F4 function key.</summary>
        F4 = 285,
        /// <summary>The F5 function key.</summary>
        F5 = 286,
        /// <summary>The F6 function key.</summary>
        F6 = 287,
        /// <summary>The F7 function key.</summary>
        F7 = 288,
        /// <summary>The F8 function key.</summary>
        F8 = 289,
        /// <summary>The F9 function key.</summary>
        F9 = 290,
        /// <summary>The F10 function key.</summary>
        F10 = 291,
        /// <summary>The F11 function key.</summary>
        F11 = 292,
        /// <summary>The F12 function key.</summary>
        F12 = 293,
        /// <summary>The F13 function key.</summary>
        F13 = 294,
        /// <summary>The F14 function key.</summary>
        F14 = 295,
        /// <summary>The F15 function key.</summary>
        F15 = 296,
        /// <summary>The num lock key.</summary>
        Numlock = 300,
        /// <summary>The caps lock key.</summary>
        CapsLock = 301,
        /// <summary>The scroll lock key.</summary>
        ScrollLock = 302,
        /// <summary>The right shift key.</summary>
        RightShift = 303,
        /// <summary>The left shift key.</summary>
        LeftShift = 304,
        /// <summary>The right control key.</summary>
        RightControl = 305,
        /// <summary>The left control key.</summary>
        LeftControl = 306,
        /// <summary>The right alt key.</summary>
        RightAlt = 307,
        /// <summary>The left alt key.</summary>
        LeftAlt = 308,
        /// <summary>The right command key.</summary>
        RightCommand = 309,
        /// <summary>The left command key.</summary>
        LeftCommand = 310,
        /// <summary>The left Windows key.</summary>
        LeftWindows = 311,
        /// <summary>The right Windows key.</summary>
        RightWindows = 312,
        /// <summary>The alt gr key.</summary>
        AltGr = 313,
        /// <summary>The compose key.</summary>
        Compose = 314,
        /// <summary>The help key.</summary>
        Help = 315,
        /// <summary>The print key.</summary>
        Print = 316,
        /// <summary>The sys req key.</summary>
        SysReq = 317,
        /// <summary>The break key.</summary>
        Break = 318,
        /// <summary>The menu key.</summary>
        Menu = 319,
        /// <summary>The power key.</summary>
        Power = 320,
        /// <summary>The euro key.</summary>
        Euro = 321,
        /// <summary>The undo key.</summary>
        Undo = 322,
        /// <summary>The left mouse button.</summary>
        Mouse0 = 323,
        /// <summary>The right mouse button.</summary>
        Mouse1 = 324,
        /// <summary>The middle mouse button.</summary>
        Mouse2 = 325,
        /// <summary>Mouse button 3.</summary>
        Mouse3 = 326,
        /// <summary>Mouse button 4.</summary>
        Mouse4 = 327,
        /// <summary>Mouse button 5.</summary>
        Mouse5 = 328,
        /// <summary>Mouse button 6.</summary>
        Mouse6 = 329,
        /// <summary>Button 0 of any joystick.</summary>
        JoystickButton0 = 330,
        /// <summary>Button 1 of any joystick.</summary>
        JoystickButton1 = 331,
        /// <summary>Button 2 of any joystick.</summary>
        JoystickButton2 = 332,
        /// <summary>Button 3 of any joystick.</summary>
        JoystickButton3 = 333,
        /// <summary>Button 4 of any joystick.</summary>
        JoystickButton4 = 334,
        /// <summary>Button 5 of any joystick.</summary>
        JoystickButton5 = 335,
        /// <summary>Button 6 of any joystick.</summary>
        JoystickButton6 = 336,
        /// <summary>Button 7 of any joystick.</summary>
        JoystickButton7 = 337,
        /// <summary>Button 8 of any joystick.</summary>
        JoystickButton8 = 338,
        /// <summary>Button 9 of any joystick.</summary>
        JoystickButton9 = 339,
        /// <summary>Button 10 of any joystick.</summary>
        JoystickButton10 = 340,
        /// <summary>Button 11 of any joystick.</summary>
        JoystickButton11 = 341,
        /// <summary>Button 12 of any joystick.</summary>
        JoystickButton12 = 342,
        /// <summary>Button 13 of any joystick.</summary>
        JoystickButton13 = 343,
        /// <summary>Button 14 of any joystick.</summary>
        JoystickButton14 = 344,
        /// <summary>Button 15 of any joystick.</summary>
        JoystickButton15 = 345,
        /// <summary>Button 16 of any joystick.</summary>
        JoystickButton16 = 346,
        /// <summary>Button 17 of any joystick.</summary>
        JoystickButton17 = 347,
        /// <summary>Button 18 of any joystick.</summary>
        JoystickButton18 = 348,
        /// <summary>Button 19 of any joystick.</summary>
        JoystickButton19 = 349,
        /// <summary>Button 0 of joystick 1.</summary>
        Joystick1Button0 = 350,
        /// <summary>Button 1 of joystick 1.</summary>
        Joystick1Button1 = 351,
        /// <summary>Button 2 of joystick 1.</summary>
        Joystick1Button2 = 352,
        /// <summary>Button 3 of joystick 1.</summary>
        Joystick1Button3 = 353,
        /// <summary>Button 4 of joystick 1.</summary>
        Joystick1Button4 = 354,
        /// <summary>Button 5 of joystick 1.</summary>
        Joystick1Button5 = 355,
        /// <summary>Button 6 of joystick 1.</summary>
        Joystick1Button6 = 356,
        /// <summary>Button 7 of joystick 1.</summary>
        Joystick1Button7 = 357,
        /// <summary>Button 8 of joystick 1.</summary>
        Joystick1Button8 = 358,
        /// <summary>Button 9 of joystick 1.</summary>
        Joystick1Button9 = 359,
        /// <summary>Button 10 of joystick 1.</summary>
        Joystick1Button10 = 360,
        /// <summary>Button 11 of joystick 1.</summary>
        Joystick1Button11 = 361,
        /// <summary>Button 12 of joystick 1.</summary>
        Joystick1Button12 = 362,
        /// <summary>Button 13 of joystick 1.</summary>
        Joystick1Button13 = 363,
        /// <summary>Button 14 of joystick 1.</summary>
        Joystick1Button14 = 364,
        /// <summary>Button 15 of joystick 1.</summary>
        Joystick1Button15 = 365,
        /// <summary>Button 16 of joystick 1.</summary>
        Joystick1Button16 = 366,
        /// <summary>Button 17 of joystick 1.</summary>
        Joystick1Button17 = 367,
        /// <summary>Button 18 of joystick 1.</summary>
        Joystick1Button18 = 368,
        /// <summary>Button 19 of joystick 1.</summary>
        Joystick1Button19 = 369,
        /// <summary>Button 0 of joystick 2.</summary>
        Joystick2Button0 = 370,
        /// <summary>Button 1 of joystick 2.</summary>
        Joystick2Button1 = 371,
        /// <summary>Button 2 of joystick 2.</summary>
        Joystick2Button2 = 372,
        /// <summary>Button 3 of joystick 2.</summary>
        Joystick2Button3 = 373,
        /// <summary>Button 4 of joystick 2.</summary>
        Joystick2Button4 = 374,
        /// <summary>Button 5 of joystick 2.</summary>
        Joystick2Button5 = 375,
        /// <summary>Button 6 of joystick 2.</summary>
        Joystick2Button6 = 376,
        /// <summary>Button 7 of joystick 2.</summary>
        Joystick2Button7 = 377,
        /// <summary>Button 8 of joystick 2.</summary>
        Joystick2Button8 = 378,
        /// <summary>Button 9 of joystick 2.</summary>
        Joystick2Button9 = 379,
        /// <summary>Button 10 of joystick 2.</summary>
        Joystick2Button10 = 380,
        /// <summary>Button 11 of joystick 2.</summary>
        Joystick2Button11 = 381,
        /// <summary>Button 12 of joystick 2.</summary>
        Joystick2Button12 = 382,
        /// <summary>Button 13 of joystick 2.</summary>
        Joystick2Button13 = 383,
        /// <summary>Button 14 of joystick 2.</summary>
        Joystick2Button14 = 384,
        /// <summary>Button 15 of joystick 2.</summary>
        Joystick2Button15 = 385,
        /// <summary>Button 16 of joystick 2.</summary>
        Joystick2Button16 = 386,
        /// <summary>Button 17 of joystick 2.</summary>
        Joystick2Button17 = 387,
        /// <summary>Button 18 of joystick 2.</summary>
        Joystick2Button18 = 388,
        /// <summary>Button 19 of joystick 2.</summary>
        Joystick2Button19 = 389,
        /// <summary>Button 0 of joystick 3.</summary>
        Joystick3Button0 = 390,
        /// <summary>Button 1 of joystick 3.</summary>
        Joystick3Button1 = 391,
        /// <summary>Button 2 of joystick 3.</summary>
        Joystick3Button2 = 392,
        /// <summary>Button 3 of joystick 3.</summary>
        Joystick3Button3 = 393,
        /// <summary>Button 4 of joystick 3.</summary>
        Joystick3Button4 = 394,
        /// <summary>Button 5 of joystick 3.</summary>
        Joystick3Button5 = 395,
        /// <summary>Button 6 of joystick 3.</summary>
        Joystick3Button6 = 396,
        /// <summary>Button 7 of joystick 3.</summary>
        Joystick3Button7 = 397,
        /// <summary>Button 8 of joystick 3.</summary>
        Joystick3Button8 = 398,
        /// <summary>Button 9 of joystick 3.</summary>
        Joystick3Button9 = 399,
        /// <summary>Button 10 of joystick 3.</summary>
        Joystick3Button10 = 400,
        /// <summary>Button 11 of joystick 3.</summary>
        Joystick3Button11 = 401,
        /// <summary>Button 12 of joystick 3.</summary>
        Joystick3Button12 = 402,
        /// <summary>Button 13 of joystick 3.</summary>
        Joystick3Button13 = 403,
        /// <summary>Button 14 of joystick 3.</summary>
        Joystick3Button14 = 404,
        /// <summary>Button 15 of joystick 3.</summary>
        Joystick3Button15 = 405,
        /// <summary>Button 16 of joystick 3.</summary>
        Joystick3Button16 = 406,
        /// <summary>Button 17 of joystick 3.</summary>
        Joystick3Button17 = 407,
        /// <summary>Button 18 of joystick 3.</summary>
        Joystick3Button18 = 408,
        /// <summary>Button 19 of joystick 3.</summary>
        Joystick3Button19 = 409,
        /// <summary>Button 0 of joystick 4.</summary>
        Joystick4Button0 = 410,
        /// <summary>Button 1 of joystick 4.</summary>
        Joystick4Button1 = 411,
        /// <summary>Button 2 of joystick 4.</summary>
        Joystick4Button2 = 412,
        /// <summary>Button 3 of joystick 4.</summary>
        Joystick4Button3 = 413,
        /// <summary>Button 4 of joystick 4.</summary>
        Joystick4Button4 = 414,
        /// <summary>Button 5 of joystick 4.</summary>
        Joystick4Button5 = 415,
        /// <summary>Button 6 of joystick 4.</summary>
        Joystick4Button6 = 416,
        /// <summary>Button 7 of joystick 4.</summary>
        Joystick4Button7 = 417,
        /// <summary>Button 8 of joystick 4.</summary>
        Joystick4Button8 = 418,
        /// <summary>Button 9 of joystick 4.</summary>
        Joystick4Button9 = 419,
        /// <summary>Button 10 of joystick 4.</summary>
        Joystick4Button10 = 420,
        /// <summary>Button 11 of joystick 4.</summary>
        Joystick4Button11 = 421,
        /// <summary>Button 12 of joystick 4.</summary>
        Joystick4Button12 = 422,
        /// <summary>Button 13 of joystick 4.</summary>
        Joystick4Button13 = 423,
        /// <summary>Button 14 of joystick 4.</summary>
        Joystick4Button14 = 424,
        /// <summary>Button 15 of joystick 4.</summary>
        Joystick4Button15 = 425,
        /// <summary>Button 16 of joystick 4.</summary>
        Joystick4Button16 = 426,
        /// <summary>Button 17 of joystick 4.</summary>
        Joystick4Button17 = 427,
        /// <summary>Button 18 of joystick 4.</summary>
        Joystick4Button18 = 428,
        /// <summary>Button 19 of joystick 4.</summary>
        Joystick4Button19 = 429,
    }
}
