using System.Runtime.CompilerServices;

[assembly: InternalsVisibleTo("VornaEngineTests")]
