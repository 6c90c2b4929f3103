using System;

namespace VornaEngine
{
    [AttributeUsage(AttributeTargets.Class, AllowMultiple = true)]
    public sealed class ComponentRequirementAttribute : Attribute
    {
        public Type firstType;
        public Type secondType;
        public Type thirdType;

        public ComponentRequirementAttribute(Type requiredComponent)
        {
            firstType = requiredComponent;
        }

        public ComponentRequirementAttribute(Type requiredComponent, Type requiredComponent2)
        {
            firstType = requiredComponent;
            secondType = requiredComponent2;
        }

        public ComponentRequirementAttribute(Type requiredComponent, Type requiredComponent2, Type requiredComponent3)
        {
            firstType = requiredComponent;
            secondType = requiredComponent2;
            thirdType = requiredComponent3;
        }
    }
}
