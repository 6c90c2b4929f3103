using System;
using System.Collections.Generic;
using System.IO;
using VornaTest;

namespace GamePluginsTests
{
    [TestFixture]
    public class PluginSettingsTests
    {
        // Runs the settings probe over a copy of the plugin assembly with the given settings file beside it;
        // the assembly reads its settings once per process, so each case needs a process of its own.
        static Dictionary<string, string> ReadWithSettings(string settingsText)
        {
            using (ExternalTool tool = new ExternalTool())
            {
                string plugin = tool.PathOf("GamePlugins.dll");
                File.Copy(typeof(HashUtil).Assembly.Location, plugin);
                if (settingsText != null)
                    File.WriteAllText(tool.PathOf(PluginSettings.FileName), settingsText);
                string probe = Path.Combine(Path.GetDirectoryName(typeof(PluginSettingsTests).Assembly.Location), "GamePluginsSettingsProbe.exe");
                Dictionary<string, string> values = new Dictionary<string, string>();
                foreach (string line in tool.Run("mono", "\"" + probe + "\" \"" + plugin + "\"").Split('\n'))
                {
                    int equals = line.IndexOf('=');
                    if (equals > 0)
                        values[line.Substring(0, equals)] = line.Substring(equals + 1);
                }
                Assert.AreEqual(plugin, values["Location"]);
                return values;
            }
        }

        [Test]
        public void DesKeyAndIvComeFromTheSettingsFile()
        {
            Dictionary<string, string> changed = ReadWithSettings("# deployment\n\nHashUtil.DesKey = k3Y!x9Zq\nHashUtil.DesIv=00112233445566ff\nOther.Key = x=y\n");
            Assert.AreEqual("k3Y!x9Zq", changed["DesKey"]);
            Assert.AreEqual("00-11-22-33-44-55-66-FF", changed["DesIv"]);
            Assert.AreNotEqual(HashUtil.DesKey, changed["DesKey"]);
        }

        [Test]
        public void BadDesSettingsFailOnlyTheDesOperations()
        {
            Dictionary<string, string> bad = ReadWithSettings("HashUtil.DesIv = 0011\n");
            Assert.IsTrue(bad["DesKey"].StartsWith("error: HashUtil.DesIv"), bad["DesKey"]);
            Assert.IsTrue(bad["DesIv"].StartsWith("error: HashUtil.DesIv"), bad["DesIv"]);
            Assert.AreEqual("900150983cd24fb0d6963f7d28e17f72", bad["Md5"]);
        }

        [Test]
        public void LoadParsesKeyValueLines()
        {
            using (ExternalTool tool = new ExternalTool())
            {
                string path = tool.PathOf("a.settings");
                File.WriteAllText(path, "  # comment\n a = 1 \nb=two words\nc = x = y\n\na = 3\n");
                Dictionary<string, string> values = PluginSettings.Load(path);
                Assert.AreEqual(3, values.Count);
                Assert.AreEqual("3", values["a"]);
                Assert.AreEqual("two words", values["b"]);
                Assert.AreEqual("x = y", values["c"]);
                File.WriteAllText(path, "a = 1\n= nothing\n");
                var e = Assert.Throws<FormatException>(() => PluginSettings.Load(path));
                Assert.IsTrue(e.Message.EndsWith(":2: expected \"key = value\""), e.Message);
            }
            Assert.AreEqual("fallback", PluginSettings.Get("No.Such.Key", "fallback"));
        }
    }
}
