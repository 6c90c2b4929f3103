Shader "Hidden/Internal-GUITextureClipText" {
	Properties {
		_MainTex ("Font Texture", 2D) = "white" {}
		_Color ("Text Color", Color) = (1,1,1,1)
		_GUIClipTexture ("Clip Texture", 2D) = "white" { TexGen EyeLinear }
	}
	SubShader {
		Tags { "ForceSupported" = "True" }
		Lighting Off
		Blend SrcAlpha OneMinusSrcAlpha
		Cull Off
		ZWrite Off
		Fog { Mode Off }
		ZTest Always
		Pass {
			SetTexture [_MainTex] {
				constantColor [_Color]
				combine constant, constant * texture alpha
			}
			SetTexture [_GUIClipTexture] {
				matrix [_GUIClipTextureMatrix]
				combine previous, previous * texture alpha
			}
		}
	}
}
