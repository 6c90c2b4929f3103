Shader "Hidden/TerrainEngine/Details/Vertexlit" {
	Properties {
		_WavingTint ("Fade Color", Color) = (0.7,0.6,0.5,0)
		_MainTex ("Base (RGB) Alpha (A)", 2D) = "white" {}
		_WaveAndDistance ("Wave and distance", Vector) = (12, 3.6, 1, 1)
		_Cutoff ("Cutoff", Float) = 0.5
	}
	SubShader {
		Tags { "Queue" = "Geometry+200" "IgnoreProjector" = "True" "RenderType" = "Grass" }
		Cull Off
		Pass {
			Tags { "LightMode" = "ForwardBase" }
			Program "vp" {
				SubProgram "gles " {
					Bind "vertex" Vertex
					Bind "color" Color
					Bind "normal" Normal
					Bind "texcoord" TexCoord0
"!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform mat4 glstate_matrix_mvp;
uniform mat4 _Object2World;
uniform vec4 _CameraPosition;
uniform vec4 _WaveAndDistance;
uniform vec4 _WorldSpaceLightPos0;
uniform vec4 _LightColor0;
uniform vec4 vorna_SHAr;
uniform vec4 vorna_SHAg;
uniform vec4 vorna_SHAb;
varying vec2 xlv_TEXCOORD0;
varying vec4 xlv_COLOR;
void main() {
	vec3 toCamera = _glesVertex.xyz - _CameraPosition.xyz;
	float fade = clamp(2.0 * (_WaveAndDistance.w - dot(toCamera, toCamera)) * _CameraPosition.w, 0.0, 1.0);
	vec3 normal = normalize((_Object2World * vec4(_glesNormal, 0.0)).xyz);
	vec4 n = vec4(normal, 1.0);
	vec3 light = vec3(dot(vorna_SHAr, n), dot(vorna_SHAg, n), dot(vorna_SHAb, n)) + _LightColor0.rgb * (max(0.0, dot(normal, _WorldSpaceLightPos0.xyz)) * 2.0);
	gl_Position = glstate_matrix_mvp * _glesVertex;
	xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
	xlv_COLOR = vec4(_glesColor.rgb * light, _glesColor.a * fade);
}
#endif
#ifdef FRAGMENT
precision mediump float;
uniform sampler2D _MainTex;
uniform float _Cutoff;
varying vec2 xlv_TEXCOORD0;
varying vec4 xlv_COLOR;
void main() {
	vec4 color = texture2D(_MainTex, xlv_TEXCOORD0) * xlv_COLOR;
	if (color.a < _Cutoff)
		discard;
	gl_FragColor = color;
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
	}
	SubShader {
		Tags { "Queue" = "Geometry+200" "IgnoreProjector" = "True" "RenderType" = "Grass" }
		Cull Off
		Pass {
			AlphaTest Greater [_Cutoff]
			SetTexture [_MainTex] { combine texture * primary double, texture * primary }
		}
	}
	Fallback Off
}
