/*
 * Builds small display trees on a Stage and checks what it paints, which rectangle it calls dirty,
 * and how objects hear of joining the tree and of the pointer. The painting tests change
 * something, call render() and compare the result with a bitmap put together independently, then
 * dirtyRect() with the pixels that differ from the last picture. The event tests drive the pointer
 * and buttons, and handlers write names into a shared log whose order is then checked. Many cases
 * build on the state the case above left behind, so they cannot be reordered freely.
 */
#include <gmock/gmock.h>

#include <array>

#include "graphics/Pictures.h"
#include "platform/display/AlertView.h"
#include "platform/display/BitmapView.h"
#include "platform/display/ContextMenuView.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

/// The stage's dirty rectangle holds every pixel that changed from `before` to `after`, and is `dirty` where
/// that is given.
void expectDirty(const Stage& stage, const Bitmap& before, const Bitmap& after,
                 const std::optional<PixelRect>& dirty) {
    // An empty expectation leaves just the containment check, which lets the stage report more
    // than changed.
    const PixelRect changed = differing(after, before);
    EXPECT_EQ(stage.dirtyRect().intersected(changed), changed);
    if (dirty) {
        EXPECT_EQ(stage.dirtyRect(), *dirty);
    }
}

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// Lets a test hook into joining the stage and into destruction; either hook may be left empty.
struct Node : DisplayContainer {
    std::function<void()> whenAdded;
    std::function<void()> whenFreed;

    ~Node() override {
        if (whenFreed) whenFreed();
    }
    void onAddedToStage() override {
        if (whenAdded) whenAdded();
    }
};

// Members are destroyed in reverse order: the subscriptions go before the stage, and the log goes
// last, since handlers that write into it may live in either.
class StageTest : public testing::Test {
protected:
    // The parent owns the box as well, so a caller may drop the returned pointer.
    static std::shared_ptr<Shape> addBox(DisplayContainer& parent, const Rect& area, Argb color = RED) {
        auto box = parent.spawnChild<Shape>();
        box->drawRect(area, {.fill = color});
        return box;
    }

    // Keeps the subscription in the fixture until the test ends, so callers need not hold it.
    void on(Event<const PointerEvent&>& event, std::function<void()> handler) {
        subscriptions.push_back(event.subscribe([handler](const PointerEvent&) { handler(); }));
    }

    void note(Event<const PointerEvent&>& event, const std::string& entry) {
        on(event, [this, entry] { log.push_back(entry); });
    }

    // Moves first, so that the press and the release both meet the object at that position.
    void clickAt(Point position, PointerButton button = PointerButton::LEFT) {
        stage.movePointer(position);
        stage.pressButton(button);
        stage.releaseButton(button);
    }

    // Empties the log as it hands it over, so each check sees just what happened since the last
    // one.
    Log takeLog() { return std::exchange(log, {}); }

    Log log;
    Stage stage{200, 100};
    std::vector<Subscription> subscriptions;
};

// Local x maps to 10 + 2x, so the clip ends at 26. Red spans 10 to 30 but is covered from 20 on by
// blue, which is cut at 26, leaving widths of 10 and 6. The hidden white box would cover both if
// it were painted.
TEST_F(StageTest, PaintsInOrderThroughPlaceAlphaAndClip) {
    const auto group = stage.spawnChild<DisplayContainer>();
    group->x = 10;
    group->scaleX = 2;
    group->clipRect = Rect{0, 0, 8, 50};
    const auto red = addBox(*group, {0, 0, 10, 10});
    const auto blue = addBox(*group, {5, 0, 10, 10}, BLUE);
    addBox(*group, {0, 0, 50, 50}, WHITE)->visible = false;
    EXPECT_EQ(boundsOf(stage.render(), RED), (PixelRect{10, 0, 10, 10}));
    EXPECT_EQ(boundsOf(stage.render(), BLUE), (PixelRect{20, 0, 6, 10}));

    group->swapChildren(*red, *blue);
    red->alpha = 0.5;
    // Pixel 22 is local x 6, where both boxes lie. After the swap red is on top at half alpha,
    // which mixes about equal parts of red and blue.
    EXPECT_TRUE(isNear(stage.render().pixel(22, 5), 0xFF80007F));
}

