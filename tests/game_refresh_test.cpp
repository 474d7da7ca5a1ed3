// The board redraw from the record, and the derived fields.
#include "core/Texts.h"
#include "support/Fixture.h"

namespace tavorin::test {
namespace {

// Scans all 480 point slots (24 points of 20) and returns, in order, those showing pic.
std::vector<int> slotsShowing(const MainForm& f, Pic pic) {
    std::vector<int> out;
    for (int s = 0; s < 480; ++s)
        if (f.model().PLACE[s].pic == pic) out.push_back(s);
    return out;
}

// Expands inclusive spans, so {{0, 1}, {5, 6}} gives 0, 1, 5, 6.
std::vector<int> range(std::initializer_list<std::pair<int, int>> spans) {
    std::vector<int> out;
    for (auto [a, b] : spans)
        for (int s = a; s <= b; ++s)
            out.push_back(s);
    return out;
}

TEST_F(GameTest, StartingPositionSlots) {
    FormProbe::setPosition(f, {.mine = kStartingBoard, .coms = kStartingBoard, .dice = {5, 0}});
    FormProbe::refreshBoard(f);
    // The player's indices 0, 11, 16 and 18 fill 2, 5, 3 and 5 slots from 20 × index.
    EXPECT_EQ(slotsShowing(f, Pic::CheckerM), range({{0, 1}, {220, 224}, {320, 322}, {360, 364}}));
    // COM's same board is mirrored by 23 − index, so its 0, 11, 16 and 18 appear at the player's
    // 23, 12, 7 and 5.
    EXPECT_EQ(slotsShowing(f, Pic::CheckerC),
              range({{100, 104}, {140, 142}, {240, 244}, {460, 461}}));
    EXPECT_EQ(slotsShowing(f, Pic::Blank).size(), 480u - 30u);
    for (const auto* side : {&f.model().MED, &f.model().CPUD, &f.model().UPM, &f.model().UPC})
        for (const Image& slot : *side)
            EXPECT_EQ(slot.pic, Pic::Blank);
    EXPECT_EQ(st.comCanBearOff, 0);
    EXPECT_EQ(st.myCanBearOff, 0);
    EXPECT_EQ(st.comExcess, 0);
    EXPECT_EQ(f.model().Label2.text, "You can move 5 steps.");
    EXPECT_TRUE(f.model().Label3.visible);
    // Label3 shows the 2 moves with the blank kept for the sign.
    EXPECT_EQ(f.model().Label3.text, " 2 回");
}

TEST_F(GameTest, LabelsOnlyOnThePlayersTurn) {
    // On both of these turn values the refresh leaves the text set just before in Label2 and hides
    // Label3.
    for (int16_t ts : {1, 2}) {
        changePosition([&](Position& p) { p.turn = ts; });
        FormProbe::window(f).Label2.text = texts().comsTurn;
        FormProbe::refreshBoard(f);
        EXPECT_EQ(f.model().Label2.text, texts().comsTurn);
        EXPECT_FALSE(f.model().Label3.visible);
    }
}

// A zero keeps the blank of its sign, like any number the labels show.
TEST_F(GameTest, ZeroInALabelKeepsItsBlank) {
    FormProbe::setPosition(f, {.moves = 0});
    FormProbe::refreshBoard(f);
    EXPECT_EQ(f.model().Label3.text, " 0 回");
    EXPECT_EQ(f.model().Label2.text, "You can move 0 steps.");
}

TEST_F(GameTest, DerivedFields) {
    struct Case {
        const char* com;
        int comBar, comOff;
        int canBearOff, excess;
    };
    // COM can bear off only with every checker on 18 to 23 and none on the bar. Excess is 1 once
    // its checkers total more than 15, for example 13 on the board plus 3 off makes 16.
    const Case cases[] = {
        {"18:5 19:5 23:5", 0, 0, 1, 0},  // all home
        {"18:5 19:5 23:3", 2, 0, 0, 0},  // on the bar: not yet
        {"17:1 23:14", 0, 0, 0, 0},      // one outside home
        {"23:13", 0, 3, 1, 1},           // 16 in all
        {"23:12", 0, 3, 1, 0},           // exactly 15
        {"", 0, 15, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.com);
        changePosition([&](Position& p) {
            p.coms = c.com;
            p.comBar = c.comBar;
            p.comOff = c.comOff;
        });
        FormProbe::refreshBoard(f);
        EXPECT_EQ(st.comCanBearOff, c.canBearOff);
        EXPECT_EQ(st.comExcess, c.excess);
    }
    changePosition([](Position& p) {
        p.mine = "18:15";
        p.myBar = 1;
    });
    FormProbe::refreshBoard(f);
    EXPECT_EQ(st.myCanBearOff, 0);
    changePosition([](Position& p) { p.myBar = 0; });
    FormProbe::refreshBoard(f);
    EXPECT_EQ(st.myCanBearOff, 1);
}

TEST_F(GameTest, SideSlotsAndFullPoints) {
    // Two on COM's bar fill CPUD 0 and 1. Fifteen off fill UPM 0 to 14. Fifteen on index 7 fit in
    // its 20 slots, 140 to 154.
    FormProbe::setPosition(f, {.mine = "7:15", .comBar = 2, .myOff = 15, .comOff = 0});
    FormProbe::refreshBoard(f);
    EXPECT_EQ(f.model().CPUD[1].pic, Pic::CheckerC);
    EXPECT_EQ(f.model().CPUD[2].pic, Pic::Blank);
    EXPECT_EQ(f.model().UPM[14].pic, Pic::CheckerM);
    EXPECT_EQ(f.model().UPM[15].pic, Pic::Blank);
    EXPECT_EQ(slotsShowing(f, Pic::CheckerM), range({{140, 154}}));
}

// Counts and dice no game can reach, as a loaded file may hold them.
TEST_F(GameTest, OutOfRangeValuesStayInsideTheirSlots) {
    FormProbe::setPosition(f, {.mine = "0:30000 23:25",
                               .coms = "0:-5 1:21",
                               .myBar = 999,
                               .comBar = -3,
                               .myOff = -32768,
                               .comOff = 32767,
                               .dice = {0, 7, 99, -1}});
    FormProbe::refreshBoard(f);
    // Each count is drawn within 0 to 20 slots. 30000 on index 0 and 25 on 23 fill all 20, a
    // negative count draws nothing, and COM's 21 on its 1 fills the player's 22 (440 to 459).
    EXPECT_EQ(slotsShowing(f, Pic::CheckerM), range({{0, 19}, {460, 479}}));  // 20 each at most
    EXPECT_EQ(slotsShowing(f, Pic::CheckerC), range({{440, 459}}));
    // 999 on the bar fills only the bar's last slot, 19. A negative COM bar draws nothing.
    EXPECT_EQ(f.model().MED[19].pic, Pic::CheckerM);
    EXPECT_EQ(f.model().CPUD[0].pic, Pic::Blank);
    // The dice 0 and 7 are outside 1 to 6, so neither is drawn.
    EXPECT_EQ(f.model().DICE[0].pic, Pic::None);
    EXPECT_EQ(f.model().DICE[1].pic, Pic::None);
    EXPECT_EQ(st.comExcess, 1);
}

}  // namespace
}  // namespace tavorin::test
