// The designed window: places, sizes, pictures and the state after start-up.
#include "support/Fixture.h"

namespace tavorin::test {
namespace {

TEST(Layout, SlotsFollowTheDesignedColumns) {
    const MainModel m;
    struct Case {
        int slot, x, y;
    };
    // Each point owns slots 20*k to 20*k+19: the first ten stack in one column and the next ten in
    // a second column a little to its left, going up on points 0 to 11 and down from y 57 on
    // points 12 to 23.
    const Case cases[] = {
        {0, 719, 532},           {1, 719, 508},           {9, 719, 315},
        {10, 702, 532},          {11, 705, 508},          {20 * 12, 28, 57},
        {20 * 12 + 1, 27, 79},   {20 * 12 + 10, 15, 57},  {20 * 12 + 19, 15, 265},
        {20 * 23 + 9, 720, 265}, {20 * 11 + 10, 14, 532},
    };
    for (const Case& c : cases) {
        // Tags each failure with its slot number, since all cases share the same three checks.
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(m.PLACE[c.slot].rect.x, c.x);
        EXPECT_EQ(m.PLACE[c.slot].rect.y, c.y);
        EXPECT_EQ(m.PLACE[c.slot].rect.w, 23);
    }
    EXPECT_EQ(m.MED[9].rect.y, 525);
    EXPECT_EQ(m.CPUD[19].rect.x, 366);
    EXPECT_EQ(m.UPC[9].rect.x, 799);
    EXPECT_EQ(m.MM[15].rect.x, 192);
    EXPECT_EQ(m.CM[0].rect.y, 568);
    // Shape1 tops follow their rows: a bottom triangle starts at y 308, a top one at y 50.
    EXPECT_EQ(m.Shape1[0].rect.y, 308);
    EXPECT_EQ(m.Shape1[23].rect.y, 50);
}

TEST(Layout, ShapesAreCentredOnTheirTriangles) {
    const MainModel m;
    // Point 1's triangle spans x 705..753, point 13's 13..60.
    EXPECT_NEAR(m.Shape1[0].rect.x + 20.5, (705 + 753) / 2.0, 3);
    // x + 20.5 is the centre of a shape 41 wide (checked below); for point 1, (705 + 753) / 2 =
    // 729, so Shape1[0].rect.x must lie within 3 of 708.5.
    EXPECT_NEAR(m.Shape1[12].rect.x + 20.5, (13 + 60) / 2.0, 3);
    EXPECT_EQ(m.Shape1[5].rect.w, 41);
    EXPECT_EQ(m.Shape1[5].rect.h, 250);
}

TEST(Layout, ImageTakesItsPicturesSizeKeepingItsCorner) {
    MainModel m;
    // show() resizes the rect to the picture's own size and leaves x and y where they were.
    m.DICE[0].show(m.SAIKORO[6]);
    EXPECT_EQ(m.DICE[0].rect.x, 876);
    EXPECT_EQ(m.DICE[0].rect.w, 92);
    EXPECT_EQ(m.DICE[0].rect.h, 109);
    // Index 0 of SAIKORO holds no picture, so the image is cleared.
    m.DICE[0].show(m.SAIKORO[0]);  // no picture: shows nothing
    EXPECT_EQ(m.DICE[0].pic, Pic::None);
    m.PLACE[3].show(m.KARA);
    EXPECT_EQ(m.PLACE[3].rect.w, 32);
    EXPECT_EQ(m.PLACE[3].rect.h, 32);
}

TEST(Layout, MenuItemsInOrderWithShortcuts) {
    const MainModel m;
    ASSERT_EQ(m.menu.size(), 15u);
    EXPECT_EQ(m.item(MenuId::mnuNew).caption, "新規ゲーム(&N)");
    EXPECT_EQ(m.item(MenuId::mnuNew).shortcut, "Ctrl+N");
    EXPECT_EQ(m.item(MenuId::mnuSaveAs).shortcut, "");
    EXPECT_EQ(m.item(MenuId::mnuBGMStop).shortcut, "Ctrl+S");
    // The separator row's caption is 21 hyphens.
    EXPECT_EQ(m.item(MenuId::mnu0).caption, std::string(21, '-'));
    EXPECT_EQ(m.item(MenuId::Version).caption, "Version 8.0 ( 2016/03/10)");
    // A submenu item stores its owner's MenuId value as an int.
    EXPECT_EQ(m.item(MenuId::mnuMselect).parent, static_cast<int>(MenuId::mnuBGM));
}

TEST_F(GameTest, StartUpShowsOnlyTheTitle) {
    EXPECT_EQ(f.model().background, Pic::Title);
    EXPECT_FALSE(f.model().Label3.visible);
    for (int k = 0; k < 24; ++k) {
        EXPECT_FALSE(f.model().Shape1[k].visible);
        EXPECT_FALSE(f.model().MM[k].visible);
        EXPECT_FALSE(f.model().CM[k].visible);
    }
    for (const Image& slot : f.model().PLACE)
        EXPECT_EQ(slot.pic, Pic::None);
    EXPECT_FALSE(f.model().item(MenuId::mnuSaveAs).enabled);
    EXPECT_FALSE(f.model().item(MenuId::menCansel).enabled);
    EXPECT_TRUE(f.model().item(MenuId::mnuNew).enabled);
    EXPECT_TRUE(f.model().item(MenuId::mnuOpen).enabled);
    EXPECT_TRUE(f.model().Timer4.enabled());
    // A 5 ms interval until New Game, when the music watchdog slows to 100 ms.
    EXPECT_EQ(f.model().Timer4.interval(), 5);
    EXPECT_EQ(st.bgmFile, "bgm1.mp3");
    EXPECT_FALSE(st.movesLeft.hasValue());
}

TEST_F(GameTest, HyphenRowAndVersionLineDoNothing) {
    // The whole state is copied, so any field either command changes makes the comparison fail.
    const GameState before = st;
    command(MenuId::mnu0);
    command(MenuId::Version);
    EXPECT_EQ(st, before);
    EXPECT_TRUE(pf.errors.empty());
}

}  // namespace
}  // namespace tavorin::test
