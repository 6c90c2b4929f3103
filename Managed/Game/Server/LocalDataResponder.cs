using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// Answers eleven requests from signed text assets that ship with the game, with the reply records
// the server connection fills. Every callback runs one frame after its request at the earliest;
// a missing asset, a bad signature or a body that does not parse reports (false, null).
public class LocalDataResponder : MonoBehaviour
{
    // The text of a text asset by resource name, null when there is none; tests count the reads.
    internal static Func<string, string> ReadAsset = name =>
    {
        TextAsset asset = Resources.Load(name, typeof(TextAsset)) as TextAsset;
        return asset != null ? asset.text : null;
    };

    // Whether a pack identifier was credited already, by the game data's list; tests replace it.
    public static Func<int, bool> IsPackCredited = id => GameDataManager.Instance != null && GameDataManager.Instance.creditedPacks.Contains(id);

    GameItemmallData mallCache;
    Dictionary<string, GameConnectionData> questCache;

    public void StartRequest(Action<bool, GameItemmallData> callback) { StartCoroutine(StartRequestRoutine(callback)); }
    public void LoadEggPools(Action<bool, GameItemmallEggPoolData> callback) { StartCoroutine(LoadEggPoolsRoutine(callback)); }
    public void LoadBoxGroups(Action<bool, GameItemmallBoxGroupData> callback) { StartCoroutine(LoadBoxGroupsRoutine(callback)); }
    public void LoadQuestTables(Action<bool, Dictionary<string, GameConnectionData>> callback) { StartCoroutine(LoadQuestTablesRoutine(callback)); }
    public void LoadGiftList1(Action<bool, GameDayLoginGiftListData> callback) { StartCoroutine(LoadGiftList1Routine(callback)); }
    public void LoadGiftList2(Action<bool, GameDayLoginGiftListData> callback) { StartCoroutine(LoadGiftList2Routine(callback)); }
    public void LoadGiftList3(Action<bool, GameDayLoginGiftListData> callback) { StartCoroutine(LoadGiftList3Routine(callback)); }
    public void LoadGiftList4(Action<bool, GameDayLoginGiftListData> callback) { StartCoroutine(LoadGiftList4Routine(callback)); }
    public void LoadGiftList5(Action<bool, GameDayLoginGiftListData> callback) { StartCoroutine(LoadGiftList5Routine(callback)); }

    public IEnumerator StartRequestRoutine(Action<bool, GameItemmallData> callback)
    {
        yield return null;
        if (mallCache == null)
        {
            GameItemmallData reply = Load<GameItemmallData>(LocalServiceTexts.MallAsset, LocalServiceTexts.MallKey);
            if (reply == null)
            {
                Report(callback, null);
                yield break;
            }
            ClearCreditedMarkers(reply);
            mallCache = reply;
        }
        Report(callback, mallCache);
    }

    public IEnumerator LoadEggPoolsRoutine(Action<bool, GameItemmallEggPoolData> callback)
    {
        return Plain(LocalServiceTexts.EggPoolAsset, LocalServiceTexts.EggPoolKey, callback);
    }

    public IEnumerator LoadBoxGroupsRoutine(Action<bool, GameItemmallBoxGroupData> callback)
    {
        return Plain(LocalServiceTexts.BoxGroupAsset, LocalServiceTexts.BoxGroupKey, callback);
    }

    public IEnumerator LoadGiftList1Routine(Action<bool, GameDayLoginGiftListData> callback) { return GiftList(0, callback); }
    public IEnumerator LoadGiftList2Routine(Action<bool, GameDayLoginGiftListData> callback) { return GiftList(1, callback); }
    public IEnumerator LoadGiftList3Routine(Action<bool, GameDayLoginGiftListData> callback) { return GiftList(2, callback); }
    public IEnumerator LoadGiftList4Routine(Action<bool, GameDayLoginGiftListData> callback) { return GiftList(3, callback); }
    public IEnumerator LoadGiftList5Routine(Action<bool, GameDayLoginGiftListData> callback) { return GiftList(4, callback); }

    public IEnumerator LoadCodeList(Action<bool, GameGiftCodeListData> callback)
    {
        return Plain(LocalServiceTexts.CodeListAsset, LocalServiceTexts.CodeListKey, callback);
    }

    public IEnumerator LoadCodeProducts(Action<bool, GameCodeProductListData> callback)
    {
        return Plain(LocalServiceTexts.CodeProductAsset, LocalServiceTexts.CodeProductKey, callback);
    }

