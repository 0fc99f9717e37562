// Archivo › Importar before the runs are opened: which line, the start height, the
// instrument's differences, and what each run keeps of its source.

#include "exchange/imported_runs.h"
#include "exchange/line_choice_dialog.h"
#include "exchange_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace tarquela {
namespace {

using exchange::ImportedLine;
using Texts = std::vector<std::string>;

// What the surveyor answers in the dialogs' place.
struct Answers {
    std::optional<std::vector<std::size_t>> lines;
    std::vector<std::optional<std::string>> startHeights; // in turn
    bool keep = true;
};

// The questions answered from `answers`, each one written into `asked` as it comes.
ImportQuestions scripted(const Answers& answers, Texts& asked) {
    auto heights = std::make_shared<std::size_t>(0);
    ImportQuestions questions;
    questions.chooseLines = [answers, &asked](QWidget*, const QString& file,
                                const std::vector<ImportedLine>& lines) {
        asked.push_back("lines " + file.toStdString() + " " + std::to_string(lines.size()));
        return answers.lines;
    };
    questions.startHeight = [answers, &asked, heights](QWidget*, const QString&,
                                                       const ImportedLine& line,
                                         const std::string& typed) {
        asked.push_back("start " + std::to_string(line.number) + " «" + typed + "»");
        return answers.startHeights.at((*heights)++);
    };
    questions.keepLine = [answers, &asked](QWidget*, const QString&, const ImportedLine& line) {
        asked.push_back("keep " + std::to_string(line.number));
        return answers.keep;
    };
    questions.showRefusal = [&asked](QWidget*, const Message& message) {
        asked.push_back("refusal " + message.detail);
    };
    return questions;
}

// Each run as "bench mark: first point > last point".
Texts runsShown(const std::vector<tarquela::Run>& runs) {
    Texts shown;
    for (const tarquela::Run& run : runs) {
        shown.push_back(run.benchMark + ": " + run.entries.front().point + " > " +
                        run.entries.back().point);
    }
    return shown;
}

std::vector<tarquela::Run> importTwoLines(const ImportQuestions& questions) {
    const QByteArray bytes = fixtureBytes("two_lines.gsi");
    return chooseImportedRuns(nullptr, exchange::importFile(bytes.toStdString()),
                              QStringLiteral("two_lines.gsi"), bytes, questions);
}

struct ChoiceCase {
    const char* name;
    Answers answers;
    Texts asked;
    Texts runs;
};

class ImportChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// two_lines.gsi: line 1 "IDA" with its start height; line 2 "VUELTA" without one, and a
// measure-only reading that the run leaves out (a note).
TEST_P(ImportChoiceTest, QuestionsComeInTurnAndCancellingAnyImportsNothing) {
    Texts asked;
    const std::vector<tarquela::Run> runs = importTwoLines(scripted(GetParam().answers, asked));
    EXPECT_EQ(asked, GetParam().asked);
    EXPECT_EQ(runsShown(runs), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    TwoLines, ImportChoiceTest,
    ::testing::Values(
        ChoiceCase{"second_line_after_a_refused_start_height",
                   {std::vector<std::size_t>{1}, {"1.2.3", "50"}, true},
                   {"lines two_lines.gsi 2", "start 2 «»",
                    "refusal Cota del BM: «1.2.3» no es una lectura.", "start 2 «1.2.3»",
                    "keep 2"},
                   {"50: P10 > P12"}},
        ChoiceCase{"each_line_into_its_own_run",
                   {std::vector<std::size_t>{0, 1}, {"50"}, true},
                   {"lines two_lines.gsi 2", "start 2 «»", "keep 2"},
                   {"100.000: BM1 > BM2", "50: P10 > P12"}},
        ChoiceCase{"cancelled_at_the_choice",
                   {std::nullopt, {}, true},
                   {"lines two_lines.gsi 2"},
                   {}},
        ChoiceCase{"cancelled_at_the_start_height",
                   {std::vector<std::size_t>{1}, {std::nullopt}, true},
                   {"lines two_lines.gsi 2", "start 2 «»"},
                   {}},
        // The first line was ready, but the import is one answer: none of it is kept.
        ChoiceCase{"cancelled_at_the_notes_of_the_second_of_each",
                   {std::vector<std::size_t>{0, 1}, {"50"}, false},
                   {"lines two_lines.gsi 2", "start 2 «»", "keep 2"},
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImportedRuns, ALineReadyToKeepAsksNothingAndKeepsTheFilesNameHashFormatAndLine) {
    Texts asked;
    const QByteArray bytes = fixtureBytes("bffb_line.gsi");
    const exchange::ImportResult result = exchange::importFile(bytes.toStdString());
    ASSERT_EQ(result.lines.size(), 1u);
    const std::vector<tarquela::Run> runs =
        chooseImportedRuns(nullptr, result, QStringLiteral("/campo/día 3/bffb_line.gsi"), bytes,
                           scripted({}, asked));
    EXPECT_EQ(asked, Texts{});
    ASSERT_EQ(runs.size(), 1u);
    // `sha256sum bffb_line.gsi`
    EXPECT_EQ(runs[0].source,
              (ImportedSource{"bffb_line.gsi",
                              "40f3dab8a538fbccc32d0dac8966d3ee8092ef0d0772969fd0b87798ffbe8231",
                              "Leica GSI-16", result.lines[0].identification}));
    // The run is the line's, with its source besides.
    tarquela::Run withoutSource = runs[0];
    withoutSource.source.reset();
    EXPECT_EQ(withoutSource, result.lines[0].run);
}

TEST(ImportedRuns, ARefusedFileIsSaidWithItsLineAndWordAndGivesNoRun) {
    Texts asked;
    const QByteArray bytes = fixtureBytes("damaged_unit.gsi");
    const std::vector<tarquela::Run> runs =
        chooseImportedRuns(nullptr, exchange::importFile(bytes.toStdString()),
                           QStringLiteral("damaged_unit.gsi"), bytes, scripted({}, asked));
    EXPECT_TRUE(runs.empty());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].starts_with("refusal Línea 4, palabra 3 «")) << asked[0];
}

// The real dialogs, driven as the surveyor drives them.

QString childText(QWidget& dialog, const char* name) {
    if (auto* label = dialog.findChild<QLabel*>(QString::fromUtf8(name))) {
        return label->text();
    }
    auto* box = dialog.findChild<QLineEdit*>(QString::fromUtf8(name));
    return box ? box->text() : QStringLiteral("(no control %1)").arg(QString::fromUtf8(name));
}

void click(QWidget& dialog, const char* button) {
    auto* found = dialog.findChild<QPushButton*>(QString::fromUtf8(button));
    ASSERT_NE(found, nullptr) << button;
    found->click();
}

Texts itemsOf(QWidget& dialog, const char* list) {
    Texts items;
    if (auto* widget = dialog.findChild<QListWidget*>(QString::fromUtf8(list))) {
        for (int row = 0; row < widget->count(); ++row) {
            items.push_back(widget->item(row)->text().toStdString());
        }
    }
    return items;
}

std::vector<Texts> rowsOf(QWidget& dialog, const char* table) {
    std::vector<Texts> rows;
    if (auto* widget = dialog.findChild<QTableWidget*>(QString::fromUtf8(table))) {
        for (int r = 0; r < widget->rowCount(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < widget->columnCount(); ++c) {
                rows.back().push_back(widget->item(r, c)->text().toStdString());
            }
        }
    }
    return rows;
}

TEST(ImportDialogs, SecondLineChosenItsStartHeightRetypedAfterARefusalAndItsNotesSeen) {
    const QByteArray bytes = fixtureBytes("two_lines.gsi");
    const exchange::ImportResult result = exchange::importFile(bytes.toStdString());
    ASSERT_EQ(result.lines.size(), 2u);
    Texts listed;
    Texts notes;
    std::vector<Texts> differences;
    QString question;
    QString retyped;
    std::vector<Message> refusals;
    DialogScript script({
        {QStringLiteral("elegirLinea"),
         [&](QWidget& dialog) {
             listed = itemsOf(dialog, "lineas");
             dialog.findChild<QListWidget*>(QStringLiteral("lineas"))->setCurrentRow(1);
             click(dialog, "importarLinea");
         }},
        {QStringLiteral("cotaInicial"),
         [&](QWidget& dialog) {
             question = childText(dialog, "pregunta");
             dialog.findChild<QLineEdit*>(QStringLiteral("cotaBM"))->setText(QStringLiteral("x"));
             click(dialog, "aceptar");
         }},
        {QStringLiteral("cotaInicial"),
         [&](QWidget& dialog) {
             retyped = childText(dialog, "cotaBM");
             dialog.findChild<QLineEdit*>(QStringLiteral("cotaBM"))->setText(QStringLiteral("50,5"));
             click(dialog, "aceptar");
         }},
        {QStringLiteral("diferencias"),
         [&](QWidget& dialog) {
             notes = itemsOf(dialog, "notas");
             differences = rowsOf(dialog, "tablaDiferencias");
             click(dialog, "continuar");
         }},
    });
    const std::vector<tarquela::Run> runs = chooseImportedRuns(
        nullptr, result, QStringLiteral("two_lines.gsi"), bytes,
        importDialogs([&](QWidget*, const Message& message) { refusals.push_back(message); }));

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(listed, (Texts{result.lines[0].identification, result.lines[1].identification}));
    EXPECT_TRUE(question.contains(QStringLiteral("P10, el punto de partida"))) << question.toStdString();
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].detail, "Cota del BM: «x» no es una lectura.");
    EXPECT_EQ(retyped, QStringLiteral("x"));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], result.lines[1].notes[0]);
    // P12's height as the instrument recorded it from its own start height (50.000),
    // against the reduction from the one typed.
    EXPECT_EQ(differences, (std::vector<Texts>{{"11", "P12", "Cota", "50.7", "51.2"}}));
    EXPECT_EQ(runsShown(runs), Texts{"50,5: P10 > P12"});
    EXPECT_EQ(runs[0].source->line, result.lines[1].identification);
}

