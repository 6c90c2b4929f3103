using System;

namespace VornaEngine
{
    // One event of one slider: thumb drags, trough paging, and drawing.
    internal struct SliderHandler
    {
        readonly Rect position;
        readonly float currentValue;
        readonly float size;
        readonly float start;
        readonly float end;
        readonly GUIStyle slider;
        readonly GUIStyle thumb;
        readonly bool horizontal;
        readonly int id;
        Rect cachedThumbRect;
        bool hasCachedThumbRect;

        public SliderHandler(Rect position, float currentValue, float size, float start, float end, GUIStyle slider, GUIStyle thumb, bool horizontal, int id)
        {
            this.position = position;
            this.currentValue = currentValue;
            this.size = size;
            this.start = start;
            this.end = end;
            this.slider = slider;
            this.thumb = thumb;
            this.horizontal = horizontal;
            this.id = id;
            cachedThumbRect = new Rect();
            hasCachedThumbRect = false;
        }

        public float Process()
        {
            if (slider == null || thumb == null)
                return currentValue;
            switch (CurrentEvent().GetTypeForControl(id))
            {
                case EventType.MouseDown:
                    return HandleMouseDown();
                case EventType.MouseDrag:
                    return HandleMouseDrag();
                case EventType.MouseUp:
                    return HandleMouseUp();
                case EventType.Repaint:
                    return HandleRepaint();
                default:
                    return currentValue;
            }
        }

        float HandleMouseDown()
        {
            Vector2 m = CurrentEvent().mousePosition;
            if (!position.Contains(m) || IsEmptySlider())
                return currentValue;
            GUI.pageClickSide = 0;
            GUIUtility.hotControl = id;
            CurrentEvent().Use();
            if (ThumbSelectionRect().Contains(m))
            {
                StartDraggingWithValue(ClampedCurrentValue());
                return currentValue;
            }
            GUI.changed = true;
            if (SupportsPageMovements())
            {
                SliderState().isDragging = false;
                GUI.nextRepeatTime = SystemClock.now.AddMilliseconds(250.0);
                GUI.pageClickSide = CurrentSide();
                return PageMovementValue();
            }
            float value = ValueForCurrentMousePosition();
            StartDraggingWithValue(value);
            return Clamp(value);
        }

        float HandleMouseDrag()
        {
            if (GUIUtility.hotControl != id)
                return currentValue;
            SliderDragState state = SliderState();
            if (!state.isDragging)
                return currentValue;
            GUI.changed = true;
            CurrentEvent().Use();
            return Clamp((float)(state.dragStartValue + ((double)MousePosition() - state.dragStartPosition) / ValuesPerPixel()));
        }

        float HandleMouseUp()
        {
            if (GUIUtility.hotControl == id)
            {
                CurrentEvent().Use();
                GUIUtility.hotControl = 0;
            }
            return currentValue;
        }

        float HandleRepaint()
        {
            slider.Draw(position, GUIContent.none, id);
            thumb.Draw(ThumbRect(), GUIContent.none, id);
            Vector2 m = CurrentEvent().mousePosition;
            if (GUIUtility.hotControl != id || !position.Contains(m) || IsEmptySlider())
                return currentValue;
            if (ThumbRect().Contains(m))
            {
                if (GUI.pageClickSide != 0)
                    GUIUtility.hotControl = 0;
                return currentValue;
            }
            GUI.InternalRepaintEditorWindow();
            DateTime now = SystemClock.now;
            if (now < GUI.nextRepeatTime)
                return currentValue;
            if (CurrentSide() != GUI.pageClickSide)
                return currentValue;
            GUI.nextRepeatTime = now.AddMilliseconds(30.0);
            if (SupportsPageMovements())
            {
                SliderState().isDragging = false;
                GUI.changed = true;
                return PageMovementValue();
            }
            return ClampedCurrentValue();
        }

        static Event CurrentEvent()
        {
            return Event.current;
        }

        float RangeMin()
        {
            return Mathf.Min(start, end);
        }

        float RangeMax()
        {
            return Mathf.Max(start, end) - size;
        }

