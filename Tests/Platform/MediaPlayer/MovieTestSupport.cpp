#include "Tests/Platform/MediaPlayer/MovieTestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
// The test's scratch folder, removed with what is in it when the program ends.
struct ScratchFolder
{
    std::string path;
    ScratchFolder()
    {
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

SilentServer::SilentServer()
{
    m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_Socket < 0 || bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(m_Socket, 8) != 0 ||
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    m_Port = ntohs(address.sin_port);
}

SilentServer::~SilentServer()
{
    if (m_Socket >= 0)
        close(m_Socket);
}

std::vector<char> ReadMovieTestFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string WriteMovieTestFile(const std::string& name, const std::vector<char>& data, size_t length)
{
    static ScratchFolder folder;
    const std::string path = folder.path + "/" + name;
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
            const double at = double(i / 2 - 1) + a / (a - b);
            if (first < 0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    return crossings > 1 ? (crossings - 1) * rate / (last - first) : 0;
}
