// The network document: every command kept by its store before it is shown, told once,
// and undone and redone through the network's own history; a store that cannot keep a
// change refuses it whole. The length K typed for a section whose run has no sight
// distances.

#include "network_document.h"
#include "network_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

namespace tarquela::network {
namespace {

using test::fixedMark;
using test::freeMark;
using test::levelled;

// A store in memory that can be made to fail, as a full disk does.
class MemoryStore final : public NetworkStore {
public:
    MemoryStore(NetworkContent& kept, bool& full) : kept_(kept), full_(full) {}
    std::optional<NetworkStoreFailure> save(const NetworkContent& content) override {
        if (full_) {
            return StoreFailure{StoreFailureKind::DiskFull, "obra.tarquelared"};
        }
        kept_ = content;
        return std::nullopt;
    }
    const std::filesystem::path& path() const override { return path_; }

private:
    NetworkContent& kept_;
    bool& full_;
    std::filesystem::path path_{"obra.tarquelared"};
};

struct Recorder final : NetworkObserver {
    void networkChanged(const NetworkChange& change) override { told.push_back(change); }
    std::vector<NetworkChange> told;
};

class NetworkDocumentTest : public ::testing::Test {
protected:
    explicit NetworkDocumentTest() { document_.addObserver(&recorder_); }
    void open(NetworkContent content = {}) {
        kept_ = content;
        document_.open(std::make_unique<MemoryStore>(kept_, full_), std::move(content));
        recorder_.told.clear();
    }
    // The one change the last command told of.
    NetworkChange told() {
        EXPECT_EQ(recorder_.told.size(), 1u);
        const NetworkChange change =
            recorder_.told.empty() ? NetworkChange{} : recorder_.told.back();
        recorder_.told.clear();
        return change;
    }

    std::map<std::string, tarquela::Run> runs_;
    std::map<std::string, int> reads_; // times each run was read
    NetworkDocument document_{
        [this](const std::string& path) -> std::variant<tarquela::Run, LineFault> {
            ++reads_[path];
            const auto found = runs_.find(path);
            if (found == runs_.end()) {
                return LineFault{LineFailure::Missing, StoreFailure{StoreFailureKind::Missing, path}};
            }
            return found->second;
        }};
    Recorder recorder_;
    NetworkContent kept_;
    bool full_ = false;
};

TEST_F(NetworkDocumentTest, EveryChangeIsKeptToldOnceAndUndoneThroughItsOwnHistory) {
    EXPECT_EQ(document_.addMark(), std::optional<std::string>(kNoNetworkOpen));
    open();

    ASSERT_FALSE(document_.addMark());
    // The register's rows from 0 on are new.
    EXPECT_EQ(told(), (NetworkChange{
                          .marks = true, .undoState = true, .markRows = RowsTouched{{}, 0}}));
    ASSERT_FALSE(document_.editMark(0, MarkField::Name, " BM1 "));
    ASSERT_FALSE(document_.editMark(0, MarkField::Height, "100.250"));
    ASSERT_FALSE(document_.setFixed(0, true));
    recorder_.told.clear();
    EXPECT_EQ(kept_, document_.content());
    ASSERT_EQ(kept_.network.points.size(), 1u);
    EXPECT_EQ(kept_.network.points[0].name, "BM1");
    EXPECT_EQ(kept_.network.points[0].height, reading("100.250"));
    EXPECT_TRUE(kept_.network.points[0].fixed);
    EXPECT_EQ(document_.undoName(), "fijar BM1");

    // Refusals: nothing kept, nobody told, the history as it was.
    const NetworkContent before = kept_;
    ASSERT_FALSE(document_.addMark());
    recorder_.told.clear();
    struct Refused {
        MarkField field;
        const char* typed;
        const char* said;
    };
    for (const Refused& refused : {Refused{MarkField::Height, "ciento", "no es una cota"},
                                   Refused{MarkField::Sigma, "-1", "no es una desviación típica"},
                                   Refused{MarkField::Name, "BM1", "ya está en el registro"},
                                   Refused{MarkField::Name, "  ", "está vacío"}}) {
        const NetworkContent now = kept_;
        const auto refusal = document_.editMark(1, refused.field, refused.typed);
        ASSERT_TRUE(refusal) << refused.typed;
        EXPECT_NE(refusal->find(refused.said), std::string::npos) << *refusal;
        EXPECT_EQ(kept_, now);
        EXPECT_EQ(document_.content(), now);
        EXPECT_TRUE(recorder_.told.empty()) << refused.typed;
    }
    ASSERT_FALSE(document_.undo());
    EXPECT_EQ(kept_, before);
    recorder_.told.clear();

    // A full disk refuses a change, and an undo: the undo stays to be done.
    full_ = true;
    const auto refusal = document_.removeMark(0);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("el disco está lleno"), std::string::npos) << *refusal;
    ASSERT_TRUE(document_.undo());
    EXPECT_TRUE(recorder_.told.empty());
    EXPECT_EQ(document_.content(), before);
    EXPECT_EQ(document_.undoName(), "fijar BM1");
    EXPECT_EQ(document_.redoName(), "añadir punto P2");

