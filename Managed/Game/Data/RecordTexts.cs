// Fixed texts of the data records, the character record and the resource loaders.
public static class RecordTexts
{
    public const string DuplicateId = "DataTableSet: duplicate id {0}";
    public const string BadItemUid = "InvItemData: item {0} has the uid \"{1}\", not a 64-bit number; saved with the new uid {2}";
    public const string BadSupporterUid = "SupporterAttrib: supporter {0} has the uid \"{1}\", not a 64-bit number; saved with the new uid {2}";
    public const string BadInputMap = "InputMap: the stored map \"{0}\" cannot be read ({1}); it is ignored";
    public const string GradeHeld = "definition {0}: grade {1} is past the grade table; {2} is given";
    public const string BadGrade = "definition {0}: the saved grade {1} lies outside the grade table";
    public const string BadDefinitionField = "definition {0}: {1} {2} lies outside its table";
    public const string UnknownItem = "unknown item definition {0}";
    public const string UnknownItemSlot = "unknown item definition {0} in a slot";
    public const string UnknownSupporter = "unknown supporter definition {0}";
    public const string BadBonusIndex = "bonus index {0} outside 0..43 in {1}; the pair is ignored";
    public const string UnknownCharacter = "CharAttrib: no character record with id {0}";
    public const string BadUid = "CharAttrib: character {0} has the uid \"{1}\", not a 64-bit number; saved with the new uid {2}";
    public const string BundlePathFolder = "Bundles/";
    public const string BundlePathSeparator = "/";
    public const string ProjectAssetPrefix = "Assets/";
    public const string UrlFormat = "{0}{1}/{2}/{3}";
    public const string UrlHost = "http://127.0.0.1/";
    public const string UrlFolder = "bundles";
    public const string DependencyFailed = "ResourceLoader: dependency failed to load: ";
    public const string DependencyCycle = "ResourceLoader: dependency needs the loader it is loaded for: ";
    public const string ResourceMissing = "ResourceLoader: no resource at \"{0}\"";
    public const string BundleNotCreated = "ResourceLoader: the bundle at \"{0}\" could not be opened";
    public const string BundleNoMainAsset = "ResourceLoader: the bundle at \"{0}\" has no main asset";
    public const string ObjectRegistryName = "ObjectRegistry";
}
