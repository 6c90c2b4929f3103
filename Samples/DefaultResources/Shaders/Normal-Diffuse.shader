Shader "Diffuse" {
	Properties {
		_Color ("Main Color", Color) = (1,1,1,1)
		_MainTex ("Base (RGB)", 2D) = "white" {}
	}
	SubShader {
		Tags { "RenderType" = "Opaque" }
		LOD 200
		Pass {
			Name "FORWARD"
			Tags { "LightMode" = "ForwardBase" }
			Program "vp" {
				SubProgram "gles " {
					Bind "vertex" Vertex
					Bind "normal" Normal
					Bind "texcoord" TexCoord0
"!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform mat4 glstate_matrix_mvp;
uniform mat4 _Object2World;
uniform vec4 _MainTex_ST;
uniform vec4 _WorldSpaceLightPos0;
uniform vec4 vorna_SHAr;
uniform vec4 vorna_SHAg;
uniform vec4 vorna_SHAb;
uniform vec4 vorna_SHBr;
uniform vec4 vorna_SHBg;
uniform vec4 vorna_SHBb;
uniform vec4 vorna_SHC;
varying vec2 xlv_TEXCOORD0;
varying vec3 xlv_NORMAL;
varying vec3 xlv_LIGHTDIR;
varying vec3 xlv_AMBIENT;
void main() {
	vec3 normal = normalize((_Object2World * vec4(_glesNormal, 0.0)).xyz);
	vec4 n = vec4(normal, 1.0);
	vec3 sh = vec3(dot(vorna_SHAr, n), dot(vorna_SHAg, n), dot(vorna_SHAb, n));
	vec4 nn = normal.xyzz * normal.yzzx;
	sh += vec3(dot(vorna_SHBr, nn), dot(vorna_SHBg, nn), dot(vorna_SHBb, nn));
	sh += vorna_SHC.rgb * (normal.x * normal.x - normal.y * normal.y);
	gl_Position = glstate_matrix_mvp * _glesVertex;
	xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
	xlv_NORMAL = normal;
	xlv_LIGHTDIR = _WorldSpaceLightPos0.xyz;
	xlv_AMBIENT = sh;
}
#endif
#ifdef FRAGMENT
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _LightColor0;
varying vec2 xlv_TEXCOORD0;
varying vec3 xlv_NORMAL;
varying vec3 xlv_LIGHTDIR;
varying vec3 xlv_AMBIENT;
void main() {
	vec4 albedo = texture2D(_MainTex, xlv_TEXCOORD0) * _Color;
	float diffuse = max(0.0, dot(normalize(xlv_NORMAL), normalize(xlv_LIGHTDIR)));
	gl_FragColor = vec4(albedo.rgb * (xlv_AMBIENT + _LightColor0.rgb * (diffuse * 2.0)), albedo.a);
}
#endif
"
				}
				SubProgram "gles " {
					Keywords { "VERTEXLIGHT_ON" }
					Bind "vertex" Vertex
					Bind "normal" Normal
					Bind "texcoord" TexCoord0
"!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform mat4 glstate_matrix_mvp;
uniform mat4 _Object2World;
uniform vec4 _MainTex_ST;
uniform vec4 _WorldSpaceLightPos0;
uniform vec4 vorna_SHAr;
uniform vec4 vorna_SHAg;
uniform vec4 vorna_SHAb;
uniform vec4 vorna_SHBr;
uniform vec4 vorna_SHBg;
uniform vec4 vorna_SHBb;
uniform vec4 vorna_SHC;
uniform vec4 vorna_4LightPosX0;
uniform vec4 vorna_4LightPosY0;
uniform vec4 vorna_4LightPosZ0;
uniform vec4 vorna_4LightAtten0;
uniform vec4 vorna_LightColor0;
uniform vec4 vorna_LightColor1;
uniform vec4 vorna_LightColor2;
uniform vec4 vorna_LightColor3;
varying vec2 xlv_TEXCOORD0;
varying vec3 xlv_NORMAL;
varying vec3 xlv_LIGHTDIR;
varying vec3 xlv_AMBIENT;
void main() {
	vec3 normal = normalize((_Object2World * vec4(_glesNormal, 0.0)).xyz);
	vec4 n = vec4(normal, 1.0);
	vec3 sh = vec3(dot(vorna_SHAr, n), dot(vorna_SHAg, n), dot(vorna_SHAb, n));
	vec4 nn = normal.xyzz * normal.yzzx;
	sh += vec3(dot(vorna_SHBr, nn), dot(vorna_SHBg, nn), dot(vorna_SHBb, nn));
	sh += vorna_SHC.rgb * (normal.x * normal.x - normal.y * normal.y);
	gl_Position = glstate_matrix_mvp * _glesVertex;
	xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
	xlv_NORMAL = normal;
	xlv_LIGHTDIR = _WorldSpaceLightPos0.xyz;
	vec3 world = (_Object2World * _glesVertex).xyz;
	vec4 toLightX = vorna_4LightPosX0 - world.x;
	vec4 toLightY = vorna_4LightPosY0 - world.y;
	vec4 toLightZ = vorna_4LightPosZ0 - world.z;
	vec4 lengthSq = toLightX * toLightX + toLightY * toLightY + toLightZ * toLightZ;
	vec4 facing = max(vec4(0.0), (toLightX * normal.x + toLightY * normal.y + toLightZ * normal.z) * inversesqrt(lengthSq));
	vec4 lit = facing / (1.0 + lengthSq * vorna_4LightAtten0);
	xlv_AMBIENT = sh + vorna_LightColor0.rgb * lit.x + vorna_LightColor1.rgb * lit.y + vorna_LightColor2.rgb * lit.z + vorna_LightColor3.rgb * lit.w;
}
#endif
#ifdef FRAGMENT
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _LightColor0;
varying vec2 xlv_TEXCOORD0;
varying vec3 xlv_NORMAL;
varying vec3 xlv_LIGHTDIR;
varying vec3 xlv_AMBIENT;
void main() {
	vec4 albedo = texture2D(_MainTex, xlv_TEXCOORD0) * _Color;
	float diffuse = max(0.0, dot(normalize(xlv_NORMAL), normalize(xlv_LIGHTDIR)));
	gl_FragColor = vec4(albedo.rgb * (xlv_AMBIENT + _LightColor0.rgb * (diffuse * 2.0)), albedo.a);
}
#endif
"
				}
			}
			Program "fp" {
				SubProgram "gles " {
					"!!GLES"
				}
			}
		}
		Pass {
			Name "FORWARD"
			Tags { "LightMode" = "ForwardAdd" }
			ZWrite Off
			Blend One One
			Fog { Color (0,0,0,0) }
			Program "vp" {
				SubProgram "gles " {
					Keywords { "DIRECTIONAL" }
					Bind "vertex" Vertex
					Bind "normal" Normal
					Bind "texcoord" TexCoord0
"!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform mat4 glstate_matrix_mvp;
uniform mat4 _Object2World;
uniform vec4 _MainTex_ST;
uniform vec4 _WorldSpaceLightPos0;
varying vec2 xlv_TEXCOORD0;
varying vec3 xlv_NORMAL;
varying vec3 xlv_LIGHTDIR;
void main() {
	gl_Position = glstate_matrix_mvp * _glesVertex;
	xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
	xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
	xlv_LIGHTDIR = _WorldSpaceLightPos0.xyz;
}
#endif
#ifdef FRAGMENT
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _LightColor0;
varying vec2 xlv_TEXCOORD0;
varying vec3 xlv_NORMAL;
varying vec3 xlv_LIGHTDIR;
void main() {
	vec4 albedo = texture2D(_MainTex, xlv_TEXCOORD0) * _Color;
	float diffuse = max(0.0, dot(normalize(xlv_NORMAL), normalize(xlv_LIGHTDIR)));
	gl_FragColor = vec4(albedo.rgb * _LightColor0.rgb * (diffuse * 2.0), albedo.a);
}
#endif
"
				}
				SubProgram "gles " {
					Keywords { "POINT" }
					Bind "vertex" Vertex
					Bind "normal" Normal
					Bind "texcoord" TexCoord0
"!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform mat4 glstate_matrix_mvp;
uniform mat4 _Object2World;
uniform mat4 _LightMatrix0;
uniform vec4 _MainTex_ST;
uniform vec4 _WorldSpaceLightPos0;
varying vec2 xlv_TEXCOORD0;
varying vec3 xlv_NORMAL;
varying vec3 xlv_LIGHTDIR;
varying vec3 xlv_LIGHTCOORD;
void main() {
	vec4 world = _Object2World * _glesVertex;
	gl_Position = glstate_matrix_mvp * _glesVertex;
	xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
	xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
	xlv_LIGHTDIR = _WorldSpaceLightPos0.xyz - world.xyz;
	xlv_LIGHTCOORD = (_LightMatrix0 * world).xyz;
}
#endif
#ifdef FRAGMENT
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _LightTexture0;
uniform vec4 _Color;
uniform vec4 _LightColor0;
varying vec2 xlv_TEXCOORD0;
varying vec3 xlv_NORMAL;
varying vec3 xlv_LIGHTDIR;
varying vec3 xlv_LIGHTCOORD;
void main() {
	vec4 albedo = texture2D(_MainTex, xlv_TEXCOORD0) * _Color;
	float diffuse = max(0.0, dot(normalize(xlv_NORMAL), normalize(xlv_LIGHTDIR)));
	float attenuation = texture2D(_LightTexture0, vec2(dot(xlv_LIGHTCOORD, xlv_LIGHTCOORD))).a;
	gl_FragColor = vec4(albedo.rgb * _LightColor0.rgb * (diffuse * attenuation * 2.0), albedo.a);
}
#endif
"
				}
				SubProgram "gles " {
					Keywords { "SPOT" }
					Bind "vertex" Vertex
					Bind "normal" Normal
					Bind "texcoord" TexCoord0
"!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform mat4 glstate_matrix_mvp;
uniform mat4 _Object2World;
uniform mat4 _LightMatrix0;
uniform vec4 _MainTex_ST;
uniform vec4 _WorldSpaceLightPos0;
varying vec2 xlv_TEXCOORD0;
varying vec3 xlv_NORMAL;
varying vec3 xlv_LIGHTDIR;
varying vec4 xlv_LIGHTCOORD;
void main() {
	vec4 world = _Object2World * _glesVertex;
	gl_Position = glstate_matrix_mvp * _glesVertex;
	xlv_TEXCOORD0 = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
	xlv_NORMAL = (_Object2World * vec4(_glesNormal, 0.0)).xyz;
	xlv_LIGHTDIR = _WorldSpaceLightPos0.xyz - world.xyz;
	xlv_LIGHTCOORD = _LightMatrix0 * world;
}
#endif
#ifdef FRAGMENT
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _LightTexture0;
uniform sampler2D _LightTextureB0;
uniform vec4 _Color;
uniform vec4 _LightColor0;
varying vec2 xlv_TEXCOORD0;
varying vec3 xlv_NORMAL;
varying vec3 xlv_LIGHTDIR;
varying vec4 xlv_LIGHTCOORD;
void main() {
	vec4 albedo = texture2D(_MainTex, xlv_TEXCOORD0) * _Color;
	float diffuse = max(0.0, dot(normalize(xlv_NORMAL), normalize(xlv_LIGHTDIR)));
	float cookie = xlv_LIGHTCOORD.w > 0.0 ? texture2D(_LightTexture0, xlv_LIGHTCOORD.xy / xlv_LIGHTCOORD.w + 0.5).a : 0.0;
	float falloff = texture2D(_LightTextureB0, vec2(dot(xlv_LIGHTCOORD.xyz, xlv_LIGHTCOORD.xyz))).a;
	gl_FragColor = vec4(albedo.rgb * _LightColor0.rgb * (diffuse * cookie * falloff * 2.0), albedo.a);
}
#endif
"
				}
			}
			Program "fp" {
				SubProgram "gles " {
					Keywords { "DIRECTIONAL" }
					"!!GLES"
				}
				SubProgram "gles " {
					Keywords { "POINT" }
					"!!GLES"
				}
				SubProgram "gles " {
					Keywords { "SPOT" }
					"!!GLES"
				}
			}
		}
	}
	Fallback "VertexLit"
}
