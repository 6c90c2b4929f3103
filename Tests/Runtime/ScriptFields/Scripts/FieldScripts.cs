using System;
using VornaEngine;

namespace FieldScripts
{
    public enum SmallEnum : short { A, B }
    public enum ByteEnum : byte { A, B = 7 }
    public enum IntEnum { A, B = 300 }

    public struct Plain { public int x; }

    public class BoolThenInt : MonoBehaviour
    {
        public bool flag = true;
        public int number = 0x01020304;
    }

    public class OnlyDouble : MonoBehaviour
    {
        public double value = 1.5;
    }

    public class OnlyColor32 : MonoBehaviour
    {
        public Color32 color = new Color32(1, 2, 3, 4);
    }

    public class ShortEnumField : MonoBehaviour
    {
        public SmallEnum small = SmallEnum.B;
    }

    public class Selection : MonoBehaviour
    {
        public int visible = 1;
        [SerializeField] private int marked = 2;
        private int hidden = 3;
        protected int family = 4;
        internal int assembly = 5;
        protected internal int famOrAssem = 6;
        public static int shared = 7;
        public readonly int fixedValue = 8;
        [NonSerialized] public int transientValue = 9;
        public const int Constant = 10;
        public long wide = 11;
        public Plain plain;
        public int Hidden { get { return hidden + marked; } }
    }

    [SerializePrivateVariables]
    public class PrivateBase : MonoBehaviour
    {
        private int basePrivate = 21;
    }

    public class PrivateDerived : PrivateBase
    {
        private int derivedPrivate = 22;
        public int derivedPublic = 23;
    }

    public class WithReference : MonoBehaviour
    {
        public Camera view;
        public GameObject target;
    }

    public class Everything : MonoBehaviour
    {
        public bool flag = true;
        public byte small = 200;
        public int number = -5;
        public float single = 2.25f;
        public double wide = -7.125;
        public string text = "hello";
        public string missing;
        public Vector2 v2 = new Vector2(1, 2);
        public Vector3 v3 = new Vector3(3, 4, 5);
        public Vector4 v4 = new Vector4(6, 7, 8, 9);
        public Rect rect = new Rect(1, 2, 3, 4);
        public Quaternion rotation = new Quaternion(0, 0, 0, 1);
        public Matrix4x4 matrix;
        public Bounds bounds;
        public Color color = new Color(0.25f, 0.5f, 0.75f, 1f);
        public Color32 color32 = new Color32(9, 8, 7, 6);
        public LayerMask mask;
        public ByteEnum byteEnum = ByteEnum.B;
        public IntEnum intEnum = IntEnum.B;
        public bool last = true;
    }
}

namespace FieldScripts
{
    [Serializable]
    public class Inner
    {
        public int a = 31;
        public Inner self;
        public string label = "in";
    }

    public class WithNested : MonoBehaviour
    {
        public Inner inner;
        public int after = 32;
    }

    [Serializable]
    public class Chain
    {
        public int level;
        public Chain2 next;
        public int tail = 40;
    }

    [Serializable]
    public class Chain2
    {
        public int level;
        public Chain next;
        public int tail = 41;
    }

    public class DeepChain : MonoBehaviour
    {
        public Chain root;
    }

    public class BoolArray : MonoBehaviour
    {
        public bool[] flags = new bool[] { true, false, true };
    }

    public class NullIntArray : MonoBehaviour
    {
        public int[] numbers;
    }

    public class IntList : MonoBehaviour
    {
        public System.Collections.Generic.List<int> items;
        public System.Collections.Generic.List<int> missing;
        public void Fill()
        {
            items = new System.Collections.Generic.List<int>(8);
            items.Add(5); items.Add(6); items.Add(7);
        }
        public int Count { get { return items.Count; } }
    }

    public class Unsupported : MonoBehaviour
    {
        public double[] doubles = new double[] { 1 };
        public Bounds[] boxes = new Bounds[1];
        public SmallEnum[] smalls = new SmallEnum[1];
        public System.Collections.Generic.Dictionary<int, int> map;
        public int? maybe;
    }

    public class AllArrays : MonoBehaviour
    {
        public int[] ints = new int[] { 1, -2, 3 };
        public float[] floats = new float[] { 0.5f };
        public byte[] bytes = new byte[] { 1, 2, 3, 4, 5 };
        public bool[] bools = new bool[] { true };
        public string[] texts = new string[] { "a", null, "ccc" };
        public Vector2[] v2 = new Vector2[] { new Vector2(1, 2) };
        public Vector3[] v3 = new Vector3[] { new Vector3(1, 2, 3) };
        public Vector4[] v4 = new Vector4[2];
        public Quaternion[] rotations = new Quaternion[] { new Quaternion(0, 0, 0, 1) };
        public Matrix4x4[] matrices = new Matrix4x4[2];
        public Color[] colors = new Color[] { new Color(1, 0, 0, 1) };
        public Color32[] colors32 = new Color32[] { new Color32(1, 2, 3, 4) };
        public Rect[] rects = new Rect[] { new Rect(1, 2, 3, 4) };
        public LayerMask[] masks = new LayerMask[1];
        public ByteEnum[] byteEnums = new ByteEnum[] { ByteEnum.B };
        public IntEnum[] intEnums = new IntEnum[] { IntEnum.B };
        public Camera[] cameras = new Camera[2];
        public Inner[] inners = new Inner[] { null, new Inner() };
        public System.Collections.Generic.List<string> names = new System.Collections.Generic.List<string> { "x", "yy" };
        public System.Collections.Generic.List<Inner> innerList = new System.Collections.Generic.List<Inner> { new Inner() };
        public int last = 99;
    }
}

namespace FieldScripts
{
    public class CountedArrays : MonoBehaviour
    {
        public int[] numbers;
        public Camera[] cameras;
        public Inner[] inners;
        public string[] texts;
    }
}

namespace FieldScripts
{
    [Serializable]
    public class Holder
    {
        public GameObject inside;
    }

    public class References : MonoBehaviour
    {
        public GameObject single;
        public GameObject[] many;
        public Holder[] holders;
        public System.Collections.Generic.List<GameObject> listed;
    }

    public class WithCurve : MonoBehaviour
    {
        public bool before = true;
        public AnimationCurve curve;
        public int after = 0x0A0B0C0D;
    }

    // A curve field is transferred at any depth; only a nested class stops the eighth level.
    [Serializable]
    public class CurveLink
    {
        public AnimationCurve curve;
        public int tail = 50;
        public CurveLink2 next;
    }

    [Serializable]
    public class CurveLink2
    {
        public AnimationCurve curve;
        public int tail = 51;
        public CurveLink next;
    }

    public class DeepCurves : MonoBehaviour
    {
        public CurveLink root;
    }
}
