namespace VornaEngine
{
    // An entry of a fixed width-to-height ratio.
    internal sealed class GUIAspectEntry : GUILayoutEntry
    {
        public float aspect;

        public GUIAspectEntry(float aspect, GUILayoutOption[] options)
            : base(0f, 0f, 0f, 0f, GUIStyle.none)
        {
            this.aspect = aspect;
            ApplyOptions(options);
        }

        public override void CalcHeight()
        {
            minHeight = maxHeight = (float)(rect.width / (double)aspect);
        }
    }
}
