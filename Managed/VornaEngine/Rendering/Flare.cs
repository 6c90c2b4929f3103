namespace VornaEngine
{
    public sealed partial class Flare : Object
    {
    }
}
