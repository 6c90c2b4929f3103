namespace VornaEngine
{
    public enum DetailRenderMode
    {
        Billboard = 0,
        VertexLit = 1,
        WavingMesh = 2,
    }
}
