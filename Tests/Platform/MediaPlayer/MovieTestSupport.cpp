/*
 * Gives movie tests their files, local servers, shell commands and measurements. Generated files,
 * logs and certificates go into one scratch folder that lives as long as the program. The servers
 * take a free loopback port in their constructors and release it in their destructors; a port of 0
 * tells the test that a server did not come up. One server never answers, one runs a thread that
 * drips a body out, and one is an openssl child process.
 */
#include "Tests/Platform/MediaPlayer/MovieTestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
// The test's scratch folder, removed with what is in it when the program ends.
struct ScratchFolder
{
    std::string path;
    ScratchFolder()
    {
        // mkdtemp writes the final name into this array, so it can't be a string literal. The path
        // stays empty when no folder could be made, and the destructor then removes nothing.
        char pattern[] = "/tmp/vorna-movie-XXXXXX";
        path = mkdtemp(pattern) ? pattern : "";
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
};
} // namespace

// A listening socket on a free port of 127.0.0.1; its port, 0 when there is none.
int Listen(int* socketOut)
{
    // The descriptor is handed out before anything can fail, so the caller owns and closes it even
    // when the returned port is 0.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    *socketOut = fd;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The address was zeroed, so bind asks for port 0 and the kernel picks a free one. Only
    // getsockname, after bind, can tell which.
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

SilentServer::SilentServer()
{
    // Nothing accepts on this socket: the kernel completes the handshake from the listen backlog,
    // so a client connects and then waits for bytes that don't come.
    m_Port = Listen(&m_Socket);
}

SilentServer::~SilentServer()
{
    if (m_Socket >= 0)
        close(m_Socket);
}

std::vector<char> ReadMovieTestFile(const std::string& path)
{
    // Opening at the end makes tellg the file's size. A file that can't be opened gives an empty
    // vector.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<char> data(in ? size_t(in.tellg()) : 0);
    in.seekg(0);
    in.read(data.data(), std::streamsize(data.size()));
    return data;
}

const std::string& MovieTestFolder()
{
    static ScratchFolder folder;
    return folder.path;
}

std::string WriteMovieTestFile(const std::string& name, const std::vector<char>& data, size_t length)
{
    const std::string path = MovieTestFolder() + "/" + name;
    // A length beyond the data writes all of it. The temporary stream closes at the end of the
    // statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary).write(data.data(), std::streamsize(std::min(length, data.size())));
    return path;
}

double ToneFrequency(const std::vector<float>& stereo, int rate)
{
    double first = -1, last = -1;
    int crossings = 0;
    for (size_t i = 2; i < stereo.size(); i += 2)
    {
        const float a = stereo[i - 2], b = stereo[i];
        if (a < 0 && b >= 0)
        {
            // Only the left channel is looked at. The crossing is placed between two frames by a
            // straight line: a = -0.25 and b = 0.75 put it 0.25 of a frame after a.
            const double at = double(i / 2 - 1) + a / (a - b);
            if (first < 0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    // Crossings bound one period fewer than their count: 11 of them spanning 480 frames at 48000
    // Hz give 10 * 48000 / 480 = 1000 Hz. Fewer than two give 0.
    return crossings > 1 ? (crossings - 1) * rate / (last - first) : 0;
}

// m_AtOnce reads the size of m_Body, not of the moved-from parameter, which relies on m_Body being
// declared first.
DripServer::DripServer(std::vector<char> body, size_t atOnce) : m_Body(std::move(body)), m_AtOnce(std::min(atOnce, m_Body.size()))
{
    m_Port = Listen(&m_Socket);
    if (m_Port != 0)
        m_Thread = std::thread([this] { Serve(); });
}

DripServer::~DripServer()
{
    m_Stop = true;
    // Serve uses the socket, so the thread has to end before the socket is closed.
    if (m_Thread.joinable())
        m_Thread.join();
    if (m_Socket >= 0)
        close(m_Socket);
}

void DripServer::Serve()
{
    while (!m_Stop)
    {
        pollfd waiting = { m_Socket, POLLIN, 0 };
        // The 50 ms limit lets the loop look at m_Stop while no client comes.
        if (poll(&waiting, 1, 50) <= 0)
            continue;
        const int client = accept(m_Socket, nullptr, nullptr);
        if (client < 0)
            continue;
        char request[4096];
        (void)!recv(client, request, sizeof(request), 0);
        // The request is read once and not parsed, so each client gets the whole body from its
        // start, whatever it asked for.
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nContent-Length: " + std::to_string(m_Body.size()) + "\r\n\r\n";
        (void)!send(client, head.data(), head.size(), MSG_NOSIGNAL);
        (void)!send(client, m_Body.data(), m_AtOnce, MSG_NOSIGNAL);
        // Five bytes per 200 ms: with 1000 bytes of which 900 go at once, the rest takes 20 sends
        // and about 4 seconds.
        for (size_t sent = m_AtOnce; sent < m_Body.size() && !m_Stop; sent += 5)
        {
            // MSG_NOSIGNAL turns a client that hung up into an error here instead of a SIGPIPE
            // that would end the test program.
            if (send(client, m_Body.data() + sent, std::min<size_t>(5, m_Body.size() - sent), MSG_NOSIGNAL) <= 0)
                break;
            for (int i = 0; i < 4 && !m_Stop; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        close(client);
    }
}

TLSServer::TLSServer(const std::string& host)
{
    const std::string folder = MovieTestFolder();
    const std::string name = folder + "/tls-" + host;
    m_Certificate = name + ".crt";
    const bool address = host.find_first_not_of("0123456789.") == std::string::npos;
    if (!RunMovieCommand("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=" + host + " -addext subjectAltName=" +
                         (address ? "IP:" : "DNS:") + host + " -keyout " + name + ".key -out " + m_Certificate + " 2>/dev/null"))
        return;
    const std::string log = name + ".log";
    const pid_t child = fork();
    if (child == 0)
    {
        // s_server -WWW serves files relative to its working directory. The child leaves by _exit,
        // since a normal exit would run the parent's static destructors and delete the scratch
        // folder.
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        freopen(log.c_str(), "w", stdout);
        freopen("/dev/null", "w", stderr);
        execlp("openssl", "openssl", "s_server", "-WWW", "-accept", "0", "-cert", m_Certificate.c_str(), "-key", (name + ".key").c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    m_Process = child;
    // It names its port once it listens.
    for (int i = 0; i < 200 && m_Port == 0; ++i)
    {
        // Waits up to 5 seconds, rereading the log from its start. The port follows the last
        // colon, as the address itself may hold colons.
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        std::ifstream in(log);
        std::string line;
        while (std::getline(in, line))
            if (line.compare(0, 7, "ACCEPT ") == 0 && line.rfind(':') != std::string::npos)
                m_Port = atoi(line.c_str() + line.rfind(':') + 1);
    }
}

TLSServer::~TLSServer()
{
    // Without a child m_Process is -1, which kill would take as every process it may signal.
    // waitpid then reaps the child.
    if (m_Process > 0)
    {
        kill(m_Process, SIGTERM);
        waitpid(m_Process, nullptr, 0);
    }
}

std::string StreamableMovie(const std::string& movie, const std::string& name)
{
    const std::string path = MovieTestFolder() + "/" + name;
    // The streams are copied, not encoded again; faststart moves the index to the front. A failed
    // command gives an empty path.
    return RunMovieCommand("ffmpeg -nostdin -v error -i " + movie + " -c copy -movflags +faststart -y " + path) ? path : "";
}

bool RunMovieCommand(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

std::vector<uint8_t> MovieCommandOutput(const std::string& command)
{
    std::vector<uint8_t> out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return out;
    uint8_t buffer[1 << 16];
    size_t got;
    while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        out.insert(out.end(), buffer, buffer + got);
    // The exit status is dropped, so a failing command still yields whatever it printed.
    pclose(pipe);
    return out;
}

GuardedBytes::GuardedBytes(size_t size)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t usable = (size + page - 1) / page * page;
    m_Mapped = usable + 2 * page;
    void* base = mmap(nullptr, m_Mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        abort();
    m_Base = static_cast<uint8_t*>(base);
    mprotect(m_Base, page, PROT_NONE);
    mprotect(m_Base + page + usable, page, PROT_NONE);
    // The data ends exactly at the rear guard page. For 5000 bytes and 4096-byte pages, usable is
    // 8192 and the data starts 7288 bytes into the mapping, leaving 3192 accessible bytes before
    // it. The pointer is therefore only as aligned as the size allows.
    m_Data = m_Base + page + usable - size;
}

GuardedBytes::~GuardedBytes()
{
    munmap(m_Base, m_Mapped);
}

double PSNR(const uint8_t* a, const uint8_t* b, size_t pixels)
{
    double sum = 0;
    for (size_t i = 0; i < pixels * 4; ++i)
        if (i % 4 != 3)
        {
            const double d = double(a[i]) - double(b[i]);
            sum += d * d;
        }
    // Equal pictures would divide by zero below. For scale, a difference of 1 in every colour
    // value gives about 48.1 dB.
    if (sum == 0)
        return 1000;
    return 10 * std::log10(255.0 * 255.0 / (sum / double(pixels * 3)));
}
