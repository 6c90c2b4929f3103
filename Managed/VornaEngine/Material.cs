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
    }

    // Property values a renderer or a draw applies over its material.
    public sealed partial class MaterialPropertyBlock
    {
        // The native block; cleared when it is destroyed.
        internal System.IntPtr m_Ptr;

        public MaterialPropertyBlock()
        {
            InitBlock();
        }

        ~MaterialPropertyBlock()
        {
            DestroyBlock();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void InitBlock();

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void DestroyBlock();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Clear();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void AddFloat(int nameID, float value);

        public void AddVector(int nameID, Vector4 vector)
        {
            INTERNAL_CALL_AddVector(this, nameID, ref vector);
        }

        public void AddColor(int nameID, Color color)
        {
            INTERNAL_CALL_AddColor(this, nameID, ref color);
        }

        public void AddMatrix(int nameID, Matrix4x4 matrix)
        {
            INTERNAL_CALL_AddMatrix(this, nameID, ref matrix);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_AddVector(MaterialPropertyBlock self, int nameID, ref Vector4 vector);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_AddColor(MaterialPropertyBlock self, int nameID, ref Color color);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_AddMatrix(MaterialPropertyBlock self, int nameID, ref Matrix4x4 matrix);
    }

    // A shader asset, and the global shader state.
    public sealed partial class Shader : Object
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Shader Find(string name);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern Shader FindBuiltin(string name);

        public extern bool isSupported
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public extern int renderQueue
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public extern int maximumLOD
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern int globalMaximumLOD
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void EnableKeyword(string keyword);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DisableKeyword(string keyword);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int PropertyToID(string name);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetGlobalFloat(string propertyName, float value);

        public static void SetGlobalColor(string propertyName, Color color)
        {
            INTERNAL_CALL_SetGlobalColor(propertyName, ref color);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_SetGlobalColor(string propertyName, ref Color color);

        public static void SetGlobalMatrix(string propertyName, Matrix4x4 matrix)
        {
            INTERNAL_CALL_SetGlobalMatrix(propertyName, ref matrix);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_SetGlobalMatrix(string propertyName, ref Matrix4x4 matrix);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetGlobalTexture(string propertyName, Texture texture);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetGlobalTextureMatrixName(string propertyName, string matrixName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetGlobalTexGenMode(string propertyName, int mode);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void WarmupAllShaders();
    }
}
