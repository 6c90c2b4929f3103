namespace VornaEngine
{
    public partial class Material
    {
        // The names under which the built-in shaders declare their main colour and texture.
        const string MainColorName = "_Color";
        const string MainTextureName = "_MainTex";

        public static Material Create(string contents)
        {
            return new Material(contents);
        }

        public Color color
        {
            get { return GetColor(MainColorName); }
            set { SetColor(MainColorName, value); }
        }

        public Texture mainTexture
        {
            get { return GetTexture(MainTextureName); }
            set { SetTexture(MainTextureName, value); }
        }

        public Vector2 mainTextureOffset
        {
            get { return GetTextureOffset(MainTextureName); }
            set { SetTextureOffset(MainTextureName, value); }
        }

        public Vector2 mainTextureScale
        {
            get { return GetTextureScale(MainTextureName); }
            set { SetTextureScale(MainTextureName, value); }
        }

        // Vectors are kept as colours.
        public void SetVector(string propertyName, Vector4 vector)
        {
            SetColor(propertyName, new Color(vector.x, vector.y, vector.z, vector.w));
        }

        public Vector4 GetVector(string propertyName)
        {
            Color c = GetColor(propertyName);
            return new Vector4(c.r, c.g, c.b, c.a);
        }

        public string GetTag(string tag, bool searchFallbacks)
        {
            return GetTag(tag, searchFallbacks, "");
        }
    }

    public partial class ProceduralMaterial
    {
        public ProceduralMaterial() : base("")
        {
        }
    }

    public sealed partial class MaterialPropertyBlock
    {
        public void AddFloat(string name, float value)
        {
            AddFloat(Shader.PropertyToID(name), value);
        }

        public void AddVector(string name, Vector4 value)
        {
            AddVector(Shader.PropertyToID(name), value);
        }

        public void AddColor(string name, Color value)
        {
            AddColor(Shader.PropertyToID(name), value);
        }

        public void AddMatrix(string name, Matrix4x4 value)
        {
            AddMatrix(Shader.PropertyToID(name), value);
        }
    }

    public sealed partial class Shader
    {
        public static void SetGlobalVector(string propertyName, Vector4 vec)
        {
            SetGlobalColor(propertyName, new Color(vec.x, vec.y, vec.z, vec.w));
        }
    }
}
