using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIRegisterStateHandlerTests
{
    sealed class RegisterRig : System.IDisposable
    {
        public readonly StartupScreensRig Screens;
        public readonly GUIRegisterStateHandler Form;
        readonly bool m_Variant = GameAssets.AccountSwitch2;

        public RegisterRig(string sectionTwenty = null)
        {
            GameAssets.AccountSwitch2 = false;
            Screens = new StartupScreensRig(new[] { GUIManagerRig.Panel(GUIRegisterStateHandler.FormGroupName, 0, 0, 960, 640) }, null, sectionTwenty);
            Form = GUIStateHandler.GetOrAddHandler<GUIRegisterStateHandler>(Screens.Gui.Holder);
            Form.nickname = "Tester";
            Form.accountId = "player1";
            Form.password = "!secret";
            Form.passwordRepeat = "!secret";
            Form.contactAddress = "player@example.org";
        }

        public string Valid()
        {
            Form.Validate();
            string s = "";
            foreach (bool v in Form.valid)
                s += v ? "1" : "0";
            return s;
        }

        public void Dispose()
        {
            Screens.Dispose();
            GameAssets.AccountSwitch2 = m_Variant;
        }
    }

    [Test]
    public void EachFieldIsCheckedByItsRule()
    {
        using (RegisterRig rig = new RegisterRig())
        {
            Assert.AreEqual("11111", rig.Valid(), "a password may start with any character");
            rig.Form.nickname = "\u4e00\u4e01\u4e02\u4e03\u4e04";
            Assert.AreEqual("11111", rig.Valid(), "five characters whatever their bytes");
            rig.Form.nickname = "\u4e00\u4e01\u4e02\u4e03\u4e04\u4e05";
            Assert.AreEqual("01111", rig.Valid(), "six characters over ten bytes");
            rig.Form.nickname = "abcdefghij";
            object[][] cases =
            {
                new object[] { "accountId", "1player", "10111" },
                new object[] { "accountId", "short", "10111" },
                new object[] { "accountId", "pl\u00e4yer1", "10111" },
                new object[] { "accountId", "play-er", "10111" },
                new object[] { "password", "!sec", "11001" },
                new object[] { "password", "!sec-ret", "11001" },
                new object[] { "passwordRepeat", "!secreT", "11101" },
                new object[] { "contactAddress", "player.example.org", "11110" },
                new object[] { "contactAddress", "", "11110" },
            };
            foreach (object[] c in cases)
            {
                System.Reflection.FieldInfo field = typeof(GUIRegisterStateHandler).GetField((string)c[0]);
                object before = field.GetValue(rig.Form);
                field.SetValue(rig.Form, c[1]);
                Assert.AreEqual((string)c[2], rig.Valid(), c[0] + " = " + c[1]);
                field.SetValue(rig.Form, before);
            }
            rig.Form.contactAddress = "player\uff20example\u3002org";
            rig.Valid();
            Assert.AreEqual("player\uff20example.org", rig.Form.contactAddress, "the variant dot is replaced");
        }
    }

    // Only the first invalid field is reported, each with its message as a toast; a toast gives
    // way to the next one, so the newest is the head.
    [Test]
    public void SubmitReportsTheFirstInvalidField()
    {
        using (RegisterRig rig = new RegisterRig())
        {
            string[] expected = { "16.84", "16.85", "16.86", "16.87", "16.24" };
            for (int field = 0; field < 5; ++field)
            {
                rig.Valid();
                for (int k = field; k < 5; ++k)
                    rig.Form.valid[k] = false;
                rig.Form.Submit();
                PopupRequest toast = rig.Screens.Queue.GetHead();
                Assert.AreEqual(expected[field] + " 66 0", toast.text + " " + toast.flags + " " + toast.firstButton);
            }
            Assert.AreEqual(5, rig.Screens.Queue.queue.Count);
            GameAssets.AccountSwitch2 = true;
            rig.Form.altCode = "";
            rig.Valid();
            rig.Form.Submit();
            Assert.AreEqual("16.97", rig.Screens.Queue.GetHead().text);
        }
    }

    [Test]
    public void ServerResultsPickTheirMessages()
    {
        using (RegisterRig rig = new RegisterRig())
        {
            rig.Form.OnRegisterFailed(AccountTexts.NetworkFailureKind);
            rig.Form.OnRegisterFailed("something else");
            PopupRequest notice = rig.Screens.Queue.queue[0], other = rig.Screens.Queue.queue[1];
            Assert.AreEqual("16.60 1 1", notice.text + " " + notice.flags + " " + notice.firstButton);
            Assert.AreEqual("16.25 66", other.text + " " + other.flags);
            Assert.AreEqual(GUIRegisterStateHandler.ResultPrefix + "something else", rig.Form.resultText);
        }
        // Text 20 takes one value.
        using (RegisterRig rig = new RegisterRig("taken: {0}"))
        {
            rig.Form.OnRegisterFailed(AccountTexts.NameTakenText);
            Assert.AreEqual("taken: 16.21", rig.Screens.Queue.GetHead().text);
        }
    }

    // After a registration the login screen comes back with the new account in its fields.
    [Test]
    public void ARegistrationReturnsToTheLogin()
    {
        using (RegisterRig rig = new RegisterRig())
        {
            rig.Screens.Root.SetChild(rig.Form, null);
            rig.Form.OnRegistered();
            PopupRequest head = rig.Screens.Queue.GetHead();
            Assert.AreEqual("16.26 1", head.text + " " + head.firstButton);
            Assert.IsTrue(head.listener.OnPopupButton(head.tag, 1));
            Assert.IsTrue(rig.Screens.Root.child == rig.Screens.Login);
            Assert.AreEqual("player1 !secret", rig.Screens.Login.accountId + " " + rig.Screens.Login.password);
        }
    }
}
