using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Draws a line strip through points in space.</summary>
    public sealed partial class LineRenderer : Renderer
    {
        /// <summary>Sets the line's width at its start and end.</summary>
        /// <param name="start">the width at the first point</param>
        /// <param name="end">the width at the last</param>
        public void SetWidth(float start, float end)
        {
            INTERNAL_CALL_SetWidth(this, start, end);
        }

        /// <summary>Sets the line's colour at its start and end.</summary>
        /// <param name="start">the colour at the first point</param>
        /// <param name="end">the colour at the last</param>
        public void SetColors(Color start, Color end)
        {
            INTERNAL_CALL_SetColors(this, ref start, ref end);
        }

        /// <summary>Sets how many points the line has.</summary>
        /// <param name="count">the number of points</param>
        public void SetVertexCount(int count)
        {
            INTERNAL_CALL_SetVertexCount(this, count);
        }

        /// <summary>Sets a point of the line.</summary>
        /// <param name="index">from 0 to the count - 1</param>
        /// <param name="position">the point</param>
        public void SetPosition(int index, Vector3 position)
        {
            INTERNAL_CALL_SetPosition(this, index, ref position);
        }
    }
}
