namespace VornaEngine
{
    // Where a slider's drag began, kept per control between events.
    internal sealed class SliderDragState
    {
        public float dragStartPosition;
        public float dragStartValue;
        public bool isDragging;
    }
}
