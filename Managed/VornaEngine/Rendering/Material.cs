using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // A shader with the values of its properties.
    public partial class Material : Object
    {
        // For the derived material classes, which the engine makes.
        internal Material()
        {
        }

        public Material(string contents)
        {
            Internal_CreateWithString(this, contents);
        }

        public Material(Shader shader)
        {
            Internal_CreateWithShader(this, shader);
        }

        public Material(Material source)
        {
            Internal_CreateWithMaterial(this, source);
        }

        public Color GetColor(string propertyName)
        {
            Color result;
            GetColor(propertyName, out result);
            return result;
        }

        public void SetColor(string propertyName, Color color)
        {
            INTERNAL_CALL_SetColor(this, propertyName, ref color);
        }

        public Matrix4x4 GetMatrix(string propertyName)
        {
            Matrix4x4 result;
            GetMatrix(propertyName, out result);
            return result;
        }

        public void SetMatrix(string propertyName, Matrix4x4 matrix)
        {
            INTERNAL_CALL_SetMatrix(this, propertyName, ref matrix);
        }

        public Vector2 GetTextureScale(string propertyName)
        {
            Vector2 value;
            Internal_GetTextureScale(this, propertyName, out value);
            return value;
        }

        public Vector2 GetTextureOffset(string propertyName)
        {
            Vector2 value;
            Internal_GetTextureOffset(this, propertyName, out value);
            return value;
        }

        public void SetTextureScale(string propertyName, Vector2 scale)
        {
            INTERNAL_CALL_SetTextureScale(this, propertyName, ref scale);
        }

        public void SetTextureOffset(string propertyName, Vector2 offset)
        {
            INTERNAL_CALL_SetTextureOffset(this, propertyName, ref offset);
        }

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
}
