#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/time/DateTime.h"
#include "engine/net/Http.h"
#include "server/Burst.h"

namespace dashmere::server {

// Thrown by a script that will not take a request, which is then answered with status 400.
class RefusedRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a script is asked.
struct Request {
    // A field of the posted form, or else of the query; empty when there is none.
    std::string Field(std::string_view name) const;

    // The same, for a text that the server keeps: a request that gives one of more than `longest` bytes is refused.
    std::string Field(std::string_view name, std::size_t longest) const;

    std::string body;
    engine::Form form;
    engine::Form query;

    // The scheme and host by which the server was reached, for addresses that lead back to it.
    std::string origin;
};

// A state file's name and the bytes that it is to hold.
struct StateFile {
    std::string name;
    std::string bytes;
};

// A stand-in for the game server that speaks its protocol. It knows nothing of sockets, and takes its clock, files
// and secret from the running services, so it serves in a program of its own as well as inside a simulated game.
class LocalServer {
public:
    struct Options {
        std::string stateFolder;

        // Empty for content/server/online_settings.txt. It is read for every request, and only while it is a file.
        std::string onlineSettingsFile;
    };

    using Script = std::function<std::string(const Request&)>;

    // Comes with all the scripts of scripts/Scripts.h. Throws when the state folder cannot take a file, rather than
    // failing at every request.
    explicit LocalServer(Options options);
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // The script's text is the whole reply.
    void Serve(const std::string& path, Script script);

    // For the game's signed forms: a wrong checksum is refused, and the text goes between the result markers.
    void ServeSigned(const std::string& path, Script script);

    // Takes a whole address or only its path and query. A script that throws is logged and answers with status 500.
    // One that the machine stops for want of descriptors or memory answers 503, one that would keep a file larger than
    // the disk reads answers 507, and one that finds a file already larger than that answers 500; each leaves the
    // state as it was, and is logged once for a burst.
    engine::HttpResponse Handle(const engine::HttpRequest& request);

    // What the scripts keep between runs, as files of the state folder. A name is never to come from a request.
    // Anything but a file in the place of one throws unread, and is set aside before a write.
    std::optional<std::string> ReadState(const std::string& name) const;
    void WriteState(const std::string& name, std::string_view bytes) const;

    // Writes them all or, when one cannot be written, none.
    void WriteState(std::initializer_list<StateFile> files) const;

    // Hands a state file to `read`, and says whether there was one that it could read. One that was read whole and on
    // which `read` throws, or anything but a file in its place, is set aside with a warning, so that the script starts
    // it afresh. A file that the disk fails to give back, or that the machine has no memory to read, is kept, and the
    // failure goes on to the request, as does one too large to read.
    bool ReadState(const std::string& name, const std::function<void(const std::string& bytes)>& read) const;

    const Options& options() const { return _options; }

private:
    void TryStateFolder() const;
    std::string PathOf(const std::string& name) const { return _options.stateFolder + '/' + name; }

    // The path to write, once anything but a file in its place or in its draft's is set aside, with a warning.
    std::string RoomFor(const std::string& name) const;

    Options _options;
    Burst _shortage, _overflow, _oversized;
    std::map<std::string, std::function<engine::HttpResponse(const Request&)>, std::less<>> _routes;
};

}  // namespace dashmere::server
