Shader "Hidden/TerrainEngine/Sample Tree Rendertex" {
	Properties {
		_Color ("Main Color", Color) = (1,1,1,1)
		_MainTex ("Base (RGB) Alpha (A)", 2D) = "white" {}
	}
	SubShader {
		Pass {
			Cull Off
			Program "vp" {
				SubProgram "gles " {
					Bind "vertex" Vertex
					Bind "texcoord" TexCoord0
"!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform mat4 glstate_matrix_mvp;
uniform mat4 _TerrainEngineBendTree;
varying vec2 xlv_TEXCOORD0;
void main() {
	gl_Position = glstate_matrix_mvp * (_TerrainEngineBendTree * _glesVertex);
	xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _HalfOverCutoff;
varying vec2 xlv_TEXCOORD0;
void main() {
	vec4 color = texture2D(_MainTex, xlv_TEXCOORD0) * _Color;
	// _HalfOverCutoff is 0.5 / cut-off: the picture keeps what the tree keeps.
	color.a *= _HalfOverCutoff;
	if (color.a < 0.5)
		discard;
	gl_FragColor = vec4(color.rgb * 0.5, 1.0);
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
	Fallback Off
}