        float Clamp(float value)
        {
            float min = RangeMin();
            if (value < min)
                return min;
            float max = RangeMax();
            return value > max ? max : value;
        }

        float ClampedCurrentValue()
        {
            return Clamp(currentValue);
        }

        bool IsEmptySlider()
        {
            return start == end;
        }

        float ThumbSize()
        {
            if (horizontal)
                return thumb.fixedWidth != 0f ? thumb.fixedWidth : thumb.padding.horizontal;
            return thumb.fixedHeight != 0f ? thumb.fixedHeight : thumb.padding.vertical;
        }

        float ValuesPerPixel()
        {
            if (horizontal)
                return (float)(((double)position.width - slider.padding.horizontal - ThumbSize()) / ((double)end - start));
            return (float)(((double)position.height - slider.padding.vertical - ThumbSize()) / ((double)end - start));
        }

        float MousePosition()
        {
            Vector2 m = CurrentEvent().mousePosition;
            return horizontal ? m.x - position.x : m.y - position.y;
        }

        Rect ThumbRect()
        {
            if (!hasCachedThumbRect)
            {
                cachedThumbRect = horizontal ? HorizontalThumbRect() : VerticalThumbRect();
                hasCachedThumbRect = true;
            }
            return cachedThumbRect;
        }

        Rect HorizontalThumbRect()
        {
            double p = ValuesPerPixel();
            RectOffset pad = slider.padding;
            float y = position.y + pad.top;
            float height = position.height - (pad.top + pad.bottom);
            if (start < end)
                return new Rect((float)((ClampedCurrentValue() - (double)start) * p + position.x + pad.left), y,
                                (float)(size * p + ThumbSize()), height);
            return new Rect((float)((ClampedCurrentValue() + (double)size - start) * p + position.x + pad.left), y,
                            (float)(size * -p + ThumbSize()), height);
        }

        Rect VerticalThumbRect()
        {
            double p = ValuesPerPixel();
            RectOffset pad = slider.padding;
            float x = position.x + pad.left;
            float width = position.width - (pad.left + pad.right);
            if (start < end)
                return new Rect(x, (float)((ClampedCurrentValue() - (double)start) * p + position.y + pad.top),
                                width, (float)(size * p + ThumbSize()));
            return new Rect(x, (float)((ClampedCurrentValue() + (double)size - start) * p + position.y + pad.top),
                            width, (float)(size * -p + ThumbSize()));
        }

        Rect ThumbSelectionRect()
        {
            Rect r = ThumbRect();
            if (r.width < 12f)
            {
                r.x -= (12f - r.width) / 2f;
                r.width = 12f;
            }
            if (r.height < 12f)
            {
                r.y -= (12f - r.height) / 2f;
                r.height = 12f;
            }
            return r;
        }

        float ValueForCurrentMousePosition()
        {
            Rect t = ThumbRect();
            double extent = horizontal ? t.width : t.height;
            return (float)((MousePosition() - extent * 0.5) / ValuesPerPixel() + start - size * 0.5);
        }

        bool SupportsPageMovements()
        {
            return size != 0f && GUI.usePageScrollbars;
        }

        float PageMovementValue()
        {
            int sign = end >= start ? 1 : -1;
            Rect t = ThumbRect();
            float bound = horizontal ? t.xMax - position.x : t.yMax - position.y;
            float value = bound < MousePosition()
                ? (float)(currentValue + (double)size * sign * 0.9)
                : (float)(currentValue - (double)size * sign * 0.9);
            return Clamp(value);
        }

        int CurrentSide()
        {
            Rect t = ThumbRect();
            Vector2 m = CurrentEvent().mousePosition;
            return (horizontal ? t.x < m.x : t.y < m.y) ? 1 : -1;
        }

        SliderDragState SliderState()
        {
            return (SliderDragState)GUIUtility.GetStateObject(typeof(SliderDragState), id);
        }

        void StartDraggingWithValue(float dragStartValue)
        {
            SliderDragState state = SliderState();
            state.dragStartPosition = MousePosition();
            state.dragStartValue = dragStartValue;
            state.isDragging = true;
        }
    }
}
