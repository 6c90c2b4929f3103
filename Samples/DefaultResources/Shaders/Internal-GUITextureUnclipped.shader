Shader "Hidden/Internal-GUITextureUnclipped" {
	Properties {
		_MainTex ("Texture", 2D) = "white" {}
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
				combine primary * texture
			}
		}
	}
}
