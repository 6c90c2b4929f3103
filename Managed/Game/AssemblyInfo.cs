using System.Reflection;
using System.Runtime.CompilerServices;

[assembly: AssemblyTitle("Game")]
[assembly: InternalsVisibleTo("GameTests")]
[assembly: InternalsVisibleTo("GameEngineTests")]
