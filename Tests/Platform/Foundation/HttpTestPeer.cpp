/*
 * Lets tests find the HTTP(S) test servers and ask the plain HTTP one what it received. The
 * servers' settings come from a key=value file that State() reads once per process; Port,
 * CertificatePath and Url look them up there. Requests and MultipartParts send a query through
 * Fetch to the routes /__log and /__multipart and parse the lines that come back. A test can take
 * a path from UniquePath, turn it into an address with Url, let the code under test talk to it,
 * and then ask for the requests whose targets start with that path.
 */
#include "Tests/Platform/Foundation/HttpTestPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "Platform/UIKit/NSRunLoop.h"

namespace HttpTestPeer
{
namespace
{
// The variable names a folder whose file "ports" holds one key=value pair per line. An unset
// variable or an unreadable file gives an empty map, which Port later turns into a test failure.
std::map<std::string, std::string> ReadState()
{
    std::map<std::string, std::string> values;
    const char* state = getenv("VORNA_HTTP_TEST_SERVER");
    if (state == nullptr)
        return values;
    std::ifstream in(std::string(state) + "/ports");
    std::string line;
    while (std::getline(in, line))
    {
        size_t equals = line.find('=');
        // Splits at the first '=', so a value may contain '=' itself. Lines without one are
        // skipped, and a repeated key keeps its last value.
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

const std::map<std::string, std::string>& State()
{
    // Filled on the first call and kept until the process ends, so later changes to the variable
    // or the file go unseen.
    static std::map<std::string, std::string> s_State = ReadState();
    return s_State;
}

// A plain HTTP/1.0 GET to the 127.0.0.1 server; the body.
std::string Fetch(const std::string& target)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(Port("http")));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string response;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
    {
        std::string request = "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        if (write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size()))
        {
            char buffer[65536];
            ssize_t got;
            // An HTTP/1.0 server closes the connection after its answer, so reading until the end
            // of the stream gives the whole response without looking at Content-Length.
            while ((got = read(fd, buffer, sizeof(buffer))) > 0)
                response.append(buffer, static_cast<size_t>(got));
        }
    }
    close(fd);
    // The first blank line ends the headers. Without one, as after a failed connect, the test is
    // marked as failed and the body is empty.
    size_t end = response.find("\r\n\r\n");
    EXPECT_NE(std::string::npos, end) << "no answer from the test server for " << target;
    return end == std::string::npos ? std::string() : response.substr(end + 4);
}

// Percent-encodes the text for a query string byte by byte, leaving '/' as it is: "/a b&c" becomes
// "/a%20b%26c".
std::string Escape(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    // As a signed char, a byte above 127 would be negative, which isalnum does not accept and
    // which would index kHex below its start. Byte 0xE9 gives the indices 14 and 9, so "%E9".
    for (unsigned char c : text)
    {
        if (isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.')
            escaped += static_cast<char>(c);
        else
        {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 15];
        }
    }
    return escaped;
}

// Two digits make one byte, so "4869" gives "Hi"; an odd digit at the end is dropped.
std::string Unhex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(strtol(hex.substr(i, 2).c_str(), nullptr, 16));
    return bytes;
}
} // namespace

int Port(const char* which)
{
    auto found = State().find(which);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that has a result.
    EXPECT_NE(State().end(), found) << "no test server: run through ctest (fixture vorna_http_server)";
    return found != State().end() ? atoi(found->second.c_str()) : 0;
}

// Unlike in Port, a missing entry is no test failure here, just an empty path.
std::string CertificatePath()
{
    auto found = State().find("cert");
    return found != State().end() ? found->second : std::string();
}

std::string Url(const std::string& path, const char* which)
{
    std::string which_(which);
    std::string scheme = which_ == "https" ? "https" : "http";
    std::string host = which_ == "other" ? "127.0.0.2" : "127.0.0.1";
    return scheme + "://" + host + ":" + std::to_string(Port(which)) + path;
}

// The process id keeps apart test processes that share a server, since the counter starts again at
// 1 in each of them. Outside a running test the name is "test".
std::string UniquePath(const char* route)
{
    static int s_Counter = 0;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    return std::string("/") + route + "/" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(++s_Counter);
}

// Of repeated headers the first one counts. An absent header and an empty one both give "", so
// HasHeader is needed to tell them apart.
std::string Request::Header(const std::string& name) const
{
    for (const auto& header : headers)
        if (strcasecmp(header.first.c_str(), name.c_str()) == 0)
            return header.second;
    return std::string();
}

bool Request::HasHeader(const std::string& name) const
{
    for (const auto& header : headers)
        if (strcasecmp(header.first.c_str(), name.c_str()) == 0)
            return true;
    return false;
}

std::vector<std::string> Request::HeaderNames() const
{
    std::vector<std::string> names;
    for (const auto& header : headers)
        names.push_back(header.first);
    return names;
}

std::vector<Request> Requests(const std::string& targetPrefix)
{
    std::istringstream lines(Fetch("/__log?path=" + Escape(targetPrefix)));
    std::vector<Request> requests;
    std::string line;
    // A REQUEST line starts a new entry and the lines after it fill that entry in, up to the next
    // REQUEST line. Lines before the first one are skipped.
    while (std::getline(lines, line))
    {
        if (line.compare(0, 8, "REQUEST ") == 0)
        {
            requests.emplace_back();
            std::istringstream words(line.substr(8));
            words >> requests.back().method >> requests.back().target;
        }
        else if (requests.empty())
            continue;
        else if (line.compare(0, 7, "SERVER ") == 0)
            requests.back().server = line.substr(7);
        else if (line.compare(0, 2, "H ") == 0)
        {
            size_t colon = line.find(": ", 2);
            requests.back().headers.emplace_back(line.substr(2, colon - 2), colon != std::string::npos ? line.substr(colon + 2) : "");
        }
        else if (line.compare(0, 5, "BODY ") == 0)
            requests.back().body = Unhex(line.substr(5));
    }
    return requests;
}

std::vector<std::string> MultipartParts(const std::string& targetPrefix)
{
    std::istringstream lines(Fetch("/__multipart?path=" + Escape(targetPrefix)));
    std::vector<std::string> parts;
    std::string line;
    while (std::getline(lines, line))
        if (line.compare(0, 5, "PART ") == 0)
            parts.push_back(line.substr(5));
    return parts;
}

bool RunMainLoopUntil(const std::function<bool()>& done, double seconds)
{
    // Runs the loop in short passes so that done() and the deadline are looked at often. A
    // condition that already holds returns without running the loop, and one met in the last pass
    // still counts, as done() is asked again at the end.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0.005, true);
    return done();
}
}
