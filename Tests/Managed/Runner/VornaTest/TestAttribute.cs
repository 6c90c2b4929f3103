using System;

namespace VornaTest
{
    // Marks a public method without parameters as one test.
    [AttributeUsage(AttributeTargets.Method, Inherited = false)]
    public sealed class TestAttribute : Attribute
    {
    }
}
