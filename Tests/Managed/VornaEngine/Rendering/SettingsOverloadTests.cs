using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    [TestFixture]
    public class SettingsOverloadTests
    {
        public SettingsOverloadTests()
        {
            RenderingRecorders.Reset();
        }
        [Test]
        public void SettingsShortFormsPassTheirFlags()
        {
            QualitySettings.SetQualityLevel(99);
            QualitySettings.IncreaseLevel();
            QualitySettings.DecreaseLevel();
            Screen.SetResolution(640, 480, true);
            Assert.AreEqual(3, Screen.availableResolutions.Length);
            Assert.AreEqual(new[] { "SetQualityLevel 99 True", "IncreaseLevel False", "DecreaseLevel False", "SetResolution 640 480 True 0" }, RenderingRecorders.Calls());
        }
    }
}
