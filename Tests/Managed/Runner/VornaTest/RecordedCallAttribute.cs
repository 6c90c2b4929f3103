using System;

namespace VornaTest
{
    // Marks a static field holding a delegate that the test host binds as the internal call of
    // the given full name ("Namespace.Class::Member") before any test runs. The delegate's
    // signature is the call's native one: objects and strings as IntPtr (see RecordedCalls).
    [AttributeUsage(AttributeTargets.Field, Inherited = false)]
    public sealed class RecordedCallAttribute : Attribute
    {
        public RecordedCallAttribute(string name)
        {
            Name = name;
        }

        public string Name { get; private set; }
    }
}
