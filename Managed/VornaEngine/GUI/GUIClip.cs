using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The engine's GUI clip stack and GUI matrix; the event-taking calls work on the current event.
    internal sealed partial class GUIClip
    {
        static EventType CurrentType()
        {
            Event current = Event.current;
            return current != null ? current.type : EventType.Ignore;
        }

        internal static void Push(Rect screenRect)
        {
            Push(screenRect, Vector2.zero, Vector2.zero, false);
        }

        internal static void Push(Rect screenRect, Vector2 scrollOffset)
        {
            Push(screenRect, scrollOffset, Vector2.zero, false);
        }

        internal static void Push(Rect screenRect, Vector2 scrollOffset, Vector2 renderOffset, bool resetOffset)
        {
            INTERNAL_CALL_Push(Event.current, CurrentType(), ref screenRect, ref scrollOffset, ref renderOffset, resetOffset);
        }

        internal static void Pop()
        {
            Pop(Event.current, CurrentType());
        }

        internal static void Begin()
        {
            Begin(Event.current, CurrentType());
        }

        internal static void End()
        {
            End(CurrentType());
        }

        internal static void Reapply()
        {
            Reapply(Event.current, CurrentType());
        }

        internal static void SetMatrix(Event evt, EventType type, Matrix4x4 m)
        {
            INTERNAL_CALL_SetMatrix(evt, type, ref m);
        }

        internal static Vector2 Clip(Vector2 absolutePos)
        {
            return INTERNAL_CALL_Clip_Vector2_icall(ref absolutePos);
        }

        internal static Rect Clip(Rect absoluteRect)
        {
            return INTERNAL_CALL_Clip_Rect_icall(ref absoluteRect);
        }

        internal static Vector2 Unclip(Vector2 pos)
        {
            return INTERNAL_CALL_Unclip_Vector2_icall(ref pos);
        }

        internal static Rect Unclip(Rect rect)
        {
            return INTERNAL_CALL_Unclip_Rect_icall(ref rect);
        }

        internal static void SetGUIClipRect(Rect rect)
        {
            INTERNAL_CALL_SetGUIClipRect(ref rect);
        }

        internal static Vector2 GetAbsoluteMousePosition()
        {
            Vector2 position;
            INTERNAL_GetAbsoluteMousePosition(out position);
            return position;
        }

        internal static void SetAbsoluteMousePosition(Vector2 position)
        {
            INTERNAL_CALL_SetAbsoluteMousePosition(ref position);
        }

        internal static void SetAbsoluteGUIScroll(Vector2 scroll)
        {
            INTERNAL_CALL_SetAbsoluteGUIScroll(ref scroll);
        }

        internal static Rect topmostRect
        {
            get { Rect result; get_topmostRect(out result); return result; }
        }

        internal static Rect visibleRect
        {
            get { Rect result; get_visibleRect(out result); return result; }
        }

        internal static Matrix4x4 GetMatrix()
        {
            Matrix4x4 result;
            GetMatrix(out result);
            return result;
        }

        private static Rect INTERNAL_CALL_Clip_Rect_icall(ref Rect absoluteRect)
        {
            Rect result;
            INTERNAL_CALL_Clip_Rect_icall(ref absoluteRect, out result);
            return result;
        }

        private static Rect INTERNAL_CALL_Unclip_Rect_icall(ref Rect rect)
        {
            Rect result;
            INTERNAL_CALL_Unclip_Rect_icall(ref rect, out result);
            return result;
        }

        private static Vector2 INTERNAL_CALL_Clip_Vector2_icall(ref Vector2 absolutePos)
        {
            Vector2 result;
            INTERNAL_CALL_Clip_Vector2_icall(ref absolutePos, out result);
            return result;
        }

        private static Vector2 INTERNAL_CALL_Unclip_Vector2_icall(ref Vector2 pos)
        {
            Vector2 result;
            INTERNAL_CALL_Unclip_Vector2_icall(ref pos, out result);
            return result;
        }
    }
}