    // The quest progress reply under the first key and the quest definitions under the second.
    // The progress list keeps the order the asset lists it in (List.TrimExcess); the player's own
    // values live in the game data, so every definition arrives with progress and claimed at 0.
    public IEnumerator LoadQuestTablesRoutine(Action<bool, Dictionary<string, GameConnectionData>> callback)
    {
        yield return null;
        if (questCache == null)
        {
            JsonNode body = LoadBody(LocalServiceTexts.QuestAsset);
            GameQuestProgressData progress = body != null ? ParseMember<GameQuestProgressData>(LocalServiceTexts.QuestAsset, body, LocalServiceTexts.QuestProgressKey) : null;
            GameQuestDefinitionData definitions = progress != null ? ParseMember<GameQuestDefinitionData>(LocalServiceTexts.QuestAsset, body, LocalServiceTexts.QuestDefinitionKey) : null;
            if (definitions == null)
            {
                Report(callback, null);
                yield break;
            }
            progress.list.TrimExcess();
            foreach (GameQuestDefinitionData.Data d in definitions.list)
            {
                d.Progress = 0;
                d.Claimed = 0;
            }
            Dictionary<string, GameConnectionData> result = new Dictionary<string, GameConnectionData>();
            result.Add(LocalServiceTexts.QuestProgressKey, progress);
            result.Add(LocalServiceTexts.QuestDefinitionKey, definitions);
            questCache = result;
        }
        Report(callback, questCache);
    }

    IEnumerator GiftList(int index, Action<bool, GameDayLoginGiftListData> callback)
    {
        return Plain(LocalServiceTexts.GiftListAssets[index], LocalServiceTexts.GiftListKey, callback);
    }

    IEnumerator Plain<T>(string asset, string key, Action<bool, T> callback) where T : GameConnectionData, new()
    {
        yield return null;
        Report(callback, Load<T>(asset, key));
    }

    static void Report<T>(Action<bool, T> callback, T reply) where T : class
    {
        if (callback != null)
            callback(reply != null, reply);
    }

    // A pack that was credited before shows no first-time bonus.
    static void ClearCreditedMarkers(GameItemmallData reply)
    {
        foreach (GameItemmallData.Data entry in reply.list)
        {
            int id;
            if (entry.FirstTimeMarker > 0
                && int.TryParse(entry.Identifier, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out id)
                && IsPackCredited(id))
                entry.FirstTimeMarker = 0;
        }
    }

    static T Load<T>(string asset, string key) where T : GameConnectionData, new()
    {
        JsonNode body = LoadBody(asset);
        return body != null ? ParseMember<T>(asset, body, key) : null;
    }

    static JsonNode LoadBody(string asset)
    {
        string text = ReadAsset(asset);
        if (string.IsNullOrEmpty(text))
        {
            Debug.Log(string.Format(CultureInfo.InvariantCulture, LocalServiceTexts.MissingAsset, asset));
            return null;
        }
        string body = VerifySignedText(text);
        return body != null ? new JsonNode(body) : null;
    }

    static T ParseMember<T>(string asset, JsonNode body, string key) where T : GameConnectionData, new()
    {
        try
        {
            T reply = new T();
            reply.Parse(GameConnectionData.Member(body, key));
            return reply;
        }
        catch (Exception e)
        {
            // The readers refuse with a format or a range error.
            if (!(e is FormatException || e is OverflowException))
                throw;
            Debug.Log(string.Format(CultureInfo.InvariantCulture, LocalServiceTexts.BadReply, asset, e.Message));
            return null;
        }
    }

    // The body of a signed text whose form and signature (RSA with SHA-1 over the body's UTF-8
    // bytes, under the game server's public key) are valid, else null with one log line.
    public static string VerifySignedText(string text)
    {
        if (string.IsNullOrEmpty(text) || text[0] != LocalServiceTexts.SignedTextMark)
            return Refuse();
        int separator = text.IndexOf(LocalServiceTexts.SignatureSeparator, 1);
        if (separator < 0)
            return Refuse();
        string signature = text.Substring(1, separator - 1);
        string body = text.Substring(separator + 1);
        bool valid;
        try
        {
            valid = HashUtil.RsaVerify(body, signature, RequestUtil.GetServerKey());
        }
        catch (Exception)
        {
            // An unreadable signature or key is a signature that does not match.
            valid = false;
        }
        return valid ? body : Refuse();
    }

    static string Refuse()
    {
        Debug.Log(LocalServiceTexts.BadSignedText);
        return null;
    }
}
