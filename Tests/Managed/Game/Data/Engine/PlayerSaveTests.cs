using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.InteropServices;
using System.Text;
using System.Text.RegularExpressions;
using VornaEngine;
using VornaTest;

[TestFixture]
public class PlayerSaveTests
{
    static InvItemData Added(GameDataManager m, ItemDataTable template, int grade)
    {
        Assert.AreEqual(1, m.AddItems(template, 1, grade, true));
        return m.items[m.items.Count - 1];
    }

    // A player with a bit of everything the file holds.
    static GameDataManager Fill(PlayerRig rig)
    {
        GameDataManager m = rig.Start();
        m.accountId = "";
        m.profileText = "Grüße, \"Held\"\n";
        m.level = 12;
        m.currency1 = 321;
        CharAttrib hero = m.CreateCharacter(rig.Hero, -1, -1, false);
        m.CreateCharacter(rig.Mage, 1, 4, false);
        InvItemData armor = Added(m, rig.Armor, 2);
        InvItemData displaced;
        Assert.AreEqual(1, hero.CanUse(armor, -1, out displaced, true, false));
        m.AddItems(rig.Potion, 5, 0, true);
        SupporterAttrib helper = m.CreateSupporter(rig.Helper, -1, false);
        InvItemData charm = Added(m, rig.Charm, 0);
        Assert.AreEqual(0, helper.TryEquip(charm, -1, out displaced, true));
        m.teamMembers = new List<string> { hero.uid, "" };
        m.teamSupporter = "";
        m.secondTeamMembers = new List<string> { hero.uid };
        m.secondTeamSupporter = helper.uid;
        m.RecordStageResult(402, true, true, 30, 5, 6, true);
        m.RecordStageResult(401, true, false, 0, 0, 0, false);
        m.GetOwnershipRecord(2, 7).value = 3;
        m.GetQuestRecord(9).value1 = 4;
        m.redeemedCodes = new List<string> { "CODE1", "CODE2" };
        m.redeemedCodeUses = new List<int> { 3 };
        m.statistics = new List<int> { 3, 4 };
        m.progressFlags[21] = true;
        m.giftWeeklyClaims[4] = 2;
        m.giftLastClaim[4] = rig.Now.AddDays(-3);
        m.dailyCount2 = 9;
        m.lifetimeCounters[5] = 11;
        m.creditedPacks.Add(17);
        m.markedIds.Add(5);
        m.cardPicks = 2;
        m.lastCardPickTime = rig.Now.AddHours(-1);
        return m;
    }

    [Test]
    public void TheStateComesBackFromItsFile()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = Fill(rig);
            int id = m.playerId;
            string heroUid = m.characters[0].uid;
            Assert.IsTrue(m.Save());
            string[] lines = rig.SavedLines();
            Assert.AreEqual(4, lines.Length);
            Assert.AreEqual("4", lines[1]);
            Assert.IsTrue(lines[2].StartsWith("{"));
            Assert.AreEqual(PlayerSaveFile.ComputeDigest(lines[2]), lines[3]);
            CharAttrib.nextUid = 1;
            InvItemData.nextUid = 1;