// The picture may stand in for everything below it just while it is opaque and covers the whole
// stage. Moved by 3, it uncovers a strip 3 wide; the hole from 8 to 12 shows the red box up to 10
// and black beyond it.
TEST_F(StageTest, AFullScreenBitmapHidesOnlyWhatItCovers) {
    addBox(stage, {0, 0, 10, 10});
    const auto picture = std::make_shared<Bitmap>(200, 100, BLUE);
    const auto view = stage.spawnChild<DisplayContainer>()->spawnChild<BitmapView>(picture);
    EXPECT_EQ(stage.render(), *picture);

    view->parent()->x = 3;
    EXPECT_EQ(boundsOf(stage.render(), RED), (PixelRect{0, 0, 3, 10}));
    view->parent()->x = 0;
    picture->fill({8, 8, 4, 4}, 0);
    EXPECT_EQ(boundsOf(stage.render(), RED), (PixelRect{8, 8, 2, 2}));
    EXPECT_EQ(stage.render().pixel(11, 11), BLACK);
}

// The offsets of the holder and the view cancel out, so the picture lands at (0, 0). The box
// before it in the same holder must vanish, while what comes after it, inside the holder or
// outside, stays on top.
TEST_F(StageTest, APictureThatFillsTheStageThroughItsHolderIsPaintedOverInOrder) {
    const auto holder = stage.spawnChild<DisplayContainer>();
    holder->x = 100;
    holder->y = 50;
    addBox(*holder, {0, 0, 50, 50});
    const auto view = holder->spawnChild<BitmapView>(std::make_shared<Bitmap>(200, 100, BLUE));
    view->x = -100;
    view->y = -50;
    addBox(*holder, {0, 0, 10, 10}, GREEN);
    addBox(stage, {0, 0, 5, 5}, WHITE);
    addBox(stage, {0, 0, 5, 5}, RED)->visible = false;

    Bitmap expected(200, 100, BLUE);
    expected.fill({100, 50, 10, 10}, GREEN);
    expected.fill({0, 0, 5, 5}, WHITE);
    EXPECT_EQ(stage.render(), expected);
    // A second frame with nothing changed has to give the same pixels as the first.
    EXPECT_EQ(stage.render(), expected);
}

TEST_F(StageTest, TheDirtyRectangleHoldsEveryChangedPixel) {
    const auto picture = std::make_shared<Bitmap>(200, 100, BLUE);
    const auto holder = stage.spawnChild<DisplayContainer>();
    holder->x = 50;
    holder->spawnChild<BitmapView>(picture)->x = -50;
    const auto badge = stage.spawnChild<BitmapView>(std::make_shared<Bitmap>(10, 10, 0x80FF0000));
    const auto shape = addBox(stage, {0, 0, 5, 5});
    shape->visible = false;

    Subscription alert;
    constexpr PixelRect ALL{0, 0, 200, 100};
    // The cases run on one stage, each starting from the tree the one above left. Exact areas are
    // full rows here: one pixel changed at (0, 90) gives {0, 90, 200, 1}.
    const struct {
        std::function<void()> change;
        std::optional<PixelRect> dirty;  ///< Where it is worth stating exactly.
    } cases[] = {
        // Where it cannot report, its rows under the layers above differ from the screen's.
        {[] {}, PixelRect{0, 0, 200, 10}},
        {[&] { badge->y = 20.5; }, {}},
        {[&] { badge->scaleY = 1.7; }, {}},
        {[&] { picture->setPixel(199, 70, GREEN); }, {}},
        {[&] { badge->alpha = 0; }, {}},
        {[] {}, PixelRect{}},
        {[&] { shape->visible = true; }, {}},
        {[&] { shape->visible = false; }, PixelRect{0, 0, 200, 5}},
        // Seen through, the picture shows what lies below it, and the whole tree is painted.
        {[&] { picture->setPixel(0, 90, 0x80000000); }, ALL},
        {[&] { picture->setPixel(0, 90, BLUE); }, PixelRect{0, 90, 200, 1}},
        {[&] { holder->x = 51; }, ALL},
        {[&] { holder->x = 50; }, {}},
        // So it is under an alert; but there only the rows that differ from the last picture are dirty, and a
        // still frame has no dirty rectangle.
        {[&] { alert = stage.showAlert({.message = "Saved.", .title = "Save", .buttons = {"OK"}}, {}); }, {}},
        {[] {}, PixelRect{}},
        {[&] { picture->setPixel(0, 99, GREEN); }, PixelRect{0, 99, 200, 1}},
        {[&] { alert = {}; }, {}},
    };
    // Copied, because render() returns a reference whose pixels the next frame may change.
    Bitmap before(stage.render());
    int index = 0;
    for (const auto& [change, dirty] : cases) {
        change();
        const Bitmap& after = stage.render();
        SCOPED_TRACE(index);
        expectDirty(stage, before, after, dirty);
        ++index;
        before = Bitmap(after);
    }
}

