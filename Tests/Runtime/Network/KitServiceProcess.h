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

// A test service script of Tests/Runtime/Network/Services on 127.0.0.1, stopped when this goes;
// the script prints "PORT n" once it listens.
class ServiceProcess
{
public:
    ServiceProcess(const char* scriptName, const std::vector<std::string>& scriptArguments)
    {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        const char* source = getenv("VORNA_SOURCE_DIR");
        const std::string script = std::string(source ? source : ".") + "/Tests/Runtime/Network/Services/" + scriptName;
        // Everything the child needs is made before the fork: other threads may hold locks.
        std::vector<std::string> args = { "/usr/bin/python3", script, "--watch-stdin", "--lifetime", "60" };
        args.insert(args.end(), scriptArguments.begin(), scriptArguments.end());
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
    ~ServiceProcess()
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
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    int Port() const { return m_Port; }

private:
    pid_t m_Pid = -1;
    int m_Input = -1;
    int m_Port = 0;
};

// One of the kit's services (kit_services.py): facilitator, tester or master server.
class KitServiceProcess : public ServiceProcess
{
public:
    KitServiceProcess(const std::string& service, const std::vector<std::string>& extra) : ServiceProcess("kit_services.py", WithService(service, extra)) {}

private:
    static std::vector<std::string> WithService(const std::string& service, const std::vector<std::string>& extra)
    {
        std::vector<std::string> args = { "--service", service };
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
};
