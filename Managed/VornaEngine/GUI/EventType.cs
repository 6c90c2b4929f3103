namespace VornaEngine
{
    /// <summary>The kinds of event.</summary>
    public enum EventType
    {
        /// <summary>A mouse button went down.</summary>
        MouseDown = 0,
        /// <summary>A mouse button went up.</summary>
        MouseUp = 1,
        /// <summary>The mouse moved with no button down.</summary>
        MouseMove = 2,
        /// <summary>The mouse moved with a button down.</summary>
        MouseDrag = 3,
        /// <summary>A key went down.</summary>
        KeyDown = 4,
        /// <summary>A key went up.</summary>
        KeyUp = 5,
        /// <summary>The scroll wheel turned.</summary>
        ScrollWheel = 6,
        /// <summary>The GUI is drawn.</summary>
        Repaint = 7,
        /// <summary>The layout is measured.</summary>
        Layout = 8,
        /// <summary>Something is dragged over.</summary>
        DragUpdated = 9,
        /// <summary>Something was dropped.</summary>
        DragPerform = 10,
        /// <summary>The event is not for this control.</summary>
        Ignore = 11,
        /// <summary>The event was used.</summary>
        Used = 12,
        /// <summary>Asks whether a command can run.</summary>
        ValidateCommand = 13,
        /// <summary>Runs a command.</summary>
        ExecuteCommand = 14,
        /// <summary>A drag left.</summary>
        DragExited = 15,
        /// <summary>The right button clicked.</summary>
        ContextClick = 16,
    }
}
