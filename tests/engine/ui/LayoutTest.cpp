/*
 * Checks where widgets land on the screen for anchors, rows, columns, grids, scaled canvases and
 * both writing directions. Tests describe elements in XML, change a property, the language or the
 * screen size, and read the boxes straight away, without stepping the engine in between. Expected
 * boxes are worked out by hand, mostly for a canvas of 1280 by 720.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetTest.h"

namespace Testing {
namespace {

using namespace Engine;
using LayoutTest = WidgetTest;

TEST_F(LayoutTest, PlacesBoxesAndMirrorsThemForRightToLeft) {
    // Each box is given for left to right. In the padded row, 20 + 30 plus the default gap of 10
    // and a padding of 5 on both sides make 70, because the inactive child and the anchored one
    // take no room. In the row that grows, 1280 - 80 = 1200 is shared 1 to 2, so X starts at 80 +
    // 400 = 480 and is 800 wide. The 320 wide grid fits three cells of 100 with two gaps, so the
    // fifth cell is the second of the second row.
    const std::pair<const char*, Rect> cases[] = {
        {R"(<Widget name="X" anchor="top-right" size="100 50" margin="10"/>)", At(1170, 10, 100, 50)},
        {R"(<Widget name="X" anchor="fill-bottom" height="50" margin="10 0 30 5"/>)", At(10, 665, 1240, 50)},
        {R"(<Widget name="X" anchor="0.25 0.5" size="100"/>)", At(270, 310, 100, 100)},
        {R"(<Widget name="X" anchor="0.25 0.5" pivot="1 1" size="100" scale="2"/>)", At(120, 160, 200, 200)},
        {R"(<Object><Image name="X" anchor="top-left" sprite="glyphs/shop" height="32"/></Object>)", At(0, 0, 32, 32)},
        {R"(<Row name="X" anchor="top-left" padding="5"><Widget size="20"/><Widget size="99" active="false"/>
            <Widget size="30 40"/><Widget size="500" anchor="center"/></Row>)",
         At(0, 0, 70, 50)},
        {R"(<Row gap="0"><Widget width="80"/><Widget grow="1"/><Widget name="X" grow="2" height="20"/></Row>)",
         At(480, 350, 800, 20)},
        {R"(<Row gap="0"><Widget grow="1" maxWidth="80"/><Widget name="X" grow="1" alignSelf="stretch"/></Row>)",
         At(80, 0, 1200, 720)},
        {R"(<Row justify="between" alignItems="end"><Widget size="10"/><Widget name="X" size="10"/></Row>)",
         At(1270, 710, 10, 10)},
        {R"(<Column padding="20 0 0 0"><Widget height="100"/>
            <ScrollList name="X"><Widget height="5000"/></ScrollList><Widget height="100"/></Column>)",
         At(20, 110, 1260, 500)},
        {R"(<Grid anchor="top-left" width="320" cellSize="100">
            <Widget/><Widget/><Widget/><Widget/><Widget name="X"/></Grid>)",
         At(110, 110, 100, 100)},
        {R"(<Grid columns="2" gap="0"><Widget height="30"/><Widget/><Widget name="X"/></Grid>)", At(0, 30, 640, 30)},
        {R"(<Grid rows="2" cellSize="50" gap="0"><Widget/><Widget/><Widget name="X"/></Grid>)", At(50, 0, 50, 50)},
        {R"(<Column anchor="top-left" width="200" active="false"><Widget height="30"/><Widget name="X" height="5"/>
            </Column>)",
         At(0, 40, 200, 5)},
    };
    for (const auto& [elements, box] : cases) {
        SCOPED_TRACE(elements);
        Translations::SetLanguage("en");
        Show(elements);
        EXPECT_EQ(Box("X"), box);
        Translations::SetLanguage("fa");
        // Mirroring puts the old right edge at the same distance from the left: a box from 1170 to
        // 1270 now starts at 1280 - 1270 = 10. The elements are not shown again, so the switch
        // must move what is already there.
        EXPECT_EQ(Box("X"), At(1280 - box.max.x, box.min.y, box.size().x, box.size().y));
    }
}

TEST_F(LayoutTest, AWidgetCanKeepItsInsideUnmirrored) {
    Translations::SetLanguage("fa");
    Show(R"(<Row anchor="top-left" width="200" leftToRight="true"><Widget name="X" size="50"/></Row>)");
    // The row itself is mirrored to 1280 - 200 = 1080, but its child still starts at its left
    // edge.
    EXPECT_EQ(Box("X"), At(1080, 0, 50, 50));
}

TEST_F(LayoutTest, FollowsChangesAtOnce) {
    Show(R"(<Column name="List" anchor="top-left" gap="0"><Widget name="A" size="10"/><Widget name="B" size="20"/>
            <Object><Widget name="C" size="30"/></Object></Column>)");
    EXPECT_EQ(Box("C").min.y, 30);
    The("A").object().SetActive(false);
    EXPECT_EQ(Box("C").min.y, 20);
    // A height set while the widget is inactive counts as soon as it is shown: 15 + 20 puts C at
    // 35.
    The("A").SetHeight(15);
    The("A").object().SetActive(true);
    EXPECT_EQ(Box("C").min.y, 35);
    // In front means last among the siblings, so with B gone C comes first. The column is then 5 +
    // 15 = 20 high and as wide as C.
    The("A").object().BringToFront();
    The("B").object().Destroy();
    EXPECT_EQ(Box("C").min.y, 0);
    The("C").SetSize({70, 5});
    EXPECT_EQ(Box("List"), At(0, 0, 70, 20));
}

TEST_F(LayoutTest, ACanvasScalesToHoldItsLeastSizeBesideReservedEdges) {
    Show(R"(<Widget name="All"/><Canvas name="Over" fullScreen="true"/>)");
    runtime.Resize({1024, 768});
    // The smaller ratio decides the scale: 1024 / 1280 = 0.8 against 768 / 720, so the height
    // grows to 768 / 0.8 = 960.
    EXPECT_EQ(The("All").size(), Vec2(1280, 960));
    runtime.Resize({2400, 1080});
    EXPECT_EQ(The("All").size(), Vec2(1600, 720));

    Interface::current().reservedEdges.top = 120;
    EXPECT_EQ(The("All").size(), Vec2(1920, 720));
    // The reserved 120 units are taken at the earlier scale of 1.5, which makes 180 pixels. The
    // 900 left give a scale of 900 / 720 = 1.25 and a width of 2400 / 1.25 = 1920. The full-screen
    // canvas ignores the reserve.
    EXPECT_EQ(Box("All"), At(0, 180, 2400, 900));
    EXPECT_EQ(Box("Over"), At(0, 0, 2400, 1080));
}

TEST_F(LayoutTest, PutsAPivotOnAScreenPixelInEitherDirection) {
    runtime.Resize({2560, 1440});
    Show(
        R"(<Widget margin="100" scale="0.5"><Widget name="X" anchor="top-left" pivot="0.5 1" size="40 10"/></Widget>)");
    for (const char* language : {"en", "fa"}) {
        Translations::SetLanguage(language);
        The("X").PlaceAtScreen({500, 300});
        // The screen doubles each unit and the parent halves it, so X measures 40 by 10 pixels.
        // Its pivot is at the middle of the bottom edge, hence 500 - 20 and 300 - 10.
        EXPECT_EQ(Box("X"), At(480, 290, 40, 10));
        EXPECT_EQ(The("X").ScreenToLocal({500, 300}), Vec2(20, 10));
    }
}

} // namespace
} // namespace Testing
