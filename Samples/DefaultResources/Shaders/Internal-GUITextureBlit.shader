Shader "Hidden/Internal-GUITextureBlit" {
	Properties {
		_MainTex ("Texture", 2D) = "white" {}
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
		BindChannels {
			Bind "vertex", vertex
			Bind "color", color
			Bind "TexCoord", texcoord
		}
		Pass {
			SetTexture [_MainTex] {
				combine texture * primary, texture alpha * primary
			}
			SetTexture [_GUIClipTexture] {
				matrix [_GUIClipTextureMatrix]
				combine previous, previous * texture alpha
			}
		}
	}
}
