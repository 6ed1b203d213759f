#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/base/Value.h"

namespace engine {

// A picture that materials draw with; (0, 0) is its top left corner and (1, 1) its bottom right. A file's is kept
// packed and is decoded when its pixels are needed. It goes to the graphics driver when it is first drawn, and then
// only the driver keeps it: should its pixels be asked for again, the file is read again.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct Sampling {
        bool repeats = false;
        bool hasMipmaps = false;
    };

    // art/textures/<name>.png, shared by all who ask. It repeats and has mipmaps. Throws `ContentError`.
    static std::shared_ptr<Texture> Load(std::string_view name);
    static std::shared_ptr<Texture> FromContent(const Value& name);
    static bool Exists(std::string_view name);

    // Lets a loaded texture go once its last user has.
    static void Unload(const std::string& name);

    // A texture of its own from any picture in the content, such as "art/sprites/atlas.png".
    static std::shared_ptr<Texture> FromFile(const std::string& path);

    static std::shared_ptr<Texture> Create(Image image);

    // A clear picture of one byte a pixel, as for glyphs: white, with the byte as its alpha. Only `WriteCoverage` draws
    // on it, and it has no `image()`.
    static std::shared_ptr<Texture> CreateCoverage(int width, int height);

    // Nothing when the bytes are no picture.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    const std::string& name() const { return _name; }
    int width() const { return (_image.width > 0 ? _image : image()).width; }
    int height() const { return (_image.height > 0 ? _image : image()).height; }
    const Image& image() const;

    bool isCoverage() const { return !_coverage.empty(); }
    std::span<const std::uint8_t> coverage() const { return _coverage; }

    // Whether its pixels are still a file's, which nothing has written over.
    bool isPacked() const { return !_path.empty(); }

    // The picture at each smaller size down to one pixel, as drawing it shrunk needs when it has mipmaps. Those made
    // with a decoding ahead are handed over once; otherwise they are made now.
    std::vector<Image> TakeMipmaps() const;

    // Begins decoding a picture from a file on another thread, with its mipmaps, unless its pixels are at hand. The
    // driver lets go of a picture that the window has outgrown, and it is decoded again.
    void DecodeAhead();

    // Those whose decoding ahead has finished since this was last asked, and that nobody has drawn yet. Until they go
    // to the driver, their pixels and mipmaps take as much memory again as the driver's copy will.
    static std::vector<std::shared_ptr<Texture>> TakeDecodedAhead();

    // Whether it is a file's picture, not yet decoded, that takes too long to decode within a frame.
    bool isLarge() const;

    // Decodes ahead a picture that is large. False for any other.
    bool DecodeAheadIfLarge();

    // Frees the pixels, and the file's bytes, if the file can be read again.
    void ReleasePixels();

    // Replaces the pixels of a rectangle whose top left corner is (x, y).
    void Write(int x, int y, const Image& patch);

    // The same on a coverage texture, with one byte a pixel.
    void WriteCoverage(int x, int y, int width, int height, std::span<const std::uint8_t> coverage);

    // The rows written since this was last asked, as the first and the one after the last.
    std::pair<int, int> TakeChangedRows() { return std::exchange(_changedRows, {}); }

    // Settle it before the texture is first drawn.
    Sampling sampling;

private:
    struct Decoded {
        std::optional<Image> picture;
        std::vector<Image> mipmaps;
    };

    void NoteChangedRows(int first, int end);

    std::string _name;
    std::string _path;
    mutable std::string _file;
    mutable std::future<Decoded> _decoding;
    mutable Image _image;
    std::vector<std::uint8_t> _coverage;
    mutable std::vector<Image> _mipmaps;
    std::pair<int, int> _changedRows;
};

}  // namespace engine
