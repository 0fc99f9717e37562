#include "book_fixture.h"

namespace tarquela {
namespace {

using EntryPanelTest = BookTest;
using C = EntryControl;

struct Enabled {
    bool TPunto, TVAT, VAD, TXTPUNTO, TXTVI;
    friend bool operator==(const Enabled&, const Enabled&) = default;
};

Enabled enabledBoxes(const EntryPanel& p) {
    return {p.TPunto.enabled, p.TVAT.enabled, p.VAD.enabled, p.TXTPUNTO.enabled, p.TXTVI.enabled};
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
    EXPECT_EQ(panel().mode, EntryMode::TurningPoint);
    EXPECT_EQ(enabledBoxes(panel()), (Enabled{true, true, true, false, false}));
    EXPECT_TRUE(panel().Shape1.visible);
    EXPECT_EQ(panel().Shape1.fill, kLampOn);
    EXPECT_EQ(panel().Shape2.fill, kLampOff);
    EXPECT_EQ(panel().tabOrder[0], C::TPunto);
    EXPECT_EQ(panel().NOTALB, "Registro N° 1");
    expectEntryBoxesEmpty(panel());
}

TEST_F(EntryPanelTest, ModeSwitchSetsBoxesLampsTabOrderAndEmptiesTheEntryBoxes) {
    panel().TXTCota.text = "100";
    panel().Text1[0].text = "Camino";
    panel().Text3.text = "101.5";

    typeIntoEveryEntryBox(panel());
    book.optVI_Click();
    EXPECT_EQ(panel().mode, EntryMode::IntermediateSight);
    EXPECT_EQ(enabledBoxes(panel()), (Enabled{false, false, false, true, true}));
    EXPECT_TRUE(panel().Shape2.visible);
    EXPECT_EQ(panel().Shape2.fill, kLampOn);
    EXPECT_EQ(panel().Shape1.fill, kLampOff);
    EXPECT_EQ(std::vector(panel().tabOrder.begin(), panel().tabOrder.begin() + 3),
              (std::vector{C::TXTPUNTO, C::TXTVI, C::Cmdañadir}));
    expectEntryBoxesEmpty(panel());

    typeIntoEveryEntryBox(panel());
    book.Optcambio_Click();
    EXPECT_EQ(enabledBoxes(panel()), (Enabled{true, true, true, false, false}));
    EXPECT_EQ(panel().Shape1.fill, kLampOn);
    EXPECT_EQ(panel().Shape2.fill, kLampOff);
    EXPECT_EQ(std::vector(panel().tabOrder.begin(), panel().tabOrder.begin() + 4),
              (std::vector{C::TPunto, C::TVAT, C::VAD, C::Cmdañadir}));
    expectEntryBoxesEmpty(panel());

    // The bench mark, header and hidden height are not the mode's business.
    EXPECT_EQ(panel().TXTCota.text, "100");
    EXPECT_EQ(panel().Text1[0].text, "Camino");
    EXPECT_EQ(panel().Text3.text, "101.5");
}

TEST_F(EntryPanelTest, ForesightBoxWaitsForTheNextModeSelectionAfterTheBenchMark) {
    benchMark();
    EXPECT_FALSE(panel().VAD.enabled);
    EXPECT_EQ(panel().mode, EntryMode::TurningPoint);
    book.optVI_Click();
    book.Optcambio_Click();
    EXPECT_TRUE(panel().VAD.enabled);
    expectEntryBoxesEmpty(panel());
}

} // namespace
} // namespace tarquela