            GameDataManager back = rig.Start();
            Assert.AreEqual(4, back.fileVersion);
            Assert.AreEqual(id, back.playerId);
            Assert.AreEqual("0", back.accountId);
            Assert.AreEqual(m.profileText, back.profileText);
            Assert.AreEqual("", back.teamSupporter);
            Assert.AreEqual(2, back.teamMembers.Count);
            Assert.AreEqual(heroUid, back.teamMembers[0]);
            Assert.AreEqual("", back.teamMembers[1], "an empty place stays empty");
            Assert.AreEqual(back.supporters[0].uid, back.secondTeamSupporter);
            Assert.AreEqual("3,4,0,0", string.Join(",", back.statistics.ConvertAll(v => v.ToString()).ToArray()));
            Assert.AreEqual("3,1", string.Join(",", back.redeemedCodeUses.ConvertAll(v => v.ToString()).ToArray()));
            Assert.IsTrue(back.progressFlags[21] && !back.progressFlags[20]);
            Assert.AreEqual(2, back.giftWeeklyClaims[4]);
            Assert.AreEqual(rig.Now.AddDays(-3), back.giftLastClaim[4]);
            Assert.AreEqual(9, back.dailyCount2);
            Assert.AreEqual(2, back.CurrentCardPicks());
            Assert.AreEqual(rig.Now.AddHours(-1), back.lastCardPickTime);
            Assert.AreEqual(3, back.GetOwnershipRecord(2, 7).value);
            Assert.AreEqual(401, back.stageProgress[0].stageId, "sorted by stage id");
            Assert.AreEqual(30, back.FindStageProgress(402).lowestWon);
            CharAttrib hero = back.FindCharacter(heroUid);
            Assert.IsTrue(hero.equipment[1] != null && hero.equipment[1] == back.FindItem(hero.equipment[1].uid), "slots point at the owned items");
            Assert.IsTrue(back.supporters[0].items[0] == back.FindItem(back.supporters[0].items[0].uid));
            Assert.AreEqual(rig.Hero.kind, back.FindItemWearer(hero.equipment[1]));
            Assert.IsTrue(CharAttrib.nextUid > long.Parse(heroUid), "the id counters rise above the loaded uids");
            Assert.IsTrue(InvItemData.nextUid > long.Parse(hero.equipment[1].uid));
            Assert.IsTrue(back.Save());
            string second = rig.SavedLines()[2];
            Assert.IsTrue(second.Contains(",[4,3,4,0,0],9,2,") && Regex.IsMatch(second, @",\[2,3,1\],2,\d+\}$"), second);
            Assert.IsTrue(rig.Start().Save());
            Assert.AreEqual(second, rig.SavedLines()[2], "a loaded state saves as it was read");
        }
    }

    static string Saved(GameDataManager m)
    {
        SaveSerializer w = new SaveSerializer();
        w.WriteRecord(m);
        return w.ToString();
    }

    // Damaged data under a right digest either loads or leaves the state exactly as it was.
    [Test]
    public void DamagedDataNeverHalfLoads()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = Fill(rig);
            string data = Saved(m);
            System.Random random = new System.Random(97);
            const string alphabet = "0123456789,-{}[]\"FTnil x";
            int loaded = 0;
            for (int i = 0; i < 300; i++)
            {
                char[] text = data.ToCharArray();
                int at = random.Next(text.Length);
                string damaged;
                switch (i % 3)
                {
                    case 0: damaged = data.Remove(at, 1); break;
                    case 1: damaged = data.Insert(at, alphabet[random.Next(alphabet.Length)].ToString()); break;
                    default:
                        text[at] = alphabet[random.Next(alphabet.Length)];
                        damaged = new string(text);
                        break;
                }
                string before = Saved(m);
                rig.WriteSave("3", damaged);
                using (LogCapture errors = new LogCapture(LogType.Error))
                {
                    if (m.Load())
                    {
                        loaded++;
                        Assert.AreEqual(0, errors.Messages.Count);
                    }
                    else
                    {
                        Assert.AreEqual(1, errors.Messages.Count, damaged);
                        Assert.AreEqual(before, Saved(m), damaged);
                    }
                }
            }
            Assert.IsTrue(loaded < 300);
        }
    }

    [Test]
    public void WithoutAPlayerNothingIsWritten()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            m.playerId = 0;
            using (LogCapture log = new LogCapture(LogType.Log))
            {
                Assert.IsFalse(m.Save());
                Assert.AreEqual(1, log.Messages.Count);
            }
            Assert.IsFalse(File.Exists(rig.SavePath));
            Assert.AreEqual(0, Directory.GetFiles(rig.Folder).Length);
            Directory.CreateDirectory(rig.SavePath);
            m.playerId = 5;
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                Assert.IsFalse(m.Save(), "a folder in the file's place");
                Assert.AreEqual(1, errors.Messages.Count);
            }
        }
    }

    // Each damaged file: one line about it, the file kept aside unchanged, a new game.
    [Test]
    public void ADamagedFileIsKeptAsideAndANewGameStarts()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = Fill(rig);
            Assert.IsTrue(m.Save());
            string[] lines = rig.SavedLines();
            string tampered = lines[2].Replace("321", "921");
            Assert.AreNotEqual(lines[2], tampered);
            string digest = PlayerSaveFile.ComputeDigest(lines[2]);
            string[][] files = {
                new[] { lines[0], lines[1], tampered, lines[3] },
                new[] { lines[0], (PlayerSaveFile.Version + 1).ToString(), lines[2], digest },
                new[] { lines[0], "3", "nil", PlayerSaveFile.ComputeDigest("nil") },
                new[] { lines[0], "3", lines[2].Substring(0, lines[2].Length / 2), PlayerSaveFile.ComputeDigest(lines[2].Substring(0, lines[2].Length / 2)) },
                new[] { "x" },
            };
            int kept = 0;
            foreach (string[] file in files)
            {
                File.WriteAllText(rig.SavePath, string.Join("\n", file) + "\n");
                byte[] bytes = File.ReadAllBytes(rig.SavePath);
                GameDataManager fresh;
                using (LogCapture errors = new LogCapture(LogType.Error))
                {
                    fresh = rig.Start();
                    Assert.AreEqual(1, errors.Messages.Count, file.Length > 1 ? file[1] : file[0]);
                }
                Assert.IsTrue(fresh.HasPlayer());
                Assert.AreEqual(0, fresh.characters.Count, "a new game");
                Assert.AreEqual(0, fresh.currency1);
                Assert.IsFalse(File.Exists(rig.SavePath));
                string[] rejected = rig.Rejected();
                Assert.AreEqual(++kept, rejected.Length);
                bool found = false;
                foreach (string r in rejected)
                    found |= Convert.ToBase64String(File.ReadAllBytes(r)) == Convert.ToBase64String(bytes);
                Assert.IsTrue(found, "the rejected file keeps its bytes");
                rig.Stop();
            }
        }
    }

    [Test]
    public void AFileNamingAnUnknownDefinitionIsKeptAside()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            Assert.IsTrue(Fill(rig).Save());
            rig.Stop();
            rig.Characters.entries[0] = null;
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                GameDataManager fresh = rig.Start();
                Assert.AreEqual(1, errors.Messages.Count);
                Assert.IsTrue(errors.Messages[0].Contains("1001"), errors.Messages[0]);
                Assert.AreEqual(0, fresh.characters.Count);
            }
            Assert.AreEqual(1, rig.Rejected().Length);
        }
    }

    [Test]
    public void AMissingFileSimplyStartsANewGame()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                Assert.IsTrue(rig.Start().HasPlayer());
                Assert.AreEqual(0, errors.Messages.Count);
            }
            Assert.AreEqual(0, Directory.GetFileSystemEntries(rig.Folder).Length);
        }
    }

    [Test]
    public void AFolderInTheFilesPlaceStartsANewGameAndStays()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            Directory.CreateDirectory(rig.SavePath);
            GameDataManager m;
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                m = rig.Start();
                Assert.AreEqual(1, errors.Messages.Count);
                Assert.IsTrue(errors.Messages[0].Contains(GameDataTexts.LoadIsFolder), errors.Messages[0]);
            }
            Assert.IsTrue(m.HasPlayer());
            Assert.IsTrue(Directory.Exists(rig.SavePath));
            Assert.AreEqual(0, rig.Rejected().Length);
        }
    }

    [DllImport("libc")]
    static extern uint geteuid();

    // The file stays readable to the superuser whatever its mode; GameSaveAsUserRun plays these
    // tests as a normal user.
    [Test]
    public void AnUnreadableFileIsKeptAsideBeforeTheNewGameSaves()
    {
        if (geteuid() == 0)
        {
            Debug.Log("PlayerSaveTests: skipped AnUnreadableFileIsKeptAsideBeforeTheNewGameSaves: run as root, a file of mode 000 still reads");
            return;
        }
        using (PlayerRig rig = new PlayerRig())
        {
            Assert.IsTrue(Fill(rig).Save());
            rig.Stop();
            byte[] bytes = File.ReadAllBytes(rig.SavePath);
            Assert.AreEqual(0, Chmod(rig.SavePath, 0));
            GameDataManager fresh;
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                fresh = rig.Start();
                Assert.AreEqual(1, errors.Messages.Count);
                Assert.IsTrue(errors.Messages[0].Contains("denied"), errors.Messages[0]);
                Assert.IsTrue(errors.Messages[0].Contains(GameDataTexts.SaveRejectedSuffix), errors.Messages[0]);
            }
            Assert.AreEqual(0, fresh.currency1, "a new game");
            Assert.IsTrue(fresh.Save());
            string[] rejected = rig.Rejected();
            Assert.AreEqual(1, rejected.Length);
            Assert.AreEqual(0, Chmod(rejected[0], Convert.ToInt32("644", 8)));
            Assert.AreEqual(Convert.ToBase64String(bytes), Convert.ToBase64String(File.ReadAllBytes(rejected[0])), "the player's file is kept whole");
        }
    }

    [DllImport("libc", EntryPoint = "chmod")]
    static extern int Chmod(string path, int mode);

    // What is no save file: each kept aside unread, one line naming the cause, a new game.
    [Test]
    public void ADeviceALinkLoopOrAnOversizedFileIsKeptAsideUnread()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            var cases = new[]
            {
                new { name = "a link to a device", make = (Action)(() => Link("/dev/urandom", rig.SavePath)), says = GameDataTexts.LoadNotAFile },
                new { name = "a link loop", make = (Action)(() => { Link(rig.SavePath + ".b", rig.SavePath); Link(rig.SavePath, rig.SavePath + ".b"); }),
                      says = GameDataTexts.LoadLinkLoop },
                new { name = "a file larger than any save", make = (Action)(() => {
                          using (FileStream f = new FileStream(rig.SavePath, FileMode.Create))
                              f.SetLength(PlayerSaveFile.MaxBytes + 1);
                      }), says = "more than the " + PlayerSaveFile.MaxBytes },
            };
            int kept = 0;
            foreach (var c in cases)
            {
                c.make();
                using (LogCapture errors = new LogCapture(LogType.Error))
                {
                    GameDataManager fresh = rig.Start();
                    Assert.AreEqual(1, errors.Messages.Count, c.name);
                    Assert.IsTrue(errors.Messages[0].Contains(c.says), c.name + ": " + errors.Messages[0]);
                    Assert.IsTrue(fresh.HasPlayer(), c.name);
                }
                Assert.AreEqual(++kept, rig.Rejected().Length, c.name);
                Assert.IsTrue(rig.Manager.Save(), c.name);
                rig.Stop();
                File.Delete(rig.SavePath);
                File.Delete(rig.SavePath + ".b");
            }
        }
    }

    static void Link(string target, string link)
    {
        Assert.AreEqual(0, Symlink(target, link), link);
    }

    [DllImport("libc", EntryPoint = "symlink")]
    static extern int Symlink(string target, string link);

    // The engine gives no folder when it cannot make one: nothing is read or written anywhere.
    [Test]
    public void WithoutADataFolderNothingIsReadOrWritten()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            string root = GameDataTexts.SaveFileName;
            bool before = File.Exists(root);
            GameDataManager.DataFolder = () => "";
            GameDataManager m = rig.Start();
            Assert.IsTrue(m.HasPlayer());
            m.currency1 = 5;
            Assert.IsFalse(m.Save());
            Assert.AreEqual(before, File.Exists(root), "nothing written at the filesystem's root");
        }
    }

    // A signed file with values the writer never makes: refused at the value's position, or a
    // time before 2000 read as 2000 with a warning.
    [Test]
    public void ValuesOutOfRangeAreRefusedAtTheirPosition()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            var cases = new[]
            {
                new { name = "player id", change = (Action<GameDataManager>)(m => m.playerId = -1), value = "-1" },
                new { name = "level", change = (Action<GameDataManager>)(m => m.level = -1), value = "-1" },
                new { name = "currency 1", change = (Action<GameDataManager>)(m => m.currency1 = -1), value = "-1" },
                new { name = "currency 2", change = (Action<GameDataManager>)(m => m.currency2 = -1), value = "-1" },
                new { name = "points A", change = (Action<GameDataManager>)(m => m.pointsA = -1), value = "-1" },
                new { name = "points B", change = (Action<GameDataManager>)(m => m.pointsB = -1), value = "-1" },
                new { name = "collect count", change = (Action<GameDataManager>)(m => m.collectCount = -1), value = "-1" },
                new { name = "gift date", change = (Action<GameDataManager>)(m => m.giftAnchorB = "202x-12-18"), value = "\"202x-12-18\"" },
                new { name = "account id", change = (Action<GameDataManager>)(m => m.accountId = "-1"), value = "-1" },
                new { name = "character level", change = (Action<GameDataManager>)(m => m.characters[1].level = -1), value = "-1" },
                new { name = "character quality", change = (Action<GameDataManager>)(m => m.characters[1].quality = -1), value = "-1" },
                new { name = "character rank", change = (Action<GameDataManager>)(m => m.characters[1].rank = -1), value = "-1" },
                new { name = "character experience", change = (Action<GameDataManager>)(m => m.characters[1].exp = -1), value = "-1" },
                new { name = "item count", change = (Action<GameDataManager>)(m => m.items[0].count = -1), value = "-1" },
                new { name = "item level", change = (Action<GameDataManager>)(m => m.items[0].level = -1), value = "-1" },
                new { name = "item experience", change = (Action<GameDataManager>)(m => m.items[0].experience = -1), value = "-1" },
                new { name = "stage runs", change = (Action<GameDataManager>)(m => m.stageProgress[0].finishedRuns = -1), value = "-1" },
                new { name = "stage wins", change = (Action<GameDataManager>)(m => m.stageProgress[0].wonRuns = -1), value = "-1" },
                new { name = "stage weekly count", change = (Action<GameDataManager>)(m => m.stageProgress[0].weeklyCount = -1), value = "-1" },
            };
            foreach (var c in cases)
            {
                GameDataManager m = Fill(rig);
                c.change(m);
                string data = Saved(m);
                rig.Stop();
                rig.WriteSave("4", data);
                using (LogCapture errors = new LogCapture(LogType.Error))
                {
                    GameDataManager fresh = rig.Start();
                    Assert.AreEqual(1, errors.Messages.Count, c.name);
                    Match at = Regex.Match(errors.Messages[0], @" at (\d+)");
                    Assert.IsTrue(at.Success, errors.Messages[0]);
                    Assert.IsTrue(data.Substring(int.Parse(at.Groups[1].Value)).StartsWith(c.value), c.name + ": " + errors.Messages[0]);
                    Assert.AreEqual(0, fresh.characters.Count, c.name + ": a new game");
                }
                rig.Stop();
            }
            Assert.AreEqual(cases.Length, rig.Rejected().Length);

            GameDataManager filled = Fill(rig);
            string whole = Saved(filled);
            rig.Stop();
            rig.WriteSave("4", whole + new StringBuilder().Insert(0, ",0", 200000));
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                rig.Start();
                Assert.AreEqual(1, errors.Messages.Count);
                Assert.IsTrue(errors.Messages[0].Contains("after its player record, at " + whole.Length), errors.Messages[0]);
            }
            rig.Stop();

            DateTime epoch = new DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind.Local);
            filled = Fill(rig);
            filled.createdAt = epoch.AddDays(-2);
            filled.giftLastClaim[2] = epoch.AddSeconds(-1);
            whole = Saved(filled);
            rig.Stop();
            rig.WriteSave("4", whole);
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                GameDataManager back = rig.Start();
                Assert.AreEqual(2, warnings.Messages.Count);
                Assert.AreEqual(epoch, back.createdAt);
                Assert.AreEqual(epoch, back.giftLastClaim[2]);
                Assert.AreEqual(321, back.currency1, "the rest loads");
            }
            rig.Stop();

            // Beyond the highest level and experience levelling reaches: read as those, with a warning each.
            filled = Fill(rig);
            filled.characters[1].level = 99999;
            filled.characters[1].exp = 5000000;
            whole = Saved(filled);
            rig.Stop();
            rig.WriteSave("4", whole);
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                GameDataManager back = rig.Start();
                Assert.AreEqual(2, warnings.Messages.Count);
                Assert.IsTrue(warnings.Messages[0].Contains("99999 at " + whole.IndexOf("99999")), warnings.Messages[0]);
                Assert.AreEqual(CharAttrib.levelExp.Length - 1, back.characters[1].level);
                Assert.AreEqual(CharAttrib.MaxExp, back.characters[1].exp);
                Assert.AreEqual(321, back.currency1, "the rest loads");
            }
            rig.Stop();

            // Text after the digest line: refused, the file kept aside.
            int keptAside = rig.Rejected().Length;
            filled = Fill(rig);
            whole = Saved(filled);
            rig.Stop();
            rig.WriteSave("4", whole);
            File.AppendAllText(rig.SavePath, "more\n");
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                GameDataManager fresh = rig.Start();
                Assert.AreEqual(1, errors.Messages.Count);
                Assert.IsTrue(errors.Messages[0].Contains("after its digest line, at line 5"), errors.Messages[0]);
                Assert.AreEqual(0, fresh.characters.Count, "a new game");
            }
            Assert.AreEqual(keptAside + 1, rig.Rejected().Length);
        }
    }

    [Test]
    public void AVersionOneFileLoadsWithTheLaterValuesDefaulted()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = Fill(rig);
            m.redeemedCodeUses = new List<int> { 3, 3 };
            Assert.IsTrue(m.Save());
            string data = rig.SavedLines()[2];
            string old = Regex.Replace(data, @",9,2,-?\d+,\[2,3,3\],2,\d+\}$", "}");
            Assert.AreNotEqual(data, old);
            rig.WriteSave("1", old);
            GameDataManager back = rig.Start(s => s.dailyCount2 = 6);
            Assert.AreEqual(1, back.fileVersion);
            Assert.AreEqual(321, back.currency1);
            Assert.AreEqual(rig.Now.Date.AddDays(-1), back.giftLastClaim[4]);
            Assert.AreEqual(6, back.dailyCount2, "kept as it was");
            Assert.AreEqual(0, back.giftWeeklyClaims[4]);
            Assert.AreEqual("1,1", string.Join(",", back.redeemedCodeUses.ConvertAll(v => v.ToString()).ToArray()));

            string two = Regex.Replace(data, @",\[2,3,3\],2,\d+\}$", "}");
            rig.Stop();
            rig.WriteSave("2", two);
            back = rig.Start();
            Assert.AreEqual(9, back.dailyCount2);
            Assert.AreEqual(2, back.giftWeeklyClaims[4]);
            Assert.AreEqual("1,1", string.Join(",", back.redeemedCodeUses.ConvertAll(v => v.ToString()).ToArray()));
            Assert.AreEqual(0, back.cardPicks);

            string three = Regex.Replace(data, @",2,\d+\}$", "}");
            Assert.AreNotEqual(data, three);
            rig.Stop();
            rig.WriteSave("3", three);
            back = rig.Start();
            Assert.AreEqual(3, back.fileVersion);
            Assert.AreEqual("3,3", string.Join(",", back.redeemedCodeUses.ConvertAll(v => v.ToString()).ToArray()));
            Assert.AreEqual(0, back.cardPicks, "no picks counted before the counter was saved");
            Assert.AreEqual(0, rig.Rejected().Length);
        }
    }

    [Test]
    public void AStopBetweenTheWriteAndTheReplaceKeepsTheOldSave()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = Fill(rig);
            Assert.IsTrue(m.Save());
            m.currency1 = 999;
            PlayerSaveFile.BeforeReplace = () => { throw new IOException("stopped"); };
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                Assert.IsFalse(m.Save());
                Assert.AreEqual(1, errors.Messages.Count);
            }
            PlayerSaveFile.BeforeReplace = null;
            Assert.AreEqual(321, rig.Start().currency1);
        }
    }

    [Test]
    public void GiftAnchorsOfTheCurrentCultureAreReadAndRewritten()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = Fill(rig);
            m.giftAnchorA = rig.Now.Date.ToString(System.Globalization.CultureInfo.CurrentCulture);
            Assert.IsTrue(m.Save());
            GameDataManager back = rig.Start();
            Assert.AreEqual(GiftAnchorText.Write(rig.Now.Date), back.giftAnchorA);
            Assert.AreEqual(GiftAnchorText.Write(rig.Now.Date), back.giftAnchorB);
            DateTime day;
            Assert.IsTrue(GiftAnchorText.TryRead(back.giftAnchorB, out day));
            Assert.AreEqual(rig.Now.Date, day);
        }
    }

    [Test]
    public void StartUpClearsTheDailyCountOfAPastDayAndSaves()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = Fill(rig);
            m.dailyCount = 2;
            m.dailyCountDay = rig.Now.Date;
            Assert.IsTrue(m.Save());
            Assert.AreEqual(2, rig.Start().dailyCount);
            rig.Stop();
            rig.Now = rig.Now.AddDays(1);
            GameDataManager later = rig.Start();
            Assert.AreEqual(0, later.dailyCount);
            Assert.AreEqual(0, later.dailyCount2);
            rig.Stop();
            Assert.AreEqual(0, rig.Start().dailyCount, "the reset was saved");
        }
    }

    [Test]
    public void InOnlineModeNothingIsReadAndTheTeamPowerIsLeftAlone()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = Fill(rig);
            Assert.IsTrue(m.Save());
            GameAssets.OnlineMode = true;
            try
            {
                rig.Hero.statTemplate.MaxHp = 100;
                GameDataManager online = rig.Start(s => s.teamPower = 77);
                Assert.AreEqual(0, online.playerId, "the settings stay");
                Assert.AreEqual(0, online.characters.Count);
                online.teamMembers.Add(online.CreateCharacter(rig.Hero, 0, 1, false).uid);
                int power;
                online.BuildTeam(out power);
                Assert.IsTrue(power > 0);
                Assert.AreEqual(77, online.teamPower);
            }
            finally
            {
                GameAssets.OnlineMode = false;
            }
            Assert.AreEqual(m.playerId, rig.Start().playerId, "the file was left as it was");
        }
    }

    [Test]
    public void TheStartUpRootSavesThroughTheManager()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            Assert.IsFalse(GUIStartupRootStateHandler.GameDataExists());
            GameDataManager m = rig.Start();
            Assert.IsTrue(GUIStartupRootStateHandler.GameDataExists());
            Assert.IsTrue(GUIStartupRootStateHandler.HasAllDataTables());
            GUIStartupRootStateHandler.SaveData();
            Assert.IsTrue(File.Exists(rig.SavePath));
            m.stageTables = null;
            Assert.IsFalse(GUIStartupRootStateHandler.HasAllDataTables());
        }
    }
}
