#pragma once

#include <stddef.h>
#include <stdint.h>

#include <atomic>
#include <string>
#include <thread>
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

// An HTTP server on 127.0.0.1 that answers with the file's length, sends its first bytes at once
// and then the rest a few at a time, a fifth of a second apart: a movie dripping in.
class DripServer
{
public:
    explicit DripServer(std::vector<char> body, size_t atOnce = 0);
    ~DripServer();
    DripServer(const DripServer&) = delete;
    DripServer& operator=(const DripServer&) = delete;
    int Port() const { return m_Port; }

private:
    void Serve();
    std::vector<char> m_Body;
    size_t m_AtOnce;
    int m_Socket = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{ false };
    std::thread m_Thread;
};

// openssl s_server serving the scratch folder's files over https with a certificate made for the
// test (self-signed, for the host name given: an IP address or a DNS name).
class TLSServer
{
public:
    explicit TLSServer(const std::string& host);
    ~TLSServer();
    TLSServer(const TLSServer&) = delete;
    TLSServer& operator=(const TLSServer&) = delete;
    int Port() const { return m_Port; }
    // The certificate as a PEM file, to be trusted.
    const std::string& Certificate() const { return m_Certificate; }

private:
    int m_Process = -1;
    int m_Port = 0;
    std::string m_Certificate;
};

// The test's scratch folder (made on first use, removed when the program ends).
const std::string& MovieTestFolder();
// The movie rewritten with its index first, as a server streams it (a path in the scratch folder).
std::string StreamableMovie(const std::string& movie, const std::string& name);
// Runs a shell command; true when it exits with 0.
bool RunMovieCommand(const std::string& command);
// A shell command's standard output.
std::vector<uint8_t> MovieCommandOutput(const std::string& command);

// Bytes with an inaccessible page right after their end and right before their start: a write
// past either end faults at once.
class GuardedBytes
{
public:
    explicit GuardedBytes(size_t size);
    ~GuardedBytes();
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    uint8_t* Data() const { return m_Data; }

private:
    uint8_t* m_Base = nullptr;
    uint8_t* m_Data = nullptr;
    size_t m_Mapped = 0;
};

// The peak signal-to-noise ratio of two RGBA pictures over their colour channels, in dB (1000 when equal).
double PSNR(const uint8_t* a, const uint8_t* b, size_t pixels);
