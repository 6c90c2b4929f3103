#pragma once

#include <string>
#include <vector>

// A TCP port on 127.0.0.1 that takes connections and never answers: a stalled movie server.
class SilentServer
{
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int Port() const { return m_Port; }

private:
    int m_Socket = -1;
    int m_Port = 0;
};

std::vector<char> ReadMovieTestFile(const std::string& path);
// A file of the first bytes of the data in a fresh folder of the test; its path.
std::string WriteMovieTestFile(const std::string& name, const std::vector<char>& data, size_t length);
// The tone's frequency in a stretch of interleaved stereo samples, by its rising zero crossings.
double ToneFrequency(const std::vector<float>& stereo, int rate);
