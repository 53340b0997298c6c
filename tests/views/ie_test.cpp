/*
 * Tests how a tree of input nodes passes events round and who owns its nodes. The tests build
 * small trees of probes that share one log, and the string left in it shows the order in which
 * nodes were asked and destroyed.
 */
#include "views/ie.h"

#include <gtest/gtest.h>

#include "screen/al5_ui.h"

namespace brimtal {
namespace {

// Writes its name to the log when it is asked, and with a '~' when it is destroyed.
class Probe final : public IE {
public:
    Probe(std::string& log, char name, EventCode answer = EventCode::None)
        : log_(log), name_(name), answer_(answer) {}
    ~Probe() override { log_ += {'~', name_}; }
    void draw() override {}
    using IE::setSurface;

private:
    void handleEvent(EventCode /*input*/) override {
        log_ += name_;
        setResult(answer_);
    }

    std::string& log_;
    char name_;
    EventCode answer_;
};

// Children come before their parent, so the silent tree reads b, a, r. Once c answers, neither d
// nor r is asked, and the log ends at c.
TEST(InputTree, AsksDepthFirstAndStopsAtTheFirstAnswer) {
    std::string log;
    Probe root(log, 'r');
    root.addChild(std::make_unique<Probe>(log, 'a'))->addChild(std::make_unique<Probe>(log, 'b'));
    EXPECT_EQ(root.dispatch(EventCode::Up), EventCode::None);
    EXPECT_EQ(std::exchange(log, {}), "bar");

    root.addChild(std::make_unique<Probe>(log, 'c', EventCode::EndTurn));
    root.addChild(std::make_unique<Probe>(log, 'd'));
    EXPECT_EQ(root.dispatch(EventCode::Up), EventCode::EndTurn);
    EXPECT_EQ(root.lastResult(), EventCode::EndTurn);
    EXPECT_EQ(log, "bac");
}

TEST(InputTree, RemovedChildIsHandedBackAndAnAttachedOneDiesOnceWithItsParent) {
    std::string log;
    // Outlives the block and so keeps a alive, which is why no ~a is in the log. It is declared
    // after the log, to which a still writes when it goes.
    IE::Removal removal;
    {
        Probe root(log, 'r');
        Probe* leaving = root.addChild(std::make_unique<Probe>(log, 'a'));
        root.addChild(leaving);
        // b is attached twice: it is asked twice and counts as two children, but is destroyed
        // once.
        root.addChild(root.addChild(std::make_unique<Probe>(log, 'b')));

        removal = root.removeChild(leaving);
        EXPECT_EQ(removal.child.get(), leaving);
        EXPECT_EQ(removal.childrenLeft, 2U);
        root.dispatch(EventCode::Up);
    }
    EXPECT_EQ(log, "bbr~r~b");
}

TEST(InputTree, NodeMadeWithoutASurfacePresentsTheOneItSetsLater) {
    struct CountingPanel final : Al5UI {
        int presents = 0;
        void present() override { ++presents; }
    } panel;
    std::string log;
    Probe node(log, 'n');

    node.setSurface(&panel);
    node.present();

    EXPECT_EQ(panel.presents, 1);
}

TEST(InputTree, AlternativeStandsInForTheFirstChild) {
    std::string log;
    Probe alternative(log, 'x');
    Probe root(log, 'r');
    root.addChild(std::make_unique<Probe>(log, 'a'));
    root.addAlternative(&alternative);

    // Of these three, only index 0 picks the alternative; -1 and 1 lead to a.
    for (const int index : {-1, 0, 1}) {
        root.switchFirstChild(index);
        root.dispatch(EventCode::Up);
    }

    EXPECT_EQ(log, "arxrar");
}

}  // namespace
}  // namespace brimtal
