#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "profile/text/StringID.h"

namespace dashmere {

// What the shops' tables share. They order their rows by name, so a row is named after its place, as "007".
namespace ShopList {

std::string RowName(int place);

// The rows take no more touches, and hear no more events, from this moment.
void Clear(const engine::Object& table);

engine::Ref<engine::Object> AddRow(const engine::Object& prefab, engine::Object& parent, int place);
engine::Ref<engine::Object> AddHeader(StringID text, engine::Object& parent, int place);

}  // namespace ShopList

}  // namespace dashmere