    full_ = false;
    ASSERT_FALSE(document_.undo());
    // Row 0 of one changed in place.
    EXPECT_EQ(told(), (NetworkChange{
                          .marks = true, .undoState = true, .markRows = RowsTouched{{0}, 1}}));
    EXPECT_FALSE(kept_.network.points[0].fixed);
    EXPECT_EQ(document_.content(), kept_);
    ASSERT_FALSE(document_.redo());
    EXPECT_TRUE(kept_.network.points[0].fixed);
    // A new change forgets what was undone.
    ASSERT_FALSE(document_.undo());
    recorder_.told.clear();
    ASSERT_FALSE(document_.setSettings([] {
        AdjustmentSettings settings;
        settings.confidence = reading("0.99");
        return settings;
    }()));
    EXPECT_EQ(told(), (NetworkChange{.settings = true, .undoState = true}));
    EXPECT_FALSE(document_.canRedo());
    EXPECT_EQ(kept_.network.settings.confidence, reading("0.99"));
}

// A → B with sight distances (60 m), B → A without: K is typed for the second section
// only, kept with its run, used by the checks and the weights, and undone. The file keeps
// the last adjustment made, and keeps it while the network cannot be adjusted.
// A network of 100,000 marks cannot read every run again at every change: each run is
// read when it is added, then only when the runs are refreshed or it is updated.
TEST_F(NetworkDocumentTest, EachRunIsReadOnceUntilTheRunsAreReadAgain) {
    runs_["ida"] =
        runFrom("100", {benchMarkEntry("A", "1.500"), turningPointEntry("B", "", "0.500")});
    runs_["vuelta"] =
        runFrom("101", {benchMarkEntry("B", "0.800"), turningPointEntry("A", "", "1.798")});
    NetworkContent content;
    content.network.points = {fixedMark("A", "100"), freeMark("B")};
    open(content);
    ASSERT_FALSE(document_.addRuns({"ida", "vuelta"}, "dos libretas"));
    ASSERT_FALSE(document_.addMark());
    ASSERT_FALSE(document_.setFixed(1, true));
    ASSERT_FALSE(document_.undo());
    ASSERT_FALSE(document_.redo());
    EXPECT_EQ(reads_, (std::map<std::string, int>{{"ida", 1}, {"vuelta", 1}}));

    // vuelta corrected in its file: B → A 0.800 − 1.796 = −0.996.
    runs_["vuelta"] =
        runFrom("101", {benchMarkEntry("B", "0.800"), turningPointEntry("A", "", "1.796")});
    document_.refresh();
    EXPECT_EQ(reads_, (std::map<std::string, int>{{"ida", 2}, {"vuelta", 2}}));
    EXPECT_EQ(document_.assembled().network.observations[1].difference, reading("-0.996"));
    EXPECT_TRUE(document_.assembled().lines[1].changed);
    ASSERT_FALSE(document_.updateRun(1));
    EXPECT_EQ(reads_["vuelta"], 3);
    EXPECT_FALSE(document_.assembled().lines[1].changed);
    EXPECT_EQ(reads_["ida"], 2);
}

TEST_F(NetworkDocumentTest, TypedKFillsTheSectionOfARunWithoutDistances) {
    document_.setClock([] { return std::string("2026-12-14 10:00:00"); });
    runs_["ida"] = runFrom("100", {withDistances(benchMarkEntry("A", "1.500"), "30", ""),
                                   withDistances(turningPointEntry("B", "", "0.500"), "", "30")});
    runs_["vuelta"] =
        runFrom("101", {benchMarkEntry("B", "0.800"), turningPointEntry("A", "", "1.798")});
    NetworkContent content;
    content.network.points = {fixedMark("A", "100"), freeMark("B")};
    open(content);
    ASSERT_FALSE(document_.addRuns({"ida", "vuelta"}, "dos libretas"));
    EXPECT_EQ(told(), (NetworkChange{
                          .lines = true, .undoState = true, .lineRows = RowsTouched{{}, 0}}));
    ASSERT_EQ(document_.assembled().network.observations.size(), 2u);
    EXPECT_EQ(document_.assembled().typedLengthSections, std::vector<std::size_t>{1});
    // By length, a section without K cannot be weighted.
    EXPECT_TRUE(std::holds_alternative<AdjustmentRefusal>(document_.sections().adjustment));
    EXPECT_FALSE(kept_.last);

    struct Refused {
        std::size_t observation;
        const char* typed;
        const char* said;
    };
    for (const Refused& refused :
         {Refused{0, "0.5", "sin distancias"}, Refused{1, "0", "mayor que cero"},
          Refused{1, "-0.1", "mayor que cero"}, Refused{1, "K", "mayor que cero"}}) {
        const auto refusal = document_.setTypedLength(refused.observation, refused.typed);
        ASSERT_TRUE(refusal) << refused.typed;
        EXPECT_NE(refusal->find(refused.said), std::string::npos) << *refusal;
        EXPECT_TRUE(kept_.lines[1].typedLengths.empty());
    }
    EXPECT_TRUE(recorder_.told.empty());

    ASSERT_FALSE(document_.setTypedLength(1, "0.120"));
    EXPECT_EQ(told(), (NetworkChange{
                          .lines = true, .undoState = true, .lineRows = RowsTouched{{1}, 2}}));
    EXPECT_EQ(kept_.lines[1].typedLengths, (std::vector<TypedLength>{{0, reading("0.120")}}));
    EXPECT_EQ(document_.assembled().network.observations[1].lengthKm, reading("0.120"));
    // The pair's K is the mean of its two: (0.060 + 0.120) / 2.
    ASSERT_EQ(document_.sections().pairs.size(), 1u);
    EXPECT_DOUBLE_EQ(*document_.sections().pairs[0].lengthKm, 0.090);
    // Weights 1/K = 1/0.06 and 1/0.12, i.e. 2 : 1, for +1.000 and +0.998 (B − A):
    // B = 100 + (2 × 1.000 + 0.998) / 3 = 100.99933 m.
    const auto* adjustment = std::get_if<Adjustment>(&document_.sections().adjustment);
    ASSERT_NE(adjustment, nullptr);
    EXPECT_EQ(fixedText(adjustment->points[1].heightM, 5), "100.99933");
    const LastAdjustment last{"2026-12-14 10:00:00", document_.reportText()};
    EXPECT_EQ(kept_.last, last);
    EXPECT_NE(last.report.find("100.99933"), std::string::npos) << last.report;

    // A mark's source is read by nothing derived: the adjustment stands, the derived
    // register and the report (which prints it) take the new text, and the file keeps it.
    const auto* adjusted = adjustment;
    ASSERT_FALSE(document_.editMark(1, MarkField::Source, "IGN 2024"));
    EXPECT_FALSE(told().derived);
    EXPECT_EQ(std::get_if<Adjustment>(&document_.sections().adjustment), adjusted);
    EXPECT_EQ(document_.assembled().network.points[1].source, "IGN 2024");
    EXPECT_EQ(kept_, document_.content());
    EXPECT_NE(kept_.last->report.find("IGN 2024"), std::string::npos);
    ASSERT_FALSE(document_.undo());
    EXPECT_EQ(document_.assembled().network.points[1].source, "");
    EXPECT_EQ(kept_.last->report.find("IGN 2024"), std::string::npos);
    recorder_.told.clear();

    // A change the disk cannot keep leaves the last adjustment as it was, report and all.
    full_ = true;
    ASSERT_TRUE(document_.setTypedLength(1, "0.200"));
    full_ = false;
    EXPECT_EQ(document_.content().last, last);
    EXPECT_EQ(document_.reportText(), last.report);
    EXPECT_EQ(kept_.last, last);
    recorder_.told.clear();

    // A blank K takes it away; undo puts it back.
    ASSERT_FALSE(document_.setTypedLength(1, " "));
    EXPECT_TRUE(kept_.lines[1].typedLengths.empty());
    EXPECT_EQ(kept_.last, last);
    ASSERT_FALSE(document_.undo());
    EXPECT_EQ(kept_.lines[1].typedLengths, (std::vector<TypedLength>{{0, reading("0.120")}}));

    // Nothing partial: with the back run gone, B would come out of the forward run alone
    // (101.00000); the network is not adjusted at all, the refusal names the run and why,
    // and the last adjustment kept stays the one made of both runs.
    const tarquela::Run back = runs_.at("vuelta");
    runs_.erase("vuelta");
    document_.refresh();
    ASSERT_TRUE(document_.assembled().lines[1].failure);
    EXPECT_EQ(document_.assembled().lines[1].failure->kind, LineFailure::Missing);
    EXPECT_FALSE(document_.assembled().complete());
    const auto* refusal = std::get_if<AdjustmentRefusal>(&document_.sections().adjustment);
    ASSERT_NE(refusal, nullptr);
    EXPECT_NE(refusal->reason.find("la línea 2 (vuelta): el archivo no existe"), std::string::npos)
        << refusal->reason;
    EXPECT_EQ(kept_.last, last);
    runs_["vuelta"] = back;
    document_.refresh();
    EXPECT_TRUE(std::holds_alternative<Adjustment>(document_.sections().adjustment));
}

// A change writes only the rows it touched: after every command, undo and redo, the file
// read afresh holds what the document shows. The commands touch every table at its
// start, in its middle and at its end (a mark removed before others, a run removed
// before another with typed lengths, a rename that reaches typed observations).
TEST_F(NetworkDocumentTest, TheFileWrittenRowByRowReadsBackAsTheDocumentAfterEveryStep) {
    document_.setClock([] { return std::string("2026-12-14 10:00:00"); });
    runs_["ida"] = runFrom("100", {benchMarkEntry("A", "1.500"), turningPointEntry("B", "", "0.500")});
    runs_["vuelta"] =
        runFrom("101", {benchMarkEntry("B", "0.800"), turningPointEntry("A", "", "1.798")});
    const auto folder = std::filesystem::path(NETWORK_SCRATCH) / "document";
    std::filesystem::create_directories(folder);
    const auto path = folder / "por_filas.tarquelared";
    NetworkContent content;
    content.network.points = {freeMark("Z"), fixedMark("A", "100"), freeMark("B"), freeMark("C")};
    content.network.observations = {levelled("B", "C", "0.250", "0.1"),
                                    levelled("C", "A", "-1.249", "0.1")};
    ASSERT_FALSE(document_.createFile(path, content));

    const std::vector<std::function<Refusal()>> commands = {
        [&] { return document_.addMark(); },
        [&] { return document_.removeMark(0); },
        [&] { return document_.editMark(2, MarkField::Name, "C2"); },
        [&] { return document_.setFixed(1, true); },
        [&] { return document_.setFixed(1, false); },
        [&] { return document_.addRuns({"ida", "vuelta"}, "dos libretas"); },
        [&] { return document_.setTypedLength(2, "0.120"); },
        [&] { return document_.setTypedLength(3, "0.130"); },
        [&] { return document_.removeRun(0); },
        [&] { return document_.setSettings([] {
                  AdjustmentSettings settings;
                  settings.confidence = reading("0.99");
                  settings.snoopingSignificance = reading("0.05");
                  settings.snoopingPower = reading("0.90");
                  settings.globalTestByBMethod = true;
                  return settings;
              }()); },
        [&] { return document_.writeAdjustedHeights(); },
        [&] { return document_.importRegister("Punto;Cota;Fijo\nB;101,5;no\nD;;no\n", "r.csv"); },
    };
    const auto fileHolds = [&](const std::string& step) {
        auto opened = NetworkFile::open(path);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<NetworkFile>>(opened)) << step;
        EXPECT_EQ(std::get<std::unique_ptr<NetworkFile>>(opened)->content(), document_.content())
            << step;
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto refusal = commands[i]();
        ASSERT_FALSE(refusal) << "command " << i << ": " << *refusal;
        fileHolds("command " + std::to_string(i));
    }
    EXPECT_EQ(document_.content().formerEpochs.size(), 2u); // B and C2 adjusted
    while (document_.canUndo()) {
        ASSERT_FALSE(document_.undo());
        fileHolds("undo " + document_.redoName());
    }
    EXPECT_EQ(document_.content().network, content.network);
    while (document_.canRedo()) {
        ASSERT_FALSE(document_.redo());
        fileHolds("redo " + document_.undoName());
    }
    EXPECT_EQ(document_.content().network.points.size(), 5u);
}

} // namespace
} // namespace tarquela::network
