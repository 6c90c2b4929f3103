using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A shader with the values of its properties.</summary>
    public partial class Material : Object
    {
        // For the derived material classes, which the engine makes.
        internal Material()
        {
        }

        /// <summary>A material of the shader source given.</summary>
        /// <param name="contents">the shader's source</param>
        public Material(string contents)
        {
            Internal_CreateWithString(this, contents);
        }

        /// <summary>A material of a shader.</summary>
        /// <param name="shader">the shader</param>
        public Material(Shader shader)
        {
            Internal_CreateWithShader(this, shader);
        }

        /// <summary>A copy of a material.</summary>
        /// <param name="source">the material copied</param>
        public Material(Material source)
        {
            Internal_CreateWithMaterial(this, source);
        }

        /// <summary>A colour property's value.</summary>
        /// <param name="propertyName">the property</param>
        public Color GetColor(string propertyName)
        {
            Color result;
            GetColor(propertyName, out result);
            return result;
        }

        /// <summary>Sets a colour property.</summary>
        /// <param name="propertyName">the property</param>
        /// <param name="color">the value</param>
        public void SetColor(string propertyName, Color color)
        {
            INTERNAL_CALL_SetColor(this, propertyName, ref color);
        }

        /// <summary>A matrix property's value.</summary>
        /// <param name="propertyName">the property</param>
        public Matrix4x4 GetMatrix(string propertyName)
        {
            Matrix4x4 result;
            GetMatrix(propertyName, out result);
            return result;
        }

        /// <summary>Sets a matrix property.</summary>
        /// <param name="propertyName">the property</param>
        /// <param name="matrix">the value</param>
        public void SetMatrix(string propertyName, Matrix4x4 matrix)
        {
            INTERNAL_CALL_SetMatrix(this, propertyName, ref matrix);
        }

        /// <summary>The tiling of a texture property.</summary>
        /// <param name="propertyName">the property</param>
        public Vector2 GetTextureScale(string propertyName)
        {
            Vector2 value;
            Internal_GetTextureScale(this, propertyName, out value);
            return value;
        }

        /// <summary>The offset of a texture property.</summary>
        /// <param name="propertyName">the property</param>
        public Vector2 GetTextureOffset(string propertyName)
        {
            Vector2 value;
            Internal_GetTextureOffset(this, propertyName, out value);
            return value;
        }

        /// <summary>Sets the tiling of a texture property.</summary>
        /// <param name="propertyName">the property</param>
        /// <param name="scale">the tiling</param>
        public void SetTextureScale(string propertyName, Vector2 scale)
        {
            INTERNAL_CALL_SetTextureScale(this, propertyName, ref scale);
        }

        /// <summary>Sets the offset of a texture property.</summary>
        /// <param name="propertyName">the property</param>
        /// <param name="offset">the offset</param>
        public void SetTextureOffset(string propertyName, Vector2 offset)
        {
            INTERNAL_CALL_SetTextureOffset(this, propertyName, ref offset);
        }

        // The names under which the built-in shaders declare their main colour and texture.
        const string MainColorName = "_Color";
        const string MainTextureName = "_MainTex";

        /// <summary>A material of the shader source given.</summary>
        /// <param name="contents">the shader's source</param>
        public static Material Create(string contents)
        {
            return new Material(contents);
        }

        /// <summary>The _Color property.</summary>
        public Color color
        {
            get { return GetColor(MainColorName); }
            set { SetColor(MainColorName, value); }
        }

        /// <summary>The _MainTex property.</summary>
        public Texture mainTexture
        {
            get { return GetTexture(MainTextureName); }
            set { SetTexture(MainTextureName, value); }
        }

        /// <summary>The offset of the _MainTex property.</summary>
        public Vector2 mainTextureOffset
        {
            get { return GetTextureOffset(MainTextureName); }
            set { SetTextureOffset(MainTextureName, value); }
        }

        /// <summary>The tiling of the _MainTex property.</summary>
        public Vector2 mainTextureScale
        {
            get { return GetTextureScale(MainTextureName); }
            set { SetTextureScale(MainTextureName, value); }
        }

        // Vectors are kept as colours.
        /// <summary>Sets a vector property, kept as a colour.</summary>
        /// <param name="propertyName">the property</param>
        /// <param name="vector">the value</param>
        public void SetVector(string propertyName, Vector4 vector)
        {
            SetColor(propertyName, new Color(vector.x, vector.y, vector.z, vector.w));
        }

        /// <summary>A vector property's value.</summary>
        /// <param name="propertyName">the property</param>
        public Vector4 GetVector(string propertyName)
        {
            Color c = GetColor(propertyName);
            return new Vector4(c.r, c.g, c.b, c.a);
        }

        /// <summary>A tag of the shader's first subshader, or "".</summary>
        /// <param name="tag">the tag's name</param>
        /// <param name="searchFallbacks">whether the fallback shaders are searched</param>
        public string GetTag(string tag, bool searchFallbacks)
        {
            return GetTag(tag, searchFallbacks, "");
        }
    }
}
