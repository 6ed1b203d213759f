/*
 * Builds and empties the tables of the shops, giving each added row the name that sets its place.
 */
#include "monetisation/shop/ShopList.h"

#include <fmt/format.h>

#include "engine/scene/content/Prefabs.h"
#include "engine/widgets/Label.h"
#include "profile/text/Strings.h"

namespace dashmere {

std::string ShopList::RowName(int place) {
    // The zeros make text order match number order: "009" comes before "010", while "9" would come
    // after "10". This holds up to 999.
    return fmt::format("{:03}", place);
}

void ShopList::Clear(const engine::Object& table) {
    for (const auto& row : table.children()) {
        row->SetActive(false);
        row->Destroy();
    }
}

engine::Ref<engine::Object> ShopList::AddRow(const engine::Object& prefab, engine::Object& parent, int place) {
    auto row = prefab.Instantiate(parent);
    row->SetName(RowName(place));
    return row;
}

engine::Ref<engine::Object> ShopList::AddHeader(StringID text, engine::Object& parent, int place) {
    auto header = AddRow(*engine::Prefabs::Load("Shop/Header"), parent, place);
    // A label that is switched off in the prefab is found too.
    header->GetComponentInChildren<engine::Label>(engine::Inactive::Include)->SetText(Strings::Get(text));
    return header;
}

}  // namespace dashmere
