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

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_CreateWithString(Material self, string contents);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_CreateWithShader(Material self, Shader shader);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_CreateWithMaterial(Material self, Material source);

        public extern Shader shader
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern int renderQueue
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern int passCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool SetPass(int pass);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool HasProperty(string propertyName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern float GetFloat(string propertyName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetFloat(string propertyName, float value);

        public Color GetColor(string propertyName)
        {
            Color result;
            GetColor(propertyName, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void GetColor(string propertyName, out Color result);

        public void SetColor(string propertyName, Color color)
        {
            INTERNAL_CALL_SetColor(this, propertyName, ref color);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_SetColor(Material self, string propertyName, ref Color color);

        public Matrix4x4 GetMatrix(string propertyName)
        {
            Matrix4x4 result;
            GetMatrix(propertyName, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void GetMatrix(string propertyName, out Matrix4x4 result);

        public void SetMatrix(string propertyName, Matrix4x4 matrix)
        {
            INTERNAL_CALL_SetMatrix(this, propertyName, ref matrix);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_SetMatrix(Material self, string propertyName, ref Matrix4x4 matrix);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Texture GetTexture(string propertyName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetTexture(string propertyName, Texture texture);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_GetTextureScale(Material self, string propertyName, out Vector2 value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_GetTextureOffset(Material self, string propertyName, out Vector2 value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_GetTexturePivot(Material self, string propertyName, out Vector2 value);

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

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_SetTextureScale(Material self, string propertyName, ref Vector2 scale);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_SetTextureOffset(Material self, string propertyName, ref Vector2 offset);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern string GetTag(string tag, bool searchFallbacks, string defaultValue);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void CopyPropertiesFromMaterial(Material material);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Lerp(Material start, Material end, float t);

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
