using VornaEngine;
using VornaTest;

// Where a hit's effect appears between units built on their real definitions: a monster's and a
// party character's record.
[TestFixture]
public class HitEffectPlacementTests
{
    static T Fighter<T>(string name, Vector3 at) where T : CharacterBase
    {
        GameObject go = new GameObject(name);
        go.transform.position = at;
        Unit unit = go.AddComponent<Unit>();
        T character = go.AddComponent<T>();
        unit.character = character;
        character.Unit = unit;
        return character;
    }

    static Unit Monster(string name, float height, float size, Vector3 at)
    {
        MonsterDefinition d = Records.Component<MonsterDefinition>(name + " Definition");
        d.baseAttributes = new UnitAttrib { MaxHp = 100 };
        d.height = height;
        d.size = size;
        MonsterCharacter m = Fighter<MonsterCharacter>(name, at);
        m.Definition = d;
        return m.Unit;
    }

    static Unit Hero(string name, float height, Vector3 at)
    {
        DataTable r = Records.Character(1001);
        r.statTemplate.MaxHp = 100;
        r.height = height;
        HeroCharacter hero = Fighter<HeroCharacter>(name, at);
        hero.character = CharAttrib.CreateSnapshot(r, 0);
        return hero.Unit;
    }

    [Test]
    public void TheSparkOfAHitIsOnTheStruckBodyAtTheStrikersMidHeight()
    {
        using (Records.Scope())
        {
            Transform spark = new GameObject("Placed Spark").transform;
            // A hit of damage kind 0 deals nothing but still places its effect.
            ActionEvent e = new ActionEvent { Type = (int)ActionEventType.HitNearest, DamageKind = 0, Effect = spark };
            Vector3 origin = new Vector3(1200, 0, 0);
            Vector3 ahead = origin + new Vector3(0, 0, 3);
            // striker, struck, the spark's height, its horizontal distance from the struck unit's centre
            object[][] cases =
            {
                new object[] { Monster("Grunt", 1.5f, 0.3f, origin), Hero("Ayla", 1.8f, ahead), 0.75f, 0.5f, "a monster strikes a character" },
                new object[] { Hero("Bren", 1.8f, origin), Monster("Scout", 1.2f, 0.25f, ahead), 0.9f, 0f, "a character strikes a shorter monster" },
                new object[] { Monster("Giant", 2.6f, 0.8f, origin), Monster("Imp", 1.2f, 0.25f, ahead), 1.2f, 0f, "the strike reaches over the struck body: its top" },
                new object[] { Hero("Cale", 1.8f, origin), Hero("Dara", 1.7f, ahead), 0.9f, 0.5f, "a character strikes a character" },
            };
            foreach (object[] c in cases)
            {
                Unit striker = (Unit)c[0], struck = (Unit)c[1];
                string what = (string)c[4];
                striker.Start();
                struck.Start();
                Assert.IsTrue(struck.character.HitPoints > 0, what + ": the struck unit stands");
                striker.DealHit(struck, null, null, e);
                GameObject placed = GameObject.Find("Placed Spark(Clone)");
                Assert.IsTrue(placed != null, what + ": the spark was placed");
                Vector3 p = placed.transform.position;
                Vector3 centre = struck.transform.position;
                Assert.IsTrue(Mathf.Abs(p.y - (float)c[2]) < 1e-4f, what + ": the spark stands at " + c[2] + " on the body, not at " + p.y);
                float aside = MathUtil.HorizontalDistance(p, centre);
                Assert.IsTrue(Mathf.Abs(aside - (float)c[3]) < 1e-4f, what + ": " + c[3] + " from the struck unit's centre, not " + aside);
                Assert.IsTrue(p.z <= centre.z, what + ": on the striker's side of the body");
                VornaEngine.Object.DestroyImmediate(placed);
                VornaEngine.Object.DestroyImmediate(striker.gameObject);
                VornaEngine.Object.DestroyImmediate(struck.gameObject);
            }
            VornaEngine.Object.DestroyImmediate(spark.gameObject);
        }
    }
}