TEST(ImportDialogs, AHeightTheInstrumentRecordedOtherwiseIsListedAndCancelKeepsNothing) {
    // TP1's recorded height raised by a millimetre, as if edited in the instrument.
    QByteArray bytes = fixtureBytes("bffb_line.gsi");
    bytes.replace("83..08+0000000010022217", "83..08+0000000010022317");
    std::vector<Texts> differences;
    DialogScript script({{QStringLiteral("diferencias"), [&](QWidget& dialog) {
                              differences = rowsOf(dialog, "tablaDiferencias");
                              EXPECT_EQ(itemsOf(dialog, "notas"), Texts{});
                              click(dialog, "cancelar");
                          }}});
    const std::vector<tarquela::Run> runs = chooseImportedRuns(
        nullptr, exchange::importFile(bytes.toStdString()), QStringLiteral("bffb_line.gsi"), bytes,
        importDialogs([](QWidget*, const Message& message) {
            ADD_FAILURE() << "refused: " << message.detail;
        }));
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(differences, (std::vector<Texts>{{"7", "TP1", "Cota", "100.22317", "100.222165"}}));
    EXPECT_TRUE(runs.empty());
}

TEST(ImportDialogs, ImportarCadaChoosesEveryLineInTheFilesOrder) {
    const exchange::ImportResult result =
        exchange::importFile(fixtureBytes("two_lines.gsi").toStdString());
    LineChoiceDialog dialog(QStringLiteral("two_lines.gsi"), result.lines);
    DialogScript script({{QStringLiteral("elegirLinea"),
                          [](QWidget& shown) { click(shown, "importarCada"); }}});
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(dialog.chosen(), (std::vector<std::size_t>{0, 1}));
}

} // namespace
} // namespace tarquela
