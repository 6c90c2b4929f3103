Shader "Hidden/Internal-Flare" {
	SubShader {
		Tags { "ForceSupported" = "True" }
		Lighting Off
		Blend One One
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
			SetTexture [_FlareTexture] {
				combine primary * texture
			}
		}
	}
}
