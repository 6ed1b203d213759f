#pragma once

namespace engine {

// An OpenGL ES 3 context with no window, which needs no display. It is current for as long as it lives.
class OffscreenContext {
public:
    // Throws when the machine has none to give.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
