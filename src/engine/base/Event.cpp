/*
 * Each change to a subscriber list begins with a copy from Survivors, which is where subscribers
 * whose owner is gone get swept out. Between changes they merely stay in the list and are skipped.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace engine::detail {

Subscribers::operator bool() const {
    return _list && !std::ranges::all_of(*_list, &Subscriber::isGone);
}

void Subscribers::RemoveAll(const Tracked* owner) {
    auto list = Survivors();
    std::erase_if(list, [&](const Subscriber& subscriber) { return subscriber.owner.target() == owner; });
    _list = std::make_shared<std::vector<Subscriber>>(std::move(list));
}

void Subscribers::Append(const Tracked* owner, MethodId method, std::shared_ptr<void> handler) {
    auto list = Survivors();
    // Whether there was an owner is stored apart, since an empty reference alone could not tell a
    // handler without an owner from one whose owner is gone.
    list.push_back({AnyRef(owner), owner != nullptr, method, std::move(handler)});
    _list = std::make_shared<std::vector<Subscriber>>(std::move(list));
}

void Subscribers::RemoveLast(const Tracked* owner, MethodId method) {
    auto list = Survivors();
    const auto last = std::find_if(list.rbegin(), list.rend(), [&](const Subscriber& subscriber) {
        return subscriber.owner.target() == owner && subscriber.method == method;
    });
    // The base of a reverse iterator lies one past its element, hence the step: removing A from A,
    // B, A leaves A, B.
    if (last != list.rend()) list.erase(std::next(last).base());
    _list = std::make_shared<std::vector<Subscriber>>(std::move(list));
}

std::vector<Subscribers::Subscriber> Subscribers::Survivors() const {
    std::vector<Subscriber> survivors;
    if (_list) std::ranges::remove_copy_if(*_list, std::back_inserter(survivors), &Subscriber::isGone);
    return survivors;
}

}  // namespace engine::detail
