using System;

namespace VornaEngine
{
    public sealed class SerializePrivateVariables : Attribute
    {
    }
}
