// The battle units' game texts: animation, bone, layer and tag names and log lines.
public static class UnitTexts
{
    public const string IdleAnimation = "Idle";
    public const string DeadAnimation = "Dead";
    public const string HitAnimation = "Hit";
    public const string MoveAnimation = "Walk";
    public const string AttackAnimation = "Attack";
    public const string SkillAAnimation = "SkillA";
    public const string SkillBAnimation = "SkillB";
    public const string SkillCAnimation = "SkillC";
    public const string StanceAnimation = "Stance";
    public const string CriticalClip = "Critical";
    public const string PlayerTag = "Player";
    public const string PlayerProjectileLayer = "PlayerProjectile";
    public const string EnemyProjectileLayer = "EnemyProjectile";
    public const string MissingMonsterName = "MonsterCharacter: no monster name ";
    public const string WeaponBone = "Bip01 R Hand";
    public const string AttachPoint = "Bip01";
    public const string EffectEndClip = "End";
    public const string PathwayTrace = "Pathway search: ";
    public const string PathwayEmptyLink = "Pathway point has an empty link: ";
    public const string PathwaySelfLink = "Pathway point links to itself: ";
    public const string PathwayOneWayLink = "Pathway link is not linked back: ";
    public const string CameraRig = "CameraRig";
    public const string SetTargetNote = "UnitAI: target set by order";
    public const string UnhandledAction = "Unit: the request does not handle action ";

    // Entry 0 stands for the unit itself.
    public static readonly string[] BoneNames = { "", "Bip01 R Hand", "Bip01 L Hand", "Bip01 Head", "Bip01 Spine" };
}
