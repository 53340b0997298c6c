#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "screen/event_code.h"
#include "screen/virtual_ui.h"

namespace brimtal {

// A node of the input-handler tree. An input is offered to its children in order, and reaches the node's
// own handler only if none of them answers.
class IE {
public:
    struct Removal {
        std::unique_ptr<IE> child;  // Null unless the node owned it.
        std::size_t childrenLeft;
    };

    // The derived class must call setSurface before the node is presented or moved.
    IE() = default;
    // The panel must outlive the node.
    explicit IE(VirtualUI* surface) : surface_(surface) {}
    virtual ~IE() = default;

    // Redraws the node on its panel, without presenting it.
    virtual void draw() = 0;
    void present() { surface_->present(); }
    void moveBy(Point delta) { surface_->moveBy(delta); }

    // The first answer from this subtree, or EventCode::None.
    EventCode dispatch(EventCode input);
    EventCode lastResult() const { return lastResult_; }

    // The child is destroyed with this node, unless it is removed before.
    template <typename Node>
    Node* addChild(std::unique_ptr<Node> child) {
        Node* added = child.get();
        addChild(added);
        ownedChildren_.push_back(std::move(child));
        return added;
    }
    // The child is only borrowed. It may be attached more than once.
    void addChild(IE* child) { children_.push_back(child); }
    // Detaches every occurrence of the child. An owned one now belongs to the result, and dies with it.
    Removal removeChild(const IE* child);

    // Alternatives are borrowed nodes that can stand in for the first child.
    void addAlternative(IE* alternative) { alternatives_.push_back(alternative); }
    // An index without an alternative brings back the child that was last put aside.
    void switchFirstChild(int index);

    static std::string intToString(int value) { return std::to_string(value); }

protected:
    // Answers with setResult, or leaves the input to the parent by setting nothing.
    virtual void handleEvent(EventCode input) = 0;

    void setSurface(VirtualUI* surface) { surface_ = surface; }
    EventCode result() const { return result_; }
    void setResult(EventCode result) { result_ = result; }

private:
    VirtualUI* surface_ = nullptr;
    EventCode result_ = EventCode::None;
    EventCode lastResult_ = EventCode::None;
    std::vector<std::unique_ptr<IE>> ownedChildren_;
    std::vector<IE*> children_;
    std::vector<IE*> alternatives_;
    IE* savedChild_ = nullptr;
};

}  // namespace brimtal
