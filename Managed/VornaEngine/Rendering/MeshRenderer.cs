namespace VornaEngine
{
    public partial class MeshRenderer : Renderer
    {
    }
}
