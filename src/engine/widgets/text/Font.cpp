/*
 * Loads fonts by name and keeps them for later calls. A font is a size plus a typeface, and fonts
 * that list the same files share one typeface. `Effective` lets a replacement stand in for a font,
 * and follows it one step only.
 */
#include "engine/widgets/text/Font.h"

#include <map>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/base/Services.h"
#include "engine/scene/content/Fields.h"
#include "engine/widgets/text/Typeface.h"

namespace engine {
namespace {

struct LoadedFonts {
    std::map<std::string, std::shared_ptr<Font>> byName;
    // Keyed by the whole list, so the same files in another order make another typeface.
    std::map<std::vector<std::string>, std::shared_ptr<Typeface>> typefaces;
};

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& name) {
    LoadedFonts& fonts = Service<LoadedFonts>();
    // The reference stays valid while the map grows. An entry still empty after an unfinished load
    // is tried again.
    std::shared_ptr<Font>& loaded = fonts.byName[name];
    if (loaded) return loaded;

    const Value description = Content::Instance().Document("content/fonts/" + name + ".yaml");
    const auto files = ReadAs<std::vector<std::string>>(description.Required("files"));
    if (files.empty()) description["files"].Fail("must name a font file");
    std::shared_ptr<Typeface>& typeface = fonts.typefaces[files];
    if (!typeface) typeface = std::make_shared<Typeface>(files);

    auto font = std::make_shared<Font>();
    font->_typeface = typeface;
    font->_size = description.Required("size").AsFloat();
    return loaded = font;
}

const Font& Font::Effective() const {
    const std::shared_ptr<Font> other = replacement();
    return other ? *other : *this;
}

}  // namespace engine
