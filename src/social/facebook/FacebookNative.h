#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Services.h"

namespace dashmere {

// The device's side of `FacebookSession`. Enumerations cross as their names and parameters as a JSON object, and an
// operation that gives false has been refused. This one is that of a phone without the network: no login opens.
class FacebookNative {
public:
    using Text = std::string_view;

    virtual ~FacebookNative() = default;

    static FacebookNative& Instance() { return engine::Service<FacebookNative>(); }

    // Begins a session, whose state messages carry this cookie.
    virtual bool Init(int cookie, const std::optional<std::string>& permissions, Text audience);
    virtual bool OpenForRead();
    virtual void Close(bool clearToken);
    const std::string& GetState() const { return _state; }

    virtual bool GraphRequest(Text /*path*/, Text /*parameters*/, Text /*method*/, int /*cookie*/) { return false; }
    virtual bool ShowDialog(Text /*action*/, Text /*parameters*/, int /*cookie*/) { return false; }

    virtual bool RequestNewReadPermissions(Text /*permissions*/) { return false; }
    virtual bool RequestNewPublishPermissions(Text /*permissions*/, Text /*audience*/) { return false; }
    virtual bool CanShowNativeShareDialog() { return false; }
    virtual bool ShowNativeShareDialog(Text /*parameters*/, int /*cookie*/) { return false; }
    virtual bool UploadPhoto(Text /*png*/, Text /*graphPath*/, Text /*caption*/, int /*cookie*/) { return false; }
    virtual bool UploadPhotoFile(Text /*path*/, Text /*graphPath*/, Text /*caption*/, int /*cookie*/) { return false; }
    virtual std::string GetAccessToken() { return {}; }
    virtual double GetExpirationUnixSeconds() { return 0; }
    virtual std::vector<std::string> GetPermissions() { return {}; }
    virtual std::string GetLoginType() { return "NONE"; }
    virtual std::string GetAndroidKeyHash() { return {}; }
    virtual void SetLoggingLevel(Text /*level*/) {}
    virtual bool Test() { return false; }

protected:
    // Takes the state at once, and tells the session in a later frame. `error` is a JSON object.
    void ChangeState(Text state, Text error = "null");

    // Answers a graph request or a dialog. `result` and `error` are JSON.
    static void CompleteRequest(int cookie, Text result, Text error = "null");
    static void CompleteDialog(int cookie, Text result, Text error = "null");

    std::string _state = "CREATED";

private:
    int _cookie = 0;
};

}  // namespace dashmere
