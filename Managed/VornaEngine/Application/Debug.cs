using System;
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;

namespace VornaEngine
{
    /// <summary>Logging and debug lines.</summary>
    public sealed partial class Debug
    {
        /// <summary>Logs a message.</summary>
        /// <param name="message">the object whose text is logged</param>
        public static void Log(object message)
        {
            Internal_Log(0, message != null ? message.ToString() : EngineTexts.LogNull, null);
        }

        /// <summary>Logs a message about an object.</summary>
        /// <param name="message">the object whose text is logged</param>
        /// <param name="context">the object the message is about</param>
        public static void Log(object message, Object context)
        {
            Internal_Log(0, message != null ? message.ToString() : EngineTexts.LogNull, context);
        }

        // Unlike Log, the warning and error forms raise for a null message.
        /// <summary>Logs a warning.</summary>
        /// <param name="message">the object whose text is logged</param>
        public static void LogWarning(object message)
        {
            Internal_Log(1, message.ToString(), null);
        }

        /// <summary>Logs a warning about an object.</summary>
        /// <param name="message">the object whose text is logged</param>
        /// <param name="context">the object the message is about</param>
        public static void LogWarning(object message, Object context)
        {
            Internal_Log(1, message.ToString(), context);
        }

        /// <summary>Logs an error.</summary>
        /// <param name="message">the object whose text is logged</param>
        public static void LogError(object message)
        {
            Internal_Log(2, message.ToString(), null);
        }

        /// <summary>Logs an error about an object.</summary>
        /// <param name="message">the object whose text is logged</param>
        /// <param name="context">the object the message is about</param>
        public static void LogError(object message, Object context)
        {
            Internal_Log(2, message.ToString(), context);
        }

        /// <summary>Draws a line in the scene view.</summary>
        /// <param name="start">where it starts</param>
        /// <param name="end">where it ends</param>
        /// <param name="color">its colour</param>
        /// <param name="duration">how long it shows, in seconds</param>
        /// <param name="depthTest">whether nearer objects hide it</param>
        public static void DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest)
        {
            INTERNAL_CALL_DrawLine(ref start, ref end, ref color, duration, depthTest);
        }

        /// <summary>Draws a line in the scene view, hidden behind nearer objects.</summary>
        /// <param name="start">where it starts</param>
        /// <param name="end">where it ends</param>
        /// <param name="color">its colour</param>
        /// <param name="duration">how long it shows, in seconds</param>
        public static void DrawLine(Vector3 start, Vector3 end, Color color, float duration)
        {
            DrawLine(start, end, color, duration, true);
        }

        /// <summary>Draws a line in the scene view for one frame.</summary>
        /// <param name="start">where it starts</param>
        /// <param name="end">where it ends</param>
        /// <param name="color">its colour</param>
        public static void DrawLine(Vector3 start, Vector3 end, Color color)
        {
            DrawLine(start, end, color, 0.0f, true);
        }

        /// <summary>Draws a white line in the scene view for one frame.</summary>
        /// <param name="start">where it starts</param>
        /// <param name="end">where it ends</param>
        public static void DrawLine(Vector3 start, Vector3 end)
        {
            DrawLine(start, end, Color.white, 0.0f, true);
        }

        /// <summary>Draws a line from a point along a direction in the scene view.</summary>
        /// <param name="start">where it starts</param>
        /// <param name="dir">its direction and length</param>
        /// <param name="color">its colour</param>
        /// <param name="duration">how long it shows, in seconds</param>
        /// <param name="depthTest">whether nearer objects hide it</param>
        public static void DrawRay(Vector3 start, Vector3 dir, Color color, float duration, bool depthTest)
        {
            DrawLine(start, start + dir, color, duration, depthTest);
        }

        /// <summary>Draws a line from a point along a direction, hidden behind nearer objects.</summary>
        /// <param name="start">where it starts</param>
        /// <param name="dir">its direction and length</param>
        /// <param name="color">its colour</param>
        /// <param name="duration">how long it shows, in seconds</param>
        public static void DrawRay(Vector3 start, Vector3 dir, Color color, float duration)
        {
            DrawRay(start, dir, color, duration, true);
        }

        /// <summary>Draws a line from a point along a direction for one frame.</summary>
        /// <param name="start">where it starts</param>
        /// <param name="dir">its direction and length</param>
        /// <param name="color">its colour</param>
        public static void DrawRay(Vector3 start, Vector3 dir, Color color)
        {
            DrawRay(start, dir, color, 0.0f, true);
        }

        /// <summary>Draws a white line from a point along a direction for one frame.</summary>
        /// <param name="start">where it starts</param>
        /// <param name="dir">its direction and length</param>
        public static void DrawRay(Vector3 start, Vector3 dir)
        {
            DrawRay(start, dir, Color.white, 0.0f, true);
        }
    }
}
