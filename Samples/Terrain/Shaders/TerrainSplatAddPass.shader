Shader "Hidden/TerrainEngine/Splatmap/Lightmap-AddPass" {
	Properties {
		_Control ("Control (RGBA)", 2D) = "red" {}
		_Splat3 ("Layer 3 (A)", 2D) = "white" {}
		_Splat2 ("Layer 2 (B)", 2D) = "white" {}
		_Splat1 ("Layer 1 (G)", 2D) = "white" {}
		_Splat0 ("Layer 0 (R)", 2D) = "white" {}
		_MainTex ("BaseMap (RGB)", 2D) = "white" {}
	}
	SubShader {
		Tags { "SplatCount" = "4" "Queue" = "Geometry-99" "IgnoreProjector" = "True" "RenderType" = "Opaque" }
		Pass {
			Name "FORWARD"
			Tags { "LightMode" = "ForwardBase" }
			ZWrite Off
			Blend One One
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
uniform vec4 _Control_ST;
uniform vec4 _Splat0_ST;
uniform vec4 _Splat1_ST;
uniform vec4 _Splat2_ST;
uniform vec4 _Splat3_ST;
uniform vec4 _WorldSpaceLightPos0;
uniform vec4 vorna_SHAr;
uniform vec4 vorna_SHAg;
uniform vec4 vorna_SHAb;
varying vec2 xlv_CONTROL;
varying vec4 xlv_SPLAT01;
varying vec4 xlv_SPLAT23;
varying vec3 xlv_NORMAL;
varying vec3 xlv_LIGHTDIR;
varying vec3 xlv_AMBIENT;
void main() {
	vec3 normal = normalize((_Object2World * vec4(_glesNormal, 0.0)).xyz);
	vec4 n = vec4(normal, 1.0);
	vec2 uv = _glesMultiTexCoord0.xy;
	gl_Position = glstate_matrix_mvp * _glesVertex;
	xlv_CONTROL = uv * _Control_ST.xy + _Control_ST.zw;
	xlv_SPLAT01 = vec4(uv * _Splat0_ST.xy + _Splat0_ST.zw, uv * _Splat1_ST.xy + _Splat1_ST.zw);
	xlv_SPLAT23 = vec4(uv * _Splat2_ST.xy + _Splat2_ST.zw, uv * _Splat3_ST.xy + _Splat3_ST.zw);
	xlv_NORMAL = normal;
	xlv_LIGHTDIR = _WorldSpaceLightPos0.xyz;
	xlv_AMBIENT = vec3(dot(vorna_SHAr, n), dot(vorna_SHAg, n), dot(vorna_SHAb, n));
}
#endif
#ifdef FRAGMENT
precision mediump float;
uniform sampler2D _Control;
uniform sampler2D _Splat0;
uniform sampler2D _Splat1;
uniform sampler2D _Splat2;
uniform sampler2D _Splat3;
uniform vec4 _LightColor0;
varying vec2 xlv_CONTROL;
varying vec4 xlv_SPLAT01;
varying vec4 xlv_SPLAT23;
varying vec3 xlv_NORMAL;
varying vec3 xlv_LIGHTDIR;
varying vec3 xlv_AMBIENT;
void main() {
	vec4 control = texture2D(_Control, xlv_CONTROL);
	vec3 albedo = control.r * texture2D(_Splat0, xlv_SPLAT01.xy).rgb;
	albedo += control.g * texture2D(_Splat1, xlv_SPLAT01.zw).rgb;
	albedo += control.b * texture2D(_Splat2, xlv_SPLAT23.xy).rgb;
	albedo += control.a * texture2D(_Splat3, xlv_SPLAT23.zw).rgb;
	float diffuse = max(0.0, dot(normalize(xlv_NORMAL), normalize(xlv_LIGHTDIR)));
	gl_FragColor = vec4(albedo * (xlv_AMBIENT + _LightColor0.rgb * (diffuse * 2.0)), 0.0);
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
		Tags { "SplatCount" = "4" "Queue" = "Geometry-99" "IgnoreProjector" = "True" "RenderType" = "Opaque" }
		Pass {
			ZWrite Off
			Blend Zero One
			Color (0,0,0,0)
		}
	}
	Fallback Off
}
