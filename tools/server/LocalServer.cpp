/*
 * Finds the script registered for a request's path, runs it, and turns what it returns or throws
 * into a status and a text. `Serve` and `ServeSigned` wrap scripts as routes, and `Handle` splits
 * the address, decodes the fields and is where a script's exceptions become replies. Scripts keep
 * their data through `ReadState` and `WriteState`, whose failures mostly travel up to `Handle`.
 * There is no lock here, so requests must come one at a time, as `Listen` sees to.
 */
#include "server/LocalServer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/device/storage/FileSystem.h"
#include "profile/online/GameServer.h"
#include "profile/storage/FileUtil.h"
#include "server/scripts/Scripts.h"

namespace dashmere::server {
namespace {

using engine::HttpResponse;

constexpr int BAD_REQUEST = 400;
constexpr int FORBIDDEN = 403;
constexpr int NOT_FOUND = 404;
constexpr int SERVER_ERROR = 500;
constexpr int SERVICE_UNAVAILABLE = 503;
constexpr int INSUFFICIENT_STORAGE = 507;

std::string_view WithoutHost(std::string_view url) {
    if (!engine::IsWebAddress(url)) return url;
    return url.substr(std::min(url.find('/', url.find("//") + 2), url.size()));
}

// The checksum covers the values of all the other fields, in their order.
bool IsSigned(const Request& request) {
    std::string values;
    for (const auto& [name, value] : request.form) {
        if (name != "checksum") values += value;
    }
    return GameServer::IsChecksumOf(request.Field("checksum"), values);
}

}  // namespace

std::string Request::Field(std::string_view name) const {
    // The form comes first, so a posted field hides one of the same name in the query, even when
    // the posted one is empty.
    for (const engine::Form* fields : {&form, &query}) {
        const auto field = std::ranges::find(*fields, name, &engine::Form::value_type::first);
        if (field != fields->end()) return field->second;
    }
    return {};
}

std::string Request::Field(std::string_view name, std::size_t longest) const {
    std::string text = Field(name);
    // A text of exactly `longest` bytes still passes. `Handle` sends this message back as the
    // reply's text.
    if (text.size() > longest) throw RefusedRequest(fmt::format("The {} is longer than {} bytes", name, longest));
    return text;
}

LocalServer::LocalServer(Options options) : _options(std::move(options)) {
    TryStateFolder();
    AddScripts(*this);
}

void LocalServer::TryStateFolder() const {
    constexpr const char* PROBE = ".probe";
    // Its files would otherwise be at the top of the disk.
    if (_options.stateFolder.empty()) throw std::runtime_error("the state folder has no name");
    try {
        // The probe is written as a script's own files are, so it meets the same obstacles that
        // they would.
        WriteState(PROBE, {});
        engine::FileSystem::Instance().Remove(_options.stateFolder + '/' + PROBE);
    } catch (const engine::FileError& failure) {
        throw std::runtime_error(
            fmt::format("the state folder {} cannot be written: {}", _options.stateFolder, failure.what()));
    }
}

void LocalServer::Serve(const std::string& path, Script script) {
    // The path must equal the request's up to its "?", and a second script for the same path
    // replaces the first.
    _routes[path] = [script](const Request& request) { return HttpResponse{script(request)}; };
}

void LocalServer::ServeSigned(const std::string& path, Script script) {
    _routes[path] = [script](const Request& request) {
        // Checked before the script runs, so a refused form changes nothing.
        if (!IsSigned(request)) return HttpResponse{"The checksum is wrong", FORBIDDEN};
        return HttpResponse{"<result>" + script(request) + "</result>"};
    };
}

HttpResponse LocalServer::Handle(const engine::HttpRequest& request) {
    const std::string_view target = WithoutHost(request.url);
    const std::string_view path = target.substr(0, target.find('?'));
    // For "/top?n=5" the path is "/top" and the query "n=5". Without a "?" the path is the whole
    // target, and the minimum keeps `substr` from starting past the end, which would throw.
    const std::string_view query = target.substr(std::min(path.size() + 1, target.size()));
    const auto route = _routes.find(path);
    if (route == _routes.end()) return {"There is no such script", NOT_FOUND};
    // Files and memory share one burst, so a shortage that shows itself in both ways is not logged
    // for each.
    const auto shortOf = [&](std::string_view what) -> HttpResponse {
        if (_shortage.Begins()) {
            engine::Log::Warning("The local server answers 503 while the machine is short: {}", what);
        }
        return {"The server is short of resources; try again", SERVICE_UNAVAILABLE};
    };
    // Handlers are tried in order, so the one for `std::exception` has to stay last: before the
    // others it would turn refusals and shortages into status 500.
    try {
        const std::string body = request.body.value_or("");
        const std::string origin = request.url.substr(0, request.url.size() - target.size());
        return route->second({body, engine::DecodeForm(body), engine::DecodeForm(query), origin});
    } catch (const RefusedRequest& refusal) {
        return {refusal.what(), BAD_REQUEST};
    } catch (const engine::FileUnavailable& failure) {
        return shortOf(failure.what());
    } catch (const std::bad_alloc&) {
        return shortOf("memory");
    } catch (const engine::FileTooLargeToRead& failure) {
        if (_oversized.Begins()) {
            engine::Log::Error("The local server's {} cannot read a file, which it keeps as it is: {}", path,
                               failure.what());
        }
        return {"The server cannot read what it keeps", SERVER_ERROR};
    } catch (const engine::FileTooLarge& failure) {
        if (_overflow.Begins()) {
            engine::Log::Error("The local server's {} would keep more than it reads: {}", path, failure.what());
        }
        return {"The server has no room to keep this", INSUFFICIENT_STORAGE};
    } catch (const std::exception& failure) {
        // Not held to once for a burst, unlike the failures above: each is logged.
        engine::Log::Error("The local server's {} failed: {}", path, failure.what());
        return {"The script failed", SERVER_ERROR};
    }
}

// Only a file that is not there is none. Nothing else in its place is read: a pipe with a writer would keep this
// script, and every one waiting for its turn, from ending.
std::optional<std::string> LocalServer::ReadState(const std::string& name) const {
    try {
        return engine::FileSystem::Instance().ReadFile(PathOf(name));
    } catch (const engine::FileNotFound&) {
        return std::nullopt;
    }
}

bool LocalServer::ReadState(const std::string& name, const std::function<void(const std::string&)>& read) const {
    // Gives false, so that the callers below can return it as their own answer.
    const auto setAside = [&](const std::exception& failure) {
        engine::Log::Warning("The local server sets its {} aside and starts it afresh: {}", name, failure.what());
        FileUtil::SetAside(PathOf(name));
        return false;
    };
    std::optional<std::string> stored;
    // Reading and using the file are tried apart. Here only something that is no file is set
    // aside, while a failure of the disk goes on to the caller and leaves the file in place.
    try {
        stored = ReadState(name);
    } catch (const engine::NotAFile& failure) {
        return setAside(failure);
    }
    if (!stored) return false;
    try {
        read(*stored);
        return true;
    } catch (const std::bad_alloc&) {
        // Running out of memory says nothing about the file's contents, so it must not reach the
        // handler below, which would set a good file aside.
        throw;
    } catch (const std::exception& failure) {
        return setAside(failure);
    }
}

void LocalServer::WriteState(const std::string& name, std::string_view bytes) const {
    engine::FileSystem::Instance().Replace(RoomFor(name), bytes);
}

void LocalServer::WriteState(std::initializer_list<StateFile> files) const {
    std::vector<engine::FileSystem::Replacement> replacements;
    // Room is made for every file before the first is replaced.
    for (const StateFile& file : files) replacements.push_back({RoomFor(file.name), file.bytes});
    engine::FileSystem::Instance().Replace(replacements);
}

// A folder in the place of the draft would fail every write, and a pipe would keep it from ever ending.
std::string LocalServer::RoomFor(const std::string& name) const {
    engine::FileSystem::Instance().MakeRoomFor(PathOf(name));
    return PathOf(name);
}

}  // namespace dashmere::server
