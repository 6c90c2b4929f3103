namespace VornaEngine
{
    // A text whose height follows the width it gets.
    internal sealed class GUIWordWrapEntry : GUILayoutEntry
    {
        public GUIContent content;
        public float forcedMinHeight;
        public float forcedMaxHeight;

        public GUIWordWrapEntry(GUIStyle style, GUIContent content, GUILayoutOption[] options)
            : base(0f, 0f, 0f, 0f, style)
        {
            this.content = new GUIContent(content);
            ApplyOptions(options);
            forcedMinHeight = minHeight;
            forcedMaxHeight = maxHeight;
        }

        public override void CalcWidth()
        {
            if (minWidth != 0f && maxWidth != 0f)
                return;
            float min, max;
            style.CalcMinMaxWidth(content, out min, out max);
            if (minWidth == 0f)
                minWidth = min;
            if (maxWidth == 0f)
                maxWidth = max;
        }

        public override void CalcHeight()
        {
            if (forcedMinHeight != 0f && forcedMaxHeight != 0f)
                return;
            float h = style.CalcHeight(content, rect.width);
            minHeight = forcedMinHeight == 0f ? h : forcedMinHeight;
            maxHeight = forcedMaxHeight == 0f ? h : forcedMaxHeight;
        }
    }
}
