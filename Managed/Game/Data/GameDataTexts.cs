// Fixed texts of the player state: the save file's name and first line, its log lines, the
// report kind words and the digest settings keys.
public static class GameDataTexts
{
    public const string SaveFileName = "/PlayerData.sav";
    public const string SaveIdentification = "VornaPlayerData";
    public const string SaveTempSuffix = ".tmp";
    public const string SaveRejectedSuffix = ".rejected-";
    public const string SaveRejectedStamp = "yyyyMMdd'T'HHmmss'Z'";

    public const string LoadStart = "GameDataManager: loading {0}";
    public const string LoadBadIdentification = "GameDataManager: the save file does not start with its identification line";
    public const string LoadBadVersion = "GameDataManager: the save file has no usable version line";
    public const string LoadNewerVersion = "GameDataManager: the save file's version {0} is newer than this game reads";
    public const string LoadNoData = "GameDataManager: the save file has no data line";
    public const string LoadNoDigest = "GameDataManager: the save file has no digest line";
    public const string LoadBadDigest = "GameDataManager: the save file's digest does not match its data";
    public const string LoadAfterDigest = "GameDataManager: the save file goes on after its digest line, at line {0}";
    public const string LoadDone = "GameDataManager: loaded the save file (version {0})";
    public const string LoadFailed = "GameDataManager: the save file could not be read: {0}";
    public const string LoadNotAFile = "GameDataManager: the save file is not a regular file";
    public const string LoadTooLarge = "GameDataManager: the save file has {0} bytes, more than the {1} a save can have";
    public const string LoadIsFolder = "a folder is in its place";
    public const string LoadLinkLoop = "it is a link in a loop of links";
    public const string LoadTrailing = "The save file's data goes on after its player record, at {0}";
    public const string LoadOutOfRange = "The save file's value {1} at {0} is out of range";
    public const string LoadBadAnchor = "The save file's gift date \"{1}\" at {0} is no date";
    public const string LoadValueClamped = "GameDataManager: the save file's value {1} at {0} is above the highest, {2}; read as {2}";
    public const string LoadTimeClamped = "GameDataManager: the save file's time {1} at {0} is before 2000; read as 2000-01-01";
    public const string NoDataFolder = "GameDataManager: there is no data folder; nothing is read or saved";
    public const string LoadNullRoot = "The save file's data holds no player record";
    public const string LoadRejected = "kept as {0}";
    public const string LoadRejectFailed = "could not be kept aside: {0}";
    public const string SaveSkipped = "GameDataManager: no player yet, nothing saved";
    public const string SaveFailed = "GameDataManager: the save file could not be written: {0}";
    public const string PayCostShort = "GameDataManager: stage {0} cost more than the balance of currency kind {1}; it is now 0";
    public const string StartTeamUnknown = "GameDataManager: the start team names character {0}, which has no definition; left out";
    public const string StatisticIgnored = "GameDataManager: statistic {0} is not counted here";
    public const string PlayerIdPrefix = "player-";
    public const string PlayerIdFormat = "D";

    // The quest kind words and the two ownership kind words of the game service.
    public const string CharacterGradeWord = "CharGrade";
    public const string CharacterLevelWord = "CharLevel";
    public const string EquipmentWord = "Equipment";
    public const string PlayerLevelWord = "PlayerLevel";
    public const string StoreLevelWord = "StoreLevel";
    public const string StageWord = "StageClear";
    public const string CharacterOwnershipWord = "OwnChar";
    public const string SupporterOwnershipWord = "OwnSupporter";

    public const string DigestSeedKey = "GameDataManager.DigestSeed";
    public const string DigestFirstMaskKey = "GameDataManager.DigestFirstMask";
    public const string DigestSecondMaskKey = "GameDataManager.DigestSecondMask";
    public const string DigestAddendKey = "GameDataManager.DigestAddend";
    public const string DigestDefaultSeed = "5a17c39e04b2d86f";
    public const int DigestDefaultFirstMask = 0x3c;
    public const int DigestDefaultSecondMask = 0xa5;
    public const int DigestDefaultAddend = 0x4d;
}
