Shader "Hidden/BlitCopy" {
	Properties {
		_MainTex ("Texture", 2D) = "white" {}
	}
	SubShader {
		Tags { "ForceSupported" = "True" }
		Lighting Off
		Cull Off
		ZWrite Off
		ZTest Always
		Fog { Mode Off }
		BindChannels {
			Bind "vertex", vertex
			Bind "TexCoord", texcoord
		}
		Pass {
			SetTexture [_MainTex] {
				combine texture
			}
		}
	}
}