// As a camera reports where each frame changed its picture.
TEST_F(StageTest, ABaseLayerThatReportsItsDamageIsCopiedOnlyThereAndAStillFrameHasNoDirtyRectangle) {
    const auto base = std::make_shared<Bitmap>(200, 100, BLUE);
    const auto view = stage.spawnChild<BitmapView>(base);
    const auto badge = stage.spawnChild<BitmapView>(std::make_shared<Bitmap>(10, 10, 0x80FF0000));
    constexpr PixelRect ALL{0, 0, 200, 100};
    // The view is told of `damage` after each change: an empty rectangle says that nothing
    // changed, no value says that it is not known. A badge moved from x 60 to 65 dirties its old
    // and its new place, 60 to 75. In the last case the badge starts at row 2 and the new fill
    // ends at row 95, which gives 93 full rows.
    const struct {
        std::function<void()> change;
        std::optional<PixelRect> damage;
        PixelRect dirty;
    } cases[] = {
        {[] {}, {}, ALL},  // Its first report tells nothing of what came before.
        {[] {}, PixelRect{}, {}},
        {[&] { badge->visible = false; }, PixelRect{}, {0, 0, 10, 10}},
        {[&] {
             base->fill({50, 50, 5, 5}, GREEN);
         },
         PixelRect{50, 50, 5, 5},
         {50, 50, 5, 5}},
        // What it gives where it cannot report is not known against the base layer shown last time.
        {[&] {
             base->fill({50, 50, 5, 5}, BLUE);
         },
         {},
         ALL},
        {[&] { badge->visible = true, badge->x = 60; }, PixelRect{}, {60, 0, 10, 10}},
        {[] {}, PixelRect{}, {}},
        // What lies above changes, moves and goes while the base layer reports no damage.
        {[&] { badge->bitmap = std::make_shared<Bitmap>(10, 10, 0x8000FF00); }, PixelRect{}, {60, 0, 10, 10}},
        {[&] { badge->x = 65; }, PixelRect{}, {60, 0, 15, 10}},
        {[&] { badge->x = 60; }, PixelRect{}, {60, 0, 15, 10}},
        // The damage holds part of where it lies, and what changes there widens nothing.
        {[&] {
             base->fill({0, 0, 200, 5}, WHITE);
         },
         PixelRect{0, 0, 200, 5},
         {0, 0, 200, 5}},
        {[&] {
             base->fill({0, 0, 200, 5}, BLUE), badge->y = 2;
         },
         PixelRect{0, 0, 200, 5},
         {0, 0, 200, 12}},
        {[&] {
             base->fill({0, 0, 200, 50}, WHITE), badge->visible = false;
         },
         PixelRect{0, 0, 200, 50},
         {0, 0, 200, 50}},
        {[&] { badge->visible = true; }, PixelRect{}, {60, 2, 10, 10}},
        {[&] {
             base->fill({0, 90, 5, 5}, WHITE);
         },
         {},
         {0, 2, 200, 93}},
    };
    int index = 0;
    for (const auto& [change, damage, dirty] : cases) {
        change();
        // Comes after the change and before render(), so the report belongs to the frame about to
        // be painted.
        view->addDamage(damage);
        const Bitmap& after = stage.render();
        // The expected picture reads the base afresh, so a change that the stage failed to copy
        // shows up here.
        Bitmap expected(*base);
        if (badge->visible) expected.draw(*badge->bitmap, badge->placement());
        ASSERT_EQ(after, expected) << index;
        EXPECT_EQ(stage.dirtyRect(), dirty) << index++;
    }

    // Outside the damage the layer is not read again.
    const Bitmap before(stage.render());
    // Changes the base but reports empty damage, so the stage has to keep showing its earlier
    // pixels. A layer that reports must therefore name every area it writes.
    base->fill({20, 20, 2, 2}, GREEN);
    view->addDamage(PixelRect{});
    EXPECT_EQ(stage.render(), before);
    EXPECT_EQ(stage.dirtyRect(), PixelRect{});
}

