using System;
using System.Diagnostics;
using System.IO;
using System.Text;

namespace GamePluginsTests
{
    // Runs outside programs (openssl) that serve as oracles, and holds a scratch folder per use.
    public sealed class ExternalTool : IDisposable
    {
        public readonly string Folder;

        public ExternalTool()
        {
            Folder = Path.Combine(Path.GetTempPath(), "vorna-tests-" + Guid.NewGuid().ToString("N"));
            Directory.CreateDirectory(Folder);
        }

        public string PathOf(string name)
        {
            return Path.Combine(Folder, name);
        }

        public void Write(string name, byte[] bytes)
        {
            File.WriteAllBytes(PathOf(name), bytes);
        }

        public byte[] Read(string name)
        {
            return File.ReadAllBytes(PathOf(name));
        }

        // Runs openssl in the scratch folder; returns its standard output, failing on a non-zero status.
        public string OpenSsl(string arguments)
        {
            return Run("openssl", arguments);
        }

        // Runs shell commands, one a line, in the scratch folder in one process; stops at the first failure.
        public string Script(params string[] commands)
        {
            File.WriteAllText(PathOf("commands.sh"), "set -e\n" + string.Join("\n", commands) + "\n");
            return Run("sh", "commands.sh");
        }

        public string Run(string program, string arguments)
        {
            ProcessStartInfo start = new ProcessStartInfo(program, arguments);
            start.WorkingDirectory = Folder;
            start.UseShellExecute = false;
            start.RedirectStandardOutput = true;
            start.RedirectStandardError = true;
            using (Process process = Process.Start(start))
            {
                StringBuilder errors = new StringBuilder();
                process.ErrorDataReceived += (sender, e) => { if (e.Data != null) errors.AppendLine(e.Data); };
                process.BeginErrorReadLine();
                string output = process.StandardOutput.ReadToEnd();
                process.WaitForExit();
                if (process.ExitCode != 0)
                    throw new InvalidOperationException(program + " " + arguments + " exited with " + process.ExitCode + ": " + errors);
                return output;
            }
        }

        public void Dispose()
        {
            try
            {
                Directory.Delete(Folder, true);
            }
            catch (IOException)
            {
            }
        }

        public static string Hex(byte[] bytes)
        {
            StringBuilder text = new StringBuilder(bytes.Length * 2);
            foreach (byte b in bytes)
                text.Append(b.ToString("x2"));
            return text.ToString();
        }
    }
}
