namespace VornaEngine
{
    /// <summary>Draws its object's mesh filter's mesh.</summary>
    public partial class MeshRenderer : Renderer
    {
    }
}
