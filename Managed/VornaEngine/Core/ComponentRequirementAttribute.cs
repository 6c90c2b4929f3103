using System;

namespace VornaEngine
{
    /// <summary>Adds the named components to an object when this script is added.</summary>
    [AttributeUsage(AttributeTargets.Class, AllowMultiple = true)]
    public sealed class ComponentRequirementAttribute : Attribute
    {
        /// <summary>The first component needed.</summary>
        public Type firstType;
        /// <summary>The second component needed, or null.</summary>
        public Type secondType;
        /// <summary>The third component needed, or null.</summary>
        public Type thirdType;

        /// <summary>Needs one component.</summary>
        /// <param name="requiredComponent">its type</param>
        public ComponentRequirementAttribute(Type requiredComponent)
        {
            firstType = requiredComponent;
        }

        /// <summary>Needs two components.</summary>
        /// <param name="requiredComponent">the first type</param>
        /// <param name="requiredComponent2">the second type</param>
        public ComponentRequirementAttribute(Type requiredComponent, Type requiredComponent2)
        {
            firstType = requiredComponent;
            secondType = requiredComponent2;
        }

        /// <summary>Needs three components.</summary>
        /// <param name="requiredComponent">the first type</param>
        /// <param name="requiredComponent2">the second type</param>
        /// <param name="requiredComponent3">the third type</param>
        public ComponentRequirementAttribute(Type requiredComponent, Type requiredComponent2, Type requiredComponent3)
        {
            firstType = requiredComponent;
            secondType = requiredComponent2;
            thirdType = requiredComponent3;
        }
    }
}