// They are layers of their own over the tree, painted again only where they or the tree changed.
TEST_F(StageTest, TheMenuAndTheAlertsAreWhatARepaintFromScratchWouldShow) {
    Stage screen{720, 480};
    constexpr PixelRect whole{0, 0, 720, 480};
    const auto camera = std::make_shared<Bitmap>(720, 480, BLUE);
    const auto view = screen.spawnChild<BitmapView>(camera);
    const auto badge = screen.spawnChild<BitmapView>(std::make_shared<Bitmap>(40, 40, 0x80FF0000));
    badge->x = badge->y = 100;
    const auto menu = screen.contextMenu = std::make_shared<ContextMenu>();
    menu->customItems = {{"One", true, {}}, {"Two", true, {}}};
    const Alert news{.message = "Saved.", .title = "Save", .buttons = {"OK"}};
    Subscription alert;
    // A menu or alert in the stage has its twin here, built from the same data. Cases that open or
    // close one must update this list too, or the expected picture no longer matches.
    std::vector<std::shared_ptr<Overlay>> shown;  // Made anew, as the stage should show them.
    // Both copies hear of the pointer, as what lies under it may be drawn differently.
    const auto moveTo = [&](Point pointer) {
        screen.movePointer(pointer);
        if (!shown.empty()) shown.back()->movePointer(pointer);
    };
    const auto click = [&](PointerButton button) {
        screen.pressButton(button);
        screen.releaseButton(button);
    };
    // Looks for the button in steps of 4 on an alert of its own, so the test does not rely on the
    // layout. The first hit is near the button's top left corner, and 8 further each way moves the
    // pointer inside.
    const Point ok = [&] {
        const AlertView scanned(news, {}, whole.toRect());
        for (double y = 0; y < 480; y += 4) {
            for (double x = 0; x < 720; x += 4) {
                if (scanned.buttonAt({x, y})) return Point{x + 8, y + 8};
            }
        }
        return Point{};
    }();
    const struct {
        std::function<void()> change;
        // Not optional, unlike in the test above: {} here is an empty rectangle and reports that
        // nothing changed.
        PixelRect damage;
        std::optional<PixelRect> dirty;  ///< Where it is worth stating exactly.
    } cases[] = {
        {[] {}, {}, {}},
        {[&] {
             camera->fill({0, 0, 50, 50}, GREEN);
         },
         {0, 0, 50, 50},
         PixelRect{0, 0, 50, 50}},
        {[&] {
             alert = screen.showAlert(news, {});
             shown = {std::make_shared<AlertView>(news, Alert::Answer(), whole.toRect())};
         },
         {},
         whole},
        {[] {}, {}, PixelRect{}},
        {[&] {
             camera->fill({300, 0, 20, 20}, GREEN);
         },
         {300, 0, 20, 20},
         PixelRect{300, 0, 20, 20}},
        {[&] { badge->x = 5; }, {}, {}},
        {[&] { moveTo(ok); }, {}, {}},
        {[] {}, {}, PixelRect{}},
        // One shown without a handler closes all the same.
        {[&] {
             click(PointerButton::LEFT);
             shown.clear();
         },
         {},
         whole},
        {[&] {
             moveTo({600, 400});
             click(PointerButton::RIGHT);
             // Opened at the point of the right click, where the stage is expected to place its
             // own menu.
             shown = {std::make_shared<ContextMenuView>(*menu, Point{600, 400}, whole.toRect())};
             camera->fill({600, 300, 50, 50}, WHITE);
         },
         {600, 300, 50, 50},
         whole},
        {[&] {
             moveTo({610, 410});
             camera->fill({600, 300, 50, 150}, GREEN);
         },
         {600, 300, 50, 150},
         {}},
        {[] {}, {}, PixelRect{}},
        {[&] {
             click(PointerButton::LEFT);
             shown.clear();
         },
         {},
         whole},
        {[] {}, {}, PixelRect{}},
    };
    Bitmap before(screen.render());
    int index = 0;
    for (const auto& [change, damage, dirty] : cases) {
        change();
        view->addDamage(damage);
        const Bitmap& after = screen.render();
        Bitmap expected(720, 480, BLACK);
        // Paints the tree over black with nothing kept from earlier frames, then lays the overlays
        // on top, as they are not part of the tree.
        screen.paint(expected, {}, {});
        for (const auto& overlay : shown) overlay->paintPlaced(expected, {}, {});
        ASSERT_EQ(after, expected) << index;
        SCOPED_TRACE(index);
        expectDirty(screen, before, after, dirty);
        ++index;
        before = Bitmap(after);
    }
}

