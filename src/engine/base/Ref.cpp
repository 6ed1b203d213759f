/*
 * Lets references notice that their target is gone, through a counted block that both sides share.
 * The target's destructor clears the pointer in it, and whichever holder leaves last frees it.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

namespace engine {
namespace {

void Release(detail::Tether* tether) {
    if (tether && --tether->holders == 0) delete tether;
}

}  // namespace

Tracked::~Tracked() {
    if (_tether) _tether->target = nullptr;
    Release(_tether);
}

AnyRef::AnyRef(const Tracked* target) {
    if (!target) return;
    auto* tracked = const_cast<Tracked*>(target);
    // The block starts at 1 for the target itself, so its first reference makes 2.
    if (!tracked->_tether) tracked->_tether = new detail::Tether{tracked, 1};
    _tether = tracked->_tether;
    ++_tether->holders;
}

AnyRef::AnyRef(const AnyRef& other) noexcept : _tether(other._tether) {
    if (_tether) ++_tether->holders;
}

AnyRef::~AnyRef() {
    Release(_tether);
}

Tracked* AnyRef::CheckedTarget() const {
    if (Tracked* found = target()) return found;
    throw std::logic_error(_tether ? "A reference was used after its target was destroyed."
                                   : "An empty reference was used.");
}

}  // namespace engine
