Shader "Hidden/TerrainEngine/BillboardTree" {
	Properties {
		_MainTex ("Base (RGB) Alpha (A)", 2D) = "white" {}
	}
	SubShader {
		Tags { "Queue" = "Transparent-100" "IgnoreProjector" = "True" "RenderType" = "TreeBillboard" }
		Pass {
			Cull Off
			ZWrite On
			Program "vp" {
				SubProgram "gles " {
					Bind "vertex" Vertex
					Bind "color" Color
					Bind "texcoord" TexCoord0
					Bind "texcoord1" TexCoord1
"!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec4 _glesMultiTexCoord0;
attribute vec4 _glesMultiTexCoord1;
uniform mat4 glstate_matrix_mvp;
uniform vec4 _TreeBillboardCameraRight;
uniform vec4 _TreeBillboardCameraUp;
uniform vec4 _TreeBillboardCameraFront;
uniform vec4 _TreeBillboardCameraPos;
uniform vec4 _TreeBillboardDistances;
varying vec2 xlv_TEXCOORD0;
varying vec4 xlv_COLOR;
void main() {
	vec4 position = _glesVertex;
	// Seen from above the quad leans back along the view (tilt in the camera position's w) and
	// its height shrinks by the squash in the up axis's w.
	vec3 up = _TreeBillboardCameraUp.xyz * _TreeBillboardCameraUp.w + _TreeBillboardCameraFront.xyz * (1.0 - _TreeBillboardCameraUp.w) * _TreeBillboardCameraPos.w;
	position.xyz += _TreeBillboardCameraRight.xyz * _glesMultiTexCoord1.x + normalize(up + vec3(0.0, 1e-4, 0.0)) * _glesMultiTexCoord1.y;
	vec2 toCamera = position.xz - _TreeBillboardCameraPos.xz;
	float inRange = dot(toCamera, toCamera) > _TreeBillboardDistances.x ? 0.0 : 1.0;
	gl_Position = glstate_matrix_mvp * position;
	xlv_TEXCOORD0 = vec2(_glesMultiTexCoord0.x, _glesMultiTexCoord0.y > 0.0 ? 1.0 : 0.0);
	xlv_COLOR = vec4(_glesColor.rgb, _glesColor.a * inRange);
}
#endif
#ifdef FRAGMENT
precision mediump float;
uniform sampler2D _MainTex;
varying vec2 xlv_TEXCOORD0;
varying vec4 xlv_COLOR;
void main() {
	vec4 color = texture2D(_MainTex, xlv_TEXCOORD0) * xlv_COLOR;
	if (color.a < 0.5)
		discard;
	gl_FragColor = vec4(color.rgb * 2.0, 1.0);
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
