/*
 * Passes an input through the handler tree until a node answers, and keeps the child lists in
 * order when nodes are removed or swapped.
 */
#include "views/ie.h"

#include <algorithm>

namespace brimtal {

EventCode IE::dispatch(EventCode input) {
    // An answer left from the last input would skip both the children and the node's own handler.
    result_ = EventCode::None;
    // By index, since a handler may attach or detach children.
    for (std::size_t i = 0; i < children_.size() && result_ == EventCode::None; ++i) {
        result_ = children_[i]->dispatch(input);
    }
    if (result_ == EventCode::None) {
        handleEvent(input);
    }
    lastResult_ = result_;
    return result_;
}

IE::Removal IE::removeChild(const IE* child) {
    std::erase(children_, child);
    if (savedChild_ == child) {
        savedChild_ = nullptr;
    }

    Removal removal{nullptr, children_.size()};
    const auto owned =
        std::ranges::find_if(ownedChildren_, [child](const auto& node) { return node.get() == child; });
    if (owned != ownedChildren_.end()) {
        // Moved out before the erase, which would otherwise destroy the child.
        removal.child = std::move(*owned);
        ownedChildren_.erase(owned);
    }
    return removal;
}

void IE::switchFirstChild(int index) {
    if (children_.empty()) {
        return;
    }
    if (index >= 0 && index < std::ssize(alternatives_)) {
        // Saves whichever child stood first, so after two switches in a row that is the earlier
        // alternative.
        savedChild_ = std::exchange(children_.front(), alternatives_[static_cast<std::size_t>(index)]);
    } else if (savedChild_ != nullptr) {
        children_.front() = savedChild_;
    }
}

}  // namespace brimtal
