namespace VornaEngine
{
    public struct CacheIndex
    {
    }
}
