#pragma once

#include <functional>
#include <string>

namespace engine {

// How a native service answers: never inside the call that asked, but at the start of a later frame, in order.
class PlatformMessages {
public:
    // Sends the text as a message to the active object that then has that name. Without one it is lost.
    static void Post(std::string objectName, std::string message, std::string text = {}, float realDelay = 0);

    // For a service that answers through a callback.
    static void Post(std::function<void()> answer, float realDelay = 0);
};

}  // namespace engine
