using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    // Recorders of the engine calls behind the rendering classes' overloads, defaults, aliases
    // and constants.
    static class RenderingRecorders
    {
        delegate void SelfName(IntPtr self, IntPtr name);
        delegate void GetColorCall(IntPtr self, IntPtr name, out Color result);
        delegate void SetColorCall(IntPtr self, IntPtr name, ref Color color);
        delegate IntPtr GetTextureCall(IntPtr self, IntPtr name);
        delegate void SetTextureCall(IntPtr self, IntPtr name, IntPtr texture);
        delegate void GetVector2Call(IntPtr self, IntPtr name, out Vector2 value);
        delegate void SetVector2Call(IntPtr self, IntPtr name, ref Vector2 value);
        delegate IntPtr GetTagCall(IntPtr self, IntPtr tag, [MarshalAs(UnmanagedType.U1)] bool searchFallbacks, IntPtr defaultValue);
        delegate void GlobalColorCall(IntPtr name, ref Color color);
        delegate int NameToID(IntPtr name);
        delegate void AddFloatCall(IntPtr self, int nameID, float value);
        delegate void AddColorCall(IntPtr self, int nameID, ref Color value);
        delegate void Self(IntPtr self);
        delegate void CreateTexture(IntPtr self, int width, int height, int format, [MarshalAs(UnmanagedType.U1)] bool mipmap, [MarshalAs(UnmanagedType.U1)] bool linear);
        delegate int SelfInt(IntPtr self);
        delegate void SelfSetInt(IntPtr self, int value);
        delegate void SelfSetFlag(IntPtr self, [MarshalAs(UnmanagedType.U1)] bool value);
        delegate void SetPixelsCall(IntPtr self, int x, int y, int w, int h, IntPtr colors, int level);
        delegate IntPtr GetPixelsCall(IntPtr self, int x, int y, int w, int h, int level);
        delegate IntPtr GetPixels32Call(IntPtr self, int level);
        delegate void SetPixels32Call(IntPtr self, IntPtr colors, int level);
        delegate void ApplyCall(IntPtr self, [MarshalAs(UnmanagedType.U1)] bool updateMipmaps, [MarshalAs(UnmanagedType.U1)] bool makeNoLongerReadable);
        delegate IntPtr PackCall(IntPtr self, IntPtr textures, int padding, int maximumAtlasSize, [MarshalAs(UnmanagedType.U1)] bool makeNoLongerReadable);
        delegate void ReadPixelsCall(IntPtr self, ref Rect source, int x, int y, [MarshalAs(UnmanagedType.U1)] bool recalculateMipMaps);
        delegate IntPtr CubeGetPixels(IntPtr self, int face, int level);
        delegate void CubeSetPixels(IntPtr self, IntPtr colors, int face, int level);
        delegate void CubeApply(IntPtr self, [MarshalAs(UnmanagedType.U1)] bool updateMipmaps);
        delegate int StaticInt();
        delegate IntPtr TemporaryCall(int width, int height, int depth, int format, int readWrite);
        delegate void CreateWebCam(IntPtr self, IntPtr device, int width, int height, int fps);
        delegate IntPtr WebCamPixels(IntPtr self, int x, int y, int w, int h);
        delegate IntPtr WebCamPixels32(IntPtr self, IntPtr colors);
        delegate void DrawTextureCall(IntPtr arguments);
        delegate void DrawMeshCall(IntPtr arguments, [MarshalAs(UnmanagedType.U1)] bool castShadows, [MarshalAs(UnmanagedType.U1)] bool receiveShadows);
        delegate void DrawNow1(IntPtr mesh, ref Vector3 position, ref Quaternion rotation);
        delegate void DrawNow2(IntPtr mesh, ref Matrix4x4 matrix, int materialIndex);
        delegate void BlitMaterial(IntPtr source, IntPtr dest, IntPtr mat, int pass, [MarshalAs(UnmanagedType.U1)] bool setRT);
        delegate void QualityCall(int index, [MarshalAs(UnmanagedType.U1)] bool applyExpensiveChanges);
        delegate void LevelCall([MarshalAs(UnmanagedType.U1)] bool applyExpensiveChanges);
        delegate void ResolutionCall(int width, int height, [MarshalAs(UnmanagedType.U1)] bool fullscreen, int refreshRate);
        delegate IntPtr StaticObject();
        delegate float SelfFloat(IntPtr self);
        delegate void SelfSetFloat(IntPtr self, float value);
        delegate void SelfMatrix(IntPtr self, out Matrix4x4 value);
        [return: MarshalAs(UnmanagedType.U1)]
        delegate bool CubemapRender(IntPtr self, IntPtr cubemap, int faceMask);
        delegate void ExtractPlanes(IntPtr planes, ref Matrix4x4 matrix);
        delegate IntPtr SelfArray(IntPtr self);
        delegate void SelfSetArray(IntPtr self, IntPtr value);
        delegate void ClearCall(IntPtr self, [MarshalAs(UnmanagedType.U1)] bool keepVertexLayout);
        delegate void CombineCall(IntPtr self, IntPtr combine, [MarshalAs(UnmanagedType.U1)] bool mergeSubMeshes, [MarshalAs(UnmanagedType.U1)] bool useMatrices);

        public static readonly Dictionary<string, Color> colours = new Dictionary<string, Color>();
        public static int textureWidth, textureHeight, activeColorSpace;

        static string S(IntPtr p)
        {
            return p == IntPtr.Zero ? "null" : RecordedCalls.StringAt(p);
        }

        static string O(IntPtr p)
        {
            return World.Name(RecordedCalls.ObjectAt(p));
        }

        static string C(Color c)
        {
            return "(" + c.r + ", " + c.g + ", " + c.b + ", " + c.a + ")";
        }

        [RecordedCall("VornaEngine.Material::Internal_CreateWithString")]
        static readonly SelfName CreateWithString = (self, contents) => World.Record("Internal_CreateWithString \"" + S(contents) + "\"");

        [RecordedCall("VornaEngine.Material::GetColor")]
        static readonly GetColorCall GetColor = (IntPtr self, IntPtr name, out Color result) =>
        {
            World.Record("GetColor " + S(name));
            if (!colours.TryGetValue(S(name), out result))
                result = new Color(0, 0, 0, 0);
        };

        [RecordedCall("VornaEngine.Material::INTERNAL_CALL_SetColor")]
        static readonly SetColorCall SetColor = (IntPtr self, IntPtr name, ref Color color) =>
        {
            World.Record("SetColor " + S(name) + " " + C(color));
            colours[S(name)] = color;
        };

        [RecordedCall("VornaEngine.Material::GetTexture")]
        static readonly GetTextureCall GetTexture = (self, name) => { World.Record("GetTexture " + S(name)); return IntPtr.Zero; };

        [RecordedCall("VornaEngine.Material::SetTexture")]
        static readonly SetTextureCall SetTexture = (self, name, texture) => World.Record("SetTexture " + S(name) + " " + O(texture));

        [RecordedCall("VornaEngine.Material::Internal_GetTextureOffset")]
        static readonly GetVector2Call GetTextureOffset = (IntPtr self, IntPtr name, out Vector2 value) => { World.Record("GetTextureOffset " + S(name)); value = new Vector2(0.5f, 0.25f); };

        [RecordedCall("VornaEngine.Material::INTERNAL_CALL_SetTextureOffset")]
        static readonly SetVector2Call SetTextureOffset = (IntPtr self, IntPtr name, ref Vector2 value) => World.Record("SetTextureOffset " + S(name) + " " + value.x + " " + value.y);

        [RecordedCall("VornaEngine.Material::Internal_GetTextureScale")]
        static readonly GetVector2Call GetTextureScale = (IntPtr self, IntPtr name, out Vector2 value) => { World.Record("GetTextureScale " + S(name)); value = new Vector2(2, 3); };

        [RecordedCall("VornaEngine.Material::INTERNAL_CALL_SetTextureScale")]
        static readonly SetVector2Call SetTextureScale = (IntPtr self, IntPtr name, ref Vector2 value) => World.Record("SetTextureScale " + S(name) + " " + value.x + " " + value.y);

        [RecordedCall("VornaEngine.Material::GetTag")]
        static readonly GetTagCall GetTag = (self, tag, fallbacks, defaultValue) =>
        {
            World.Record("GetTag " + S(tag) + " " + fallbacks + " \"" + S(defaultValue) + "\"");
            return defaultValue;
        };

        [RecordedCall("VornaEngine.Shader::INTERNAL_CALL_SetGlobalColor")]
        static readonly GlobalColorCall SetGlobalColor = (IntPtr name, ref Color color) => World.Record("SetGlobalColor " + S(name) + " " + C(color));

        [RecordedCall("VornaEngine.Shader::PropertyToID")]
        static readonly NameToID PropertyToID = name => S(name).Length * 10;

        [RecordedCall("VornaEngine.MaterialPropertyBlock::InitBlock")]
        static readonly Self InitBlock = self => { };

        [RecordedCall("VornaEngine.MaterialPropertyBlock::DestroyBlock")]
        static readonly Self DestroyBlock = self => { };

        [RecordedCall("VornaEngine.MaterialPropertyBlock::AddFloat")]
        static readonly AddFloatCall AddFloat = (self, id, value) => World.Record("AddFloat " + id + " " + value);

        [RecordedCall("VornaEngine.MaterialPropertyBlock::INTERNAL_CALL_AddColor")]
        static readonly AddColorCall AddColor = (IntPtr self, int id, ref Color value) => World.Record("AddColor " + id + " " + C(value));

        [RecordedCall("VornaEngine.Texture2D::Internal_Create")]
        static readonly CreateTexture CreateTexture2D = (self, w, h, format, mipmap, linear) =>
            World.Record("Internal_Create " + w + " " + h + " " + format + " " + mipmap + " " + linear);

        [RecordedCall("VornaEngine.Texture::Internal_GetWidth")]
        static readonly SelfInt GetWidth = self => textureWidth;

        [RecordedCall("VornaEngine.Texture::Internal_GetHeight")]
        static readonly SelfInt GetHeight = self => textureHeight;

        [RecordedCall("VornaEngine.Texture2D::SetPixels")]
        static readonly SetPixelsCall SetPixels = (self, x, y, w, h, colors, level) => World.Record("SetPixels " + x + " " + y + " " + w + " " + h + " " + level);

        [RecordedCall("VornaEngine.Texture2D::GetPixels")]
        static readonly GetPixelsCall GetPixels = (self, x, y, w, h, level) =>
        {
            World.Record("GetPixels " + x + " " + y + " " + w + " " + h + " " + level);
            return World.Return(new Color[w * h]);
        };

        [RecordedCall("VornaEngine.Texture2D::GetPixels32")]
        static readonly GetPixels32Call GetPixels32 = (self, level) => { World.Record("GetPixels32 " + level); return IntPtr.Zero; };

        [RecordedCall("VornaEngine.Texture2D::SetPixels32")]
        static readonly SetPixels32Call SetPixels32 = (self, colors, level) => World.Record("SetPixels32 " + level);

        [RecordedCall("VornaEngine.Texture2D::Apply")]
        static readonly ApplyCall Apply = (self, mipmaps, unreadable) => World.Record("Apply " + mipmaps + " " + unreadable);

        [RecordedCall("VornaEngine.Texture2D::PackTextures")]
        static readonly PackCall PackTextures = (self, textures, padding, size, unreadable) =>
        {
            World.Record("PackTextures " + padding + " " + size + " " + unreadable);
            return IntPtr.Zero;
        };

        [RecordedCall("VornaEngine.Texture2D::INTERNAL_CALL_ReadPixels")]
        static readonly ReadPixelsCall ReadPixels = (IntPtr self, ref Rect source, int x, int y, bool mipmaps) => World.Record("ReadPixels " + x + " " + y + " " + mipmaps);

        [RecordedCall("VornaEngine.Cubemap::GetPixels")]
        static readonly CubeGetPixels CubemapGetPixels = (self, face, level) => { World.Record("Cubemap.GetPixels " + face + " " + level); return IntPtr.Zero; };

        [RecordedCall("VornaEngine.Cubemap::SetPixels")]
        static readonly CubeSetPixels CubemapSetPixels = (self, colors, face, level) => World.Record("Cubemap.SetPixels " + face + " " + level);

        [RecordedCall("VornaEngine.Cubemap::Apply")]
        static readonly CubeApply CubemapApply = (self, mipmaps) => World.Record("Cubemap.Apply " + mipmaps);

        [RecordedCall("VornaEngine.RenderTexture::Internal_CreateRenderTexture")]
        static readonly Self CreateRenderTexture = self => World.Record("Internal_CreateRenderTexture");

        [RecordedCall("VornaEngine.RenderTexture::Internal_SetWidth")]
        static readonly SelfSetInt SetRTWidth = (self, v) => World.Record("width " + v);

        [RecordedCall("VornaEngine.RenderTexture::Internal_SetHeight")]
        static readonly SelfSetInt SetRTHeight = (self, v) => World.Record("height " + v);

        [RecordedCall("VornaEngine.RenderTexture::set_depth")]
        static readonly SelfSetInt SetRTDepth = (self, v) => World.Record("depth " + v);

        [RecordedCall("VornaEngine.RenderTexture::set_format")]
        static readonly SelfSetInt SetRTFormat = (self, v) => World.Record("format " + v);

        [RecordedCall("VornaEngine.RenderTexture::Internal_SetSRGBReadWrite")]
        static readonly SelfSetFlag SetSRGB = (self, v) => World.Record("sRGB " + v);

        [RecordedCall("VornaEngine.RenderTexture::set_isPowerOfTwo")]
        static readonly SelfSetFlag SetPowerOfTwo = (self, v) => World.Record("isPowerOfTwo " + v);

        [RecordedCall("VornaEngine.QualitySettings::get_activeColorSpace")]
        static readonly StaticInt ActiveColorSpace = () => activeColorSpace;

        [RecordedCall("VornaEngine.RenderTexture::GetTemporary")]
        static readonly TemporaryCall GetTemporary = (w, h, depth, format, readWrite) =>
        {
            World.Record("GetTemporary " + w + " " + h + " " + depth + " " + format + " " + readWrite);
            return IntPtr.Zero;
        };

        [RecordedCall("VornaEngine.WebCamTexture::Internal_CreateWebCamTexture")]
        static readonly CreateWebCam CreateWebCamTexture = (self, device, w, h, fps) =>
            World.Record("Internal_CreateWebCamTexture \"" + S(device) + "\" " + w + " " + h + " " + fps);

        [RecordedCall("VornaEngine.WebCamTexture::GetPixels")]
        static readonly WebCamPixels WebCamGetPixels = (self, x, y, w, h) => { World.Record("WebCam.GetPixels " + x + " " + y + " " + w + " " + h); return IntPtr.Zero; };

        [RecordedCall("VornaEngine.WebCamTexture::GetPixels32")]
        static readonly WebCamPixels32 WebCamGetPixels32 = (self, colors) => { World.Record("WebCam.GetPixels32 " + O(colors)); return colors; };

        // The records as the engine reads them: in their declared order, references 8 bytes wide,
        // so the texture record pads before its material.
        static string Ref(IntPtr p, int offset)
        {
            return World.Name(RecordedCalls.ObjectAt(Marshal.ReadIntPtr(p, offset)));
        }

        static float Float(IntPtr p, int offset)
        {
            return BitConverter.ToSingle(BitConverter.GetBytes(Marshal.ReadInt32(p, offset)), 0);
        }

        [RecordedCall("VornaEngine.Graphics::DrawTexture")]
        static readonly DrawTextureCall DrawTexture = a =>
            World.Record("DrawTexture " + Float(a, 24) + " " + Float(a, 28) + " " + Float(a, 32) + " " + Float(a, 36) + " | " +
                         Marshal.ReadInt32(a, 40) + " " + Marshal.ReadInt32(a, 44) + " " + Marshal.ReadInt32(a, 48) + " " + Marshal.ReadInt32(a, 52) + " | " +
                         Marshal.ReadByte(a, 56) + " " + Marshal.ReadByte(a, 57) + " " + Marshal.ReadByte(a, 58) + " " + Marshal.ReadByte(a, 59) + " | " +
                         Ref(a, 64) + " " + Ref(a, 16) + " " + Float(a, 8));

        static string DrawMeshHead(IntPtr a)
        {
            return Ref(a, 24) + " " + Marshal.ReadInt32(a, 32) + " " + Marshal.ReadInt32(a, 36) + " " + Ref(a, 0) + " " + Ref(a, 8) + " " + Ref(a, 16);
        }

        [RecordedCall("VornaEngine.Graphics::Internal_DrawMeshTR")]
        static readonly DrawMeshCall DrawMeshTR = (a, cast, receive) =>
            World.Record("DrawMeshTR " + DrawMeshHead(a) + " " + cast + " " + receive + " " + Float(a, 52) + " " + Float(a, 56));

        // The matrix is stored column by column: element (0, 3) is the 13th float.
        [RecordedCall("VornaEngine.Graphics::Internal_DrawMeshMatrix")]
        static readonly DrawMeshCall DrawMeshMatrixCall = (a, cast, receive) =>
            World.Record("DrawMeshMatrix " + DrawMeshHead(a) + " " + cast + " " + receive + " " + Float(a, 40 + 12 * 4));

        [RecordedCall("VornaEngine.Graphics::INTERNAL_CALL_Internal_DrawMeshNow1")]
        static readonly DrawNow1 DrawMeshNow1 = (IntPtr mesh, ref Vector3 position, ref Quaternion rotation) => World.Record("DrawMeshNow1 " + position.x);

        [RecordedCall("VornaEngine.Graphics::INTERNAL_CALL_Internal_DrawMeshNow2")]
        static readonly DrawNow2 DrawMeshNow2 = (IntPtr mesh, ref Matrix4x4 matrix, int index) => World.Record("DrawMeshNow2 " + matrix.e03 + " " + index);

        [RecordedCall("VornaEngine.Graphics::Internal_BlitMaterial")]
        static readonly BlitMaterial BlitWithMaterial = (source, dest, mat, pass, setRT) => World.Record("Internal_BlitMaterial " + O(dest) + " " + pass + " " + setRT);

        [RecordedCall("VornaEngine.QualitySettings::SetQualityLevel")]
        static readonly QualityCall SetQualityLevel = (index, expensive) => World.Record("SetQualityLevel " + index + " " + expensive);

        [RecordedCall("VornaEngine.QualitySettings::IncreaseLevel")]
        static readonly LevelCall IncreaseLevel = expensive => World.Record("IncreaseLevel " + expensive);

        [RecordedCall("VornaEngine.QualitySettings::DecreaseLevel")]
        static readonly LevelCall DecreaseLevel = expensive => World.Record("DecreaseLevel " + expensive);

        [RecordedCall("VornaEngine.Screen::SetResolution")]
        static readonly ResolutionCall SetResolution = (w, h, full, rate) => World.Record("SetResolution " + w + " " + h + " " + full + " " + rate);

        [RecordedCall("VornaEngine.Screen::get_resolutions")]
        static readonly StaticObject Resolutions = () => World.Return(new Resolution[3]);

        public static float fieldOfView;

        [RecordedCall("VornaEngine.Camera::get_fieldOfView")]
        static readonly SelfFloat GetFieldOfView = self => fieldOfView;

        [RecordedCall("VornaEngine.Camera::set_fieldOfView")]
        static readonly SelfSetFloat SetFieldOfView = (self, v) => { World.Record("set_fieldOfView " + v); fieldOfView = v; };

        [RecordedCall("VornaEngine.Camera::set_orthographic")]
        static readonly SelfSetFlag SetOrthographic = (self, v) => World.Record("set_orthographic " + v);

        [RecordedCall("VornaEngine.Camera::get_main")]
        static readonly StaticObject MainCamera = () => { World.Record("get_main"); return IntPtr.Zero; };

        [RecordedCall("VornaEngine.Camera::Internal_RenderToCubemapTexture")]
        static readonly CubemapRender RenderToCubemapTexture = (self, cubemap, mask) => { World.Record("Internal_RenderToCubemapTexture " + mask); return true; };

        [RecordedCall("VornaEngine.Camera::Internal_RenderToCubemapRT")]
        static readonly CubemapRender RenderToCubemapRT = (self, cubemap, mask) => { World.Record("Internal_RenderToCubemapRT " + mask); return true; };

        public static readonly Matrix4x4 projection = Matrix4x4.TRS(new Vector3(0, 0, -2), Quaternion.Euler(0, 0, 45), new Vector3(2, 3, 0.5f));
        public static readonly Matrix4x4 worldToCamera = Matrix4x4.TRS(new Vector3(1, 2, 3), Quaternion.Euler(10, 20, 30), new Vector3(1, 1, -1));

        [RecordedCall("VornaEngine.Camera::INTERNAL_get_projectionMatrix")]
        static readonly SelfMatrix GetProjection = (IntPtr self, out Matrix4x4 value) => value = projection;

        [RecordedCall("VornaEngine.Camera::INTERNAL_get_worldToCameraMatrix")]
        static readonly SelfMatrix GetWorldToCamera = (IntPtr self, out Matrix4x4 value) => value = worldToCamera;

        public static Matrix4x4 extractedFrom;

        [RecordedCall("VornaEngine.GeometryUtility::INTERNAL_CALL_Internal_ExtractPlanes")]
        static readonly ExtractPlanes InternalExtractPlanes = (IntPtr planes, ref Matrix4x4 matrix) =>
        {
            World.Record("Internal_ExtractPlanes " + ((Plane[])RecordedCalls.ObjectAt(planes)).Length);
            extractedFrom = matrix;
        };

        [RecordedCall("VornaEngine.Mesh::get_uv2")]
        static readonly SelfArray GetUV2 = self => { World.Record("get_uv2"); return World.Return(new Vector2[2]); };

        [RecordedCall("VornaEngine.Mesh::set_uv2")]
        static readonly SelfSetArray SetUV2 = (self, value) => World.Record("set_uv2 " + ((Vector2[])RecordedCalls.ObjectAt(value)).Length);

        [RecordedCall("VornaEngine.Mesh::Clear")]
        static readonly ClearCall MeshClear = (self, keep) => World.Record("Clear " + keep);

        [RecordedCall("VornaEngine.Mesh::CombineMeshes")]
        static readonly CombineCall CombineMeshes = (self, combine, merge, useMatrices) => World.Record("CombineMeshes " + merge + " " + useMatrices);

        public static void Reset()
        {
            World.Reset();
            colours.Clear();
        }

        public static string[] Calls()
        {
            return World.Calls.FindAll(c => !c.StartsWith("CompareBaseObjects")).ToArray();
        }
    }
}
