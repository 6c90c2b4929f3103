using VornaEngine;
using VornaTest;

[TestFixture]
public class InputMapTests
{
    // The map reads its stored texts once per run, at first use: this is the only test that uses it.
    [Test]
    public void AStoredTextWithARepeatedNameStartsWithAWarningAndTheDefaults()
    {
        string p = GameDataConstants.InputPairSeparator, e = GameDataConstants.InputEntrySeparator;
        string bad = "Fire1" + p + "Jump" + e + "Fire1" + p + "Cancel" + e;
        string keptButtons = PlayerPrefs.GetString(GameDataConstants.ButtonMapKey, "");
        string keptAxes = PlayerPrefs.GetString(GameDataConstants.AxisMapKey, "");
        PlayerPrefs.SetString(GameDataConstants.ButtonMapKey, bad);
        PlayerPrefs.SetString(GameDataConstants.AxisMapKey, "");
        try
        {
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                string first = InputMap.MapButton(GameDataConstants.DefaultButtons[0]);
                Assert.AreEqual(1, warnings.Messages.Count);
                Assert.IsTrue(warnings.Messages[0].Contains(GameDataConstants.ButtonMapKey), warnings.Messages[0]);
                bool defaults = SystemInfo.deviceModel.Contains(GameDataConstants.DefaultButtonsModel);
                Assert.AreEqual(defaults ? GameDataConstants.DefaultButtons[1] : GameDataConstants.DefaultButtons[0], first);
            }
            Assert.AreEqual(bad, InputMap.GetStoredButtons(), "the stored text stays");
            Assert.AreEqual("Walk", InputMap.MapAxis("Walk"));
            InputMap.SetAxis("Walk", "Horizontal", false);
            Assert.AreEqual("Horizontal", InputMap.MapAxis("Walk"));
            Assert.AreEqual("", PlayerPrefs.GetString(GameDataConstants.AxisMapKey, ""));
            InputMap.SetButton("Shoot", "Fire1", true);
            Assert.IsTrue(InputMapText.Parse(InputMap.GetStoredButtons())["Shoot"] == "Fire1");
            Assert.IsFalse(InputMap.GetButton("Shoot"));
            Assert.IsFalse(InputMap.GetButtonDown("Shoot") || InputMap.GetButtonUp("Shoot"));
            Assert.AreEqual(0f, InputMap.GetAxis("Walk"));
        }
        finally
        {
            PlayerPrefs.SetString(GameDataConstants.ButtonMapKey, keptButtons);
            PlayerPrefs.SetString(GameDataConstants.AxisMapKey, keptAxes);
        }
    }
}
