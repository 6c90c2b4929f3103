Shader "Hidden/Internal-GUIColorOpaque" {
	SubShader {
		Tags { "ForceSupported" = "True" }
		Lighting Off
		Blend Off
		Cull Off
		ZWrite Off
		Fog { Mode Off }
		ZTest Always
		BindChannels {
			Bind "vertex", vertex
			Bind "color", color
		}
		Pass {
		}
	}
}