// The rectangle, the circle and the scale that are not finite must draw nothing and leave the
// other shapes alone. The line from x 2 to x 9 includes both end pixels, so it is 8 wide, and 1
// high without smoothing into its neighbours.
TEST_F(StageTest, ThinLinesAreCrispAndWildFiguresSpoilNothing) {
    const auto shape = stage.spawnChild<Shape>();
    shape->drawRect({NOT_A_NUMBER, 0, 5, 5}, {.fill = WHITE});
    shape->drawCircle({0, 0}, INFINITE, {.line = WHITE});
    shape->drawPolyline(std::array<Point, 2>{{{2, 5}, {9, 5}}}, {.line = GREEN});
    addBox(stage, {0, 0, 50, 50})->scaleX = NOT_A_NUMBER;
    Bitmap expected(200, 100, BLACK);
    expected.fill({2, 5, 8, 1}, GREEN);
    EXPECT_EQ(stage.render(), expected);
}

TEST_F(StageTest, EachObjectHearsOnceThatItJoinedWhileTheTreeChanges) {
    const auto root = std::make_shared<Node>();
    const auto addNode = [&](const std::string& name) {
        auto node = std::make_shared<Node>();
        // Set before the node is added, since a node joining a tree already on the stage hears of
        // it during addChild().
        node->whenAdded = [this, name] { log.push_back(name); };
        root->addChild(node);
        // A plain pointer: the parent alone owns the node once this returns.
        return node.get();
    };
    Node* first = addNode("first");
    Node* removed = addNode("removed");
    addNode("last");
    // Changes the list of children while the stage is still telling them. The removed node must
    // not hear at all, and the late one, added after the last, must hear exactly once.
    first->whenAdded = [&] {
        removed->removeFromParent();
        addNode("late");
        first->removeFromParent();
    };
    EXPECT_THAT(log, IsEmpty());

    stage.addChild(root);
    // The late node hears as soon as it is added, inside the first node's handler, and so before
    // the last one.
    EXPECT_THAT(takeLog(), ElementsAre("late", "last"));
    root->removeFromParent();
    stage.addChild(root);
    // Joining again tells the remaining children anew, now in plain child order.
    EXPECT_THAT(takeLog(), ElementsAre("last", "late"));
    // Putting an object below its own descendant would close a loop, so it is refused.
    EXPECT_THROW(root->spawnChild<Node>()->addChild(root), std::invalid_argument);
}

// The test holds the survivor itself, so it outlives the root and must not keep a pointer to the
// freed parent. The other two belong to the root alone and go with it, the later one first.
TEST_F(StageTest, ChildrenGoInReverseOrderAndASurvivorHasNoParent) {
    auto root = std::make_shared<Node>();
    const auto survivor = root->spawnChild<Node>();
    for (const char* name : {"a", "b"})
        root->spawnChild<Node>()->whenFreed = [this, name] { log.push_back(name); };
    root.reset();
    EXPECT_THAT(log, ElementsAre("b", "a"));
    EXPECT_EQ(survivor->parent(), nullptr);
}

// The clip limits the group to x 20 to 30 and y 0 to 10, for painting and for the pointer alike.
// At x 25 the top box is hit; at 35 the pointer has left the clip and meets the box underneath,
// though the top box itself would reach to 50.
TEST_F(StageTest, EventsBubbleFromTheTopmostObject) {
    const auto under = addBox(stage, {0, 0, 60, 60});
    const auto group = stage.spawnChild<DisplayContainer>();
    group->x = 20;
    group->useHandCursor = true;
    group->clipRect = Rect{0, 0, 10, 10};
    const auto top = addBox(*group, {0, 0, 30, 30});
    note(under->pointerOver, "over under");
    note(top->pointerOver, "over top");
    note(top->pointerOut, "out top");
    note(top->click, "click top");
    note(group->click, "click group");
    note(stage.click, "click stage");

    clickAt({25.7, 5});
    EXPECT_THAT(takeLog(), ElementsAre("over top", "click top", "click group", "click stage"));
    // The fraction is dropped: 25.7 becomes 25.
    EXPECT_EQ(stage.pointer(), (Point{25, 5}));
    // The box itself asks for no hand; it takes the cursor from the group that holds it.
    EXPECT_EQ(stage.shownCursor(), CursorShape::HAND);
    EXPECT_EQ(stage.focus.lock(), top);

    // The middle button gives no click. Nor does a press on one object released over another, not
    // even for the stage that holds both.
    clickAt({25, 5}, PointerButton::MIDDLE);
    stage.pressButton(PointerButton::LEFT);
    stage.movePointer({35, 5});
    stage.releaseButton(PointerButton::LEFT);
    EXPECT_THAT(takeLog(), ElementsAre("out top", "over under"));
    EXPECT_EQ(stage.shownCursor(), CursorShape::AUTO);

    clickAt({150, 90});
    EXPECT_THAT(takeLog(), ElementsAre("click stage"));
}

