/*
 * Fills a label from the text table, but only if an id is set and the label is still empty.
 */
#include "ui/widgets/labels/LocalizedText.h"

#include "engine/widgets/Label.h"
#include "profile/text/Strings.h"

namespace dashmere {

ENGINE_COMPONENT(LocalizedText);

void LocalizedText::OnCreate() {
    const auto label = GetComponent<engine::Label>();
    if (id && label->text().empty()) label->SetText(Strings::Get(*id));
}

}  // namespace dashmere
