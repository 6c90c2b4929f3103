Shader "Hidden/Camera-DepthTexture" {
	SubShader {
		Tags { "RenderType" = "Opaque" }
		Pass {
			Lighting Off
			Fog { Mode Off }
			ColorMask 0
		}
	}
}
