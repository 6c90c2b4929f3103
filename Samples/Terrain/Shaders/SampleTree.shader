Shader "Nature/Sample Tree" {
	Properties {
		_Color ("Main Color", Color) = (1,1,1,1)
		_MainTex ("Base (RGB) Alpha (A)", 2D) = "white" {}
		_Cutoff ("Alpha cutoff", Range(0,1)) = 0.3
	}
	SubShader {
		Tags { "Queue" = "AlphaTest" "IgnoreProjector" = "True" "RenderType" = "TreeTransparentCutout" "BillboardShader" = "Hidden/TerrainEngine/Sample Tree Rendertex" }
		Pass {
			Cull Off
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
uniform mat4 _TerrainEngineBendTree;
uniform vec4 _Scale;
uniform vec4 _SquashPlaneNormal;
uniform float _SquashAmount;
uniform vec4 _Wind;
uniform vec4 _Color;
uniform vec4 _TerrainTreeLightDirections0;
uniform vec4 _TerrainTreeLightDirections1;
uniform vec4 _TerrainTreeLightDirections2;
uniform vec4 _TerrainTreeLightDirections3;
uniform vec4 _TerrainTreeLightColors0;
uniform vec4 _TerrainTreeLightColors1;
uniform vec4 _TerrainTreeLightColors2;
uniform vec4 _TerrainTreeLightColors3;
uniform vec4 glstate_lightmodel_ambient;
varying vec2 xlv_TEXCOORD0;
varying vec4 xlv_COLOR;
void main() {
	vec4 position = vec4(_glesVertex.xyz * _Scale.xyz, 1.0);
	// Vertex colour alpha says how far the wind moves a vertex.
	position.xyz += _Wind.xyz * (_glesColor.a * position.y * 0.05);
	position = _TerrainEngineBendTree * position;
	float planeDistance = dot(position.xyz, _SquashPlaneNormal.xyz) + _SquashPlaneNormal.w;
	position.xyz = mix(position.xyz - planeDistance * _SquashPlaneNormal.xyz, position.xyz, _SquashAmount);
	vec3 normal = normalize((_TerrainEngineBendTree * vec4(_glesNormal, 0.0)).xyz);
	vec3 light = glstate_lightmodel_ambient.rgb * 2.0;
	light += _TerrainTreeLightColors0.rgb * max(0.0, dot(normal, _TerrainTreeLightDirections0.xyz));
	light += _TerrainTreeLightColors1.rgb * max(0.0, dot(normal, _TerrainTreeLightDirections1.xyz));
	light += _TerrainTreeLightColors2.rgb * max(0.0, dot(normal, _TerrainTreeLightDirections2.xyz));
	light += _TerrainTreeLightColors3.rgb * max(0.0, dot(normal, _TerrainTreeLightDirections3.xyz));
	gl_Position = glstate_matrix_mvp * position;
	xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
	xlv_COLOR = vec4(_Color.rgb * light, _Color.a);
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
		Tags { "Queue" = "AlphaTest" "IgnoreProjector" = "True" "RenderType" = "TreeTransparentCutout" "BillboardShader" = "Hidden/TerrainEngine/Sample Tree Rendertex" }
		Pass {
			Cull Off
			AlphaTest Greater [_Cutoff]
			Lighting On
			Material { Diffuse [_Color] Ambient [_Color] }
			SetTexture [_MainTex] { combine texture * primary double, texture }
		}
	}
	Fallback Off
}
