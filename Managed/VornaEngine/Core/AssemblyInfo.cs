using System.Runtime.CompilerServices;

[assembly: InternalsVisibleTo("VornaEngineTests")]
[assembly: InternalsVisibleTo("VornaEngineGUITests")]
[assembly: InternalsVisibleTo("VornaEngineGUICoreTests")]
[assembly: InternalsVisibleTo("VornaEngineGUIInteractionTests")]
[assembly: InternalsVisibleTo("VornaEngineRenderingTests")]
[assembly: InternalsVisibleTo("RenderingTests")]
