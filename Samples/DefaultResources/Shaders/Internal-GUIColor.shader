Shader "Hidden/Internal-GUIColor" {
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
		}
		Pass {
		}
	}
}
