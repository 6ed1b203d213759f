/*
 * Rewrites a label on each update with the time left until an end time that is read afresh
 * whenever the component is enabled.
 */
#include "monetisation/shop/discounts/UIDiscountTimer.h"

#include "engine/base/text/TextFormat.h"
#include "engine/widgets/Label.h"
#include "monetisation/store/DiscountHelper.h"

namespace dashmere {

ENGINE_COMPONENT(UIDiscountTimer);

void UIDiscountTimer::OnEnable() {
    endTime = DiscountHelper::EndTime();
}

void UIDiscountTimer::Update() {
    const engine::TimeSpan timeLeft = endTime - engine::DateTime::UtcNow();
    // A span of exactly zero already counts as over. The message goes up again on each further
    // update while this component stays enabled.
    if (timeLeft <= engine::TimeSpan()) return object().SendUpwards("ForceEndDiscount");

    GetComponent<engine::Label>()->SetText(engine::FormatText("{0:0} day{1} {2:00}:{3:00}:{4:00}", timeLeft.days(),
                                                              timeLeft.days() == 1 ? "" : "s", timeLeft.hours(),
                                                              timeLeft.minutes(), timeLeft.seconds()));
}

}  // namespace dashmere
