#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

// One of the kit's test services (Tests/Runtime/Network/Services/kit_services.py) on 127.0.0.1,
// stopped when this goes.
class KitServiceProcess
{
public:
    KitServiceProcess(const std::string& service, const std::vector<std::string>& extra)
    {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        const char* source = getenv("VORNA_SOURCE_DIR");
        const std::string script = std::string(source ? source : ".") + "/Tests/Runtime/Network/Services/kit_services.py";
        // Everything the child needs is made before the fork: other threads may hold locks.
        std::vector<std::string> args = { "/usr/bin/python3", script, "--service", service, "--watch-stdin", "--lifetime", "60" };
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        m_Pid = fork();
        if (m_Pid == 0)
        {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        m_Input = in[1];
        FILE* output = fdopen(out[0], "r");
        char line[64] = {};
        if (output && fgets(line, sizeof(line), output))
            sscanf(line, "PORT %d", &m_Port);
        if (output)
            fclose(output);
    }
    ~KitServiceProcess()
    {
        if (m_Input >= 0)
            close(m_Input);
        if (m_Pid <= 0)
            return;
        int status = 0;
        for (int i = 0; i < 300 && waitpid(m_Pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (waitpid(m_Pid, &status, WNOHANG) == 0)
        {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, &status, 0);
        }
    }
    KitServiceProcess(const KitServiceProcess&) = delete;
    KitServiceProcess& operator=(const KitServiceProcess&) = delete;

    int Port() const { return m_Port; }

private:
    pid_t m_Pid = -1;
    int m_Input = -1;
    int m_Port = 0;
};
