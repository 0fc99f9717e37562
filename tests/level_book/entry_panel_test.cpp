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

void typeIntoEveryEntryBox(EntryPanel& p) {
    for (TextBox* box : {&p.TPunto, &p.TVAT, &p.VAD, &p.TXTPUNTO, &p.TXTVI}) {
        box->text = "typed";
    }
}

void expectEntryBoxesEmpty(const EntryPanel& p) {
    for (const TextBox* box : {&p.TPunto, &p.TVAT, &p.VAD, &p.TXTPUNTO, &p.TXTVI}) {
        EXPECT_EQ(box->text, "");
    }
}

TEST_F(EntryPanelTest, StartsInTurningPointMode) {
    EXPECT_EQ(book.mode(), EntryMode::TurningPoint);
    EXPECT_EQ(enabledBoxes(state()), (Enabled{true, true, false}));
    EXPECT_EQ(state().turningPointLamp, kLampOn);
    EXPECT_EQ(state().intermediateLamp, kLampOff);
    EXPECT_EQ(state().tabOrder[0], C::TPunto);
    EXPECT_EQ(shown().nextRecord, "Registro N° 1");
    expectEntryBoxesEmpty(panel());
}

TEST_F(EntryPanelTest, ModeSwitchSetsBoxesLampsTabOrderAndEmptiesTheEntryBoxes) {
    panel().TXTCota.text = "100";
    panel().Text1[0].text = "Camino";

    typeIntoEveryEntryBox(panel());
    book.optVI_Click();
    EXPECT_EQ(book.mode(), EntryMode::IntermediateSight);
    EXPECT_EQ(enabledBoxes(state()), (Enabled{false, false, true}));
    EXPECT_EQ(state().intermediateLamp, kLampOn);
    EXPECT_EQ(state().turningPointLamp, kLampOff);
    EXPECT_EQ(state().tabOrder, (std::vector{C::TXTPUNTO, C::TXTVI, C::Cmdañadir, C::TPunto,
                                             C::TVAT, C::VAD}));
    expectEntryBoxesEmpty(panel());

    typeIntoEveryEntryBox(panel());
    book.Optcambio_Click();
    EXPECT_EQ(enabledBoxes(state()), (Enabled{true, true, false}));
    EXPECT_EQ(state().turningPointLamp, kLampOn);
    EXPECT_EQ(state().intermediateLamp, kLampOff);
    EXPECT_EQ(state().tabOrder, (std::vector{C::TPunto, C::TVAT, C::VAD, C::Cmdañadir,
                                             C::TXTPUNTO, C::TXTVI}));
    expectEntryBoxesEmpty(panel());

    // The bench mark and header are not the mode's business.
    EXPECT_EQ(panel().TXTCota.text, "100");
    EXPECT_EQ(panel().Text1[0].text, "Camino");
}

TEST_F(EntryPanelTest, ForesightBoxWaitsForTheNextModeSelectionAfterTheBenchMark) {
    benchMark();
    EXPECT_FALSE(state().foresightBox);
    EXPECT_TRUE(state().turningPointBoxes);
    EXPECT_EQ(book.mode(), EntryMode::TurningPoint);
    book.optVI_Click();
    book.Optcambio_Click();
    EXPECT_TRUE(state().foresightBox);
    expectEntryBoxesEmpty(panel());
}

} // namespace
} // namespace tarquela
