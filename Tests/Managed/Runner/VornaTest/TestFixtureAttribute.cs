using System;

namespace VornaTest
{
    // Marks a class whose [Test] methods the runner runs, each on a fresh instance.
    [AttributeUsage(AttributeTargets.Class, Inherited = false)]
    public sealed class TestFixtureAttribute : Attribute
    {
    }
}
