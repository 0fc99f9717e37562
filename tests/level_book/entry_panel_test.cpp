#include "book_fixture.h"

namespace tarquela {
namespace {

using EntryPanelTest = BookTest;
using C = EntryControl;

struct Enabled {
    bool turningPoint, foresight, intermediate;
    friend bool operator==(const Enabled&, const Enabled&) = default;
};

Enabled enabledBoxes(const PanelState& state) {
    return {state.turningPointBoxes, state.foresightBox, state.intermediateBoxes};
}

void typeIntoEveryEntryBox(FormBoxes& p) {
    for (TextBox* box :
         {&p.point, &p.backsight, &p.foresight, &p.intermediatePoint, &p.intermediateReading}) {
        box->text = "typed";
    }
}

void expectEntryBoxesEmpty(const FormBoxes& p) {
    for (const TextBox* box :
         {&p.point, &p.backsight, &p.foresight, &p.intermediatePoint, &p.intermediateReading}) {
        EXPECT_EQ(box->text, "");
    }
}

TEST_F(EntryPanelTest, StartsInTurningPointMode) {
    EXPECT_EQ(book.mode(), EntryMode::TurningPoint);
    EXPECT_EQ(enabledBoxes(state()), (Enabled{true, true, false}));
    EXPECT_EQ(state().turningPointLamp, kLampOn);
    EXPECT_EQ(state().intermediateLamp, kLampOff);
    EXPECT_EQ(state().tabOrder[0], C::Point);
    EXPECT_EQ(shown().nextRecord, "Registro N° 1");
    expectEntryBoxesEmpty(panel());
}

TEST_F(EntryPanelTest, ModeSwitchSetsBoxesLampsTabOrderAndEmptiesTheEntryBoxes) {
    panel().benchMark.text = "100";
    panel().header[0].text = "Camino";

    typeIntoEveryEntryBox(panel());
    form.selectMode(EntryMode::IntermediateSight);
    EXPECT_EQ(book.mode(), EntryMode::IntermediateSight);
    EXPECT_EQ(enabledBoxes(state()), (Enabled{false, false, true}));
    EXPECT_EQ(state().intermediateLamp, kLampOn);
    EXPECT_EQ(state().turningPointLamp, kLampOff);
    EXPECT_EQ(state().tabOrder, (std::vector{C::IntermediatePoint, C::IntermediateReading,
                                             C::AddButton, C::Point, C::Backsight, C::Foresight}));
    expectEntryBoxesEmpty(panel());

    typeIntoEveryEntryBox(panel());
    form.selectMode(EntryMode::TurningPoint);
    EXPECT_EQ(enabledBoxes(state()), (Enabled{true, true, false}));
    EXPECT_EQ(state().turningPointLamp, kLampOn);
    EXPECT_EQ(state().intermediateLamp, kLampOff);
    EXPECT_EQ(state().tabOrder, (std::vector{C::Point, C::Backsight, C::Foresight, C::AddButton,
                                             C::IntermediatePoint, C::IntermediateReading}));
    expectEntryBoxesEmpty(panel());

    // The bench mark and header are not the mode's business.
    EXPECT_EQ(panel().benchMark.text, "100");
    EXPECT_EQ(panel().header[0].text, "Camino");
}

TEST_F(EntryPanelTest, ForesightBoxWaitsForTheNextModeSelectionAfterTheBenchMark) {
    benchMark();
    EXPECT_FALSE(state().foresightBox);
    EXPECT_TRUE(state().turningPointBoxes);
    EXPECT_EQ(book.mode(), EntryMode::TurningPoint);
    form.selectMode(EntryMode::IntermediateSight);
    form.selectMode(EntryMode::TurningPoint);
    EXPECT_TRUE(state().foresightBox);
    expectEntryBoxesEmpty(panel());
}

} // namespace
} // namespace tarquela