TEST_F(StageTest, AHandlerMayFreeItsObjectOrBringItToTheTop) {
    DisplayContainer* window = stage.spawnChild<DisplayContainer>().get();
    // Weak, so that the test can see the box being freed without keeping it alive.
    const std::weak_ptr button = addBox(*window, {0, 0, 10, 10});
    on(window->pointerDown, [&] {
        // Holds the window between its removal and its return; the stage may have been its last
        // owner.
        const auto held = window->shared_from_this();
        window->removeFromParent();
        stage.addChild(held);
    });
    on(button.lock()->click, [&] { window->removeFromParent(); });
    note(window->click, "window");
    note(stage.click, "stage");
    // The press moves the window to the top and the release still counts as a click on the button.
    // The button's handler then removes the window, yet the click goes on to the window and the
    // stage, and the objects are freed once it is over.
    clickAt({5, 5});
    EXPECT_THAT(takeLog(), ElementsAre("window", "stage"));
    EXPECT_TRUE(button.expired());

    Shape* shy = addBox(stage, {0, 0, 10, 10}).get();
    // Captures a plain pointer, as a shared one would keep the box alive after its removal. With
    // the pressed box gone the release still reaches the stage, but no click does, or the stage's
    // earlier handler would have logged it.
    on(shy->pointerDown, [shy] { shy->removeFromParent(); });
    note(stage.pointerUp, "up");
    clickAt({5, 5});
    EXPECT_THAT(takeLog(), ElementsAre("up"));
}

TEST_F(StageTest, AnObjectCanNameItsPartsAsTargets) {
    // Takes every point as a hit and names one half as the target, split at x 50. The halves are
    // members without an owner of their own, so each is passed along with a shared pointer to the
    // whole object.
    struct Halves : DisplayObject {
        std::array<DisplayObject, 2> halves;

        bool hitTest(Point local, HitPath& parts) override {
            parts.emplace_back(shared_from_this(), &halves[local.x < 50 ? 0 : 1]);
            return true;
        }
    };
    const auto whole = stage.spawnChild<Halves>();
    note(whole->halves[0].pointerOut, "out left");
    note(whole->halves[1].click, "click right");
    note(whole->click, "click whole");
    stage.movePointer({10, 10});
    // Going from x 10 to 60 stays within one object but changes the part, so the left half hears
    // the pointer leave. The click starts at the right half and continues to the whole.
    clickAt({60, 10});
    EXPECT_THAT(log, ElementsAre("out left", "click right", "click whole"));
}

TEST_F(StageTest, AContextMenuTakesTheNextClickForItself) {
    const auto group = stage.spawnChild<DisplayContainer>();
    addBox(*group, {0, 0, 200, 100});
    const auto menu = group->contextMenu = std::make_shared<ContextMenu>();
    const Bitmap closed = stage.render();
    clickAt({10, 10}, PointerButton::RIGHT);
    // A menu without entries does not open, so the picture stays the same.
    EXPECT_EQ(stage.render(), closed);

    // The second handler empties the list it was chosen from and is still expected to write its
    // entry afterwards.
    menu->customItems = {{"Off", false, [this] { log.push_back("off"); }}, {"Clear", true, [&] {
                                                                                menu->customItems.clear();
                                                                                log.push_back("clear");
                                                                            }}};
    note(stage.pointerDown, "down");
    note(stage.pointerUp, "up");
    // The three clicks hit the disabled entry, a place away from the menu, and the enabled entry.
    // Each closes the menu, but just the last runs a handler, after the stage has heard the press
    // and the release. That one has to stay last, since it leaves the menu without entries.
    const struct {
        Point position;
        Log expected;
    } choices[] = {
        {{20, 20}, {"down", "up"}}, {{190, 90}, {"down", "up"}}, {{20, 45}, {"down", "up", "clear"}}};
    for (const auto& [position, expected] : choices) {
        clickAt({10, 10}, PointerButton::RIGHT);
        EXPECT_NE(stage.render(), closed);
        clickAt(position);
        EXPECT_EQ(takeLog(), expected);
        EXPECT_EQ(stage.render(), closed);
    }
}

}  // namespace
}  // namespace platform
