using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineTests
{
    [ComponentRequirementAttribute(typeof(Camera))]
    class NeedsCamera : MonoBehaviour
    {
    }

    class BelowNeedsNothing : MonoBehaviour
    {
    }

    [ComponentRequirementAttribute(typeof(Camera))]
    class TwoBelow : BelowNeedsNothing
    {
    }

    [ComponentRequirementAttribute(typeof(Texture), typeof(RenderTexture))]
    class BaseNeeds : MonoBehaviour
    {
    }

    [ComponentRequirementAttribute(typeof(Camera))]
    [EditModeScriptAttribute]
    class DerivedNeeds : BaseNeeds
    {
    }

    class DerivedFromEditMode : DerivedNeeds
    {
    }

    [EditModeScriptAttribute]
    class NotABehaviourBase
    {
    }

    class NotABehaviour : NotABehaviourBase
    {
    }

    [TestFixture]
    public class AttributeHelperEngineTests
    {
        [Test]
        public void OneAttributeDirectlyBelowMonoBehaviourGivesThreeSlots()
        {
            Assert.AreEqual(new Type[] { typeof(Camera), null, null }, AttributeHelperEngine.GetRequiredComponents(typeof(NeedsCamera)));
        }

        [Test]
        public void FurtherDownTheListDropsEmptySlots()
        {
            Assert.AreEqual(new Type[] { typeof(Camera) }, AttributeHelperEngine.GetRequiredComponents(typeof(TwoBelow)));
        }

        [Test]
        public void TheDerivedClassesTypesComeFirst()
        {
            Assert.AreEqual(new Type[] { typeof(Camera), typeof(Texture), typeof(RenderTexture) },
                            AttributeHelperEngine.GetRequiredComponents(typeof(DerivedNeeds)));
        }

        [Test]
        public void NoAttributesGiveNullAndFalse()
        {
            Assert.IsNull(AttributeHelperEngine.GetRequiredComponents(typeof(BelowNeedsNothing)));
            Assert.IsFalse(AttributeHelperEngine.CheckIsEditorScript(typeof(BelowNeedsNothing)));
            Assert.IsNull(AttributeHelperEngine.GetRequiredComponents(typeof(MonoBehaviour)));
        }

        [Test]
        public void EditModeIsInheritedBelowMonoBehaviour()
        {
            Assert.IsTrue(AttributeHelperEngine.CheckIsEditorScript(typeof(DerivedNeeds)));
            Assert.IsTrue(AttributeHelperEngine.CheckIsEditorScript(typeof(DerivedFromEditMode)));
            Assert.IsFalse(AttributeHelperEngine.CheckIsEditorScript(typeof(BaseNeeds)));
            // A class that is no behaviour is walked up to the root.
            Assert.IsTrue(AttributeHelperEngine.CheckIsEditorScript(typeof(NotABehaviour)));
            Assert.IsNull(AttributeHelperEngine.GetRequiredComponents(typeof(NotABehaviour)));
        }
    }
}
