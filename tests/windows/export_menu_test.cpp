#include "window_fixture.h"

#include "controls/run_paths.h"
#include "csv_writer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tarquela {
namespace {

using exchange::CsvVariant;

class ExportMenuTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // The save dialog answered with `destination` (nothing: cancelled); what it was
    // offered is kept.
    void answerSaveDialog(std::optional<CsvDestination> destination) {
        window.setCsvDestinationChooser([this, destination](QWidget*, const QString& suggested) {
            suggestions.push_back(suggested);
            return destination;
        });
    }

    QByteArray written(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    QTemporaryDir folder;
    QStringList suggestions;
};

TEST_F(ExportMenuTest, ExportarCsvStandsJustAboveImprimir) {
    auto* archivo = child<QMenu>("archivo");
    const QList<QAction*> items = archivo->actions();
    const auto exportar = items.indexOf(child<QAction>("exportarCsv"));
    ASSERT_GE(exportar, 0);
    EXPECT_EQ(items.value(exportar + 1), child<QAction>("imprimir"));
    EXPECT_EQ(items[exportar]->text(), QStringLiteral("&Exportar CSV..."));
}

struct ExportCase {
    const char* name;
    CsvVariant variant;
    const char* recordLine; // record 2, C1, as the file holds it: every digit of the sums
};

void PrintTo(const ExportCase& variant, std::ostream* out) {
    *out << variant.name;
}

class ExportVariantTest : public ExportMenuTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportVariantTest, TheBookGoesToTheChosenFileInTheChosenVariantReplacingWhatWasThere) {
    typeBenchMark("100");
    typeTurningPoint("C1", "1.25", "0.75");
    typeIntermediateSight("A", "2.5");
    typeTurningPoint("BM2", "", "1");
    const QString path = folder.filePath(QStringLiteral("camino real.csv"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("una versión anterior, más larga que la nueva no lo será");
    }
    answerSaveDialog(CsvDestination{path, GetParam().variant});

    child<QAction>("exportarCsv")->trigger();

    ASSERT_EQ(suggestions.size(), 1);
    const QByteArray file = written(path);
    EXPECT_TRUE(file.startsWith("\xEF\xBB\xBFTarquela")) << file.left(40).toStdString();
    EXPECT_TRUE(file.contains(QByteArray("\r\n") + GetParam().recordLine + "\r\n"))
        << file.toStdString();
    EXPECT_EQ(file, QByteArray::fromStdString(
                        exchange::writeCsv(book.run(), book.reduction(), GetParam().variant)));
    // Exporting changed nothing in the book.
    EXPECT_EQ(gridRow(2), (Cells{"2", "C1", "1.25", "", "0.75", "102", "100.75"}));
}

INSTANTIATE_TEST_SUITE_P(
    Variants, ExportVariantTest,
    ::testing::Values(
        ExportCase{"spanish", CsvVariant::Spanish, "2;C1;\"1,25\";;\"0,75\";\"102,00\";\"100,75\";;;;;"},
        ExportCase{"standard", CsvVariant::Standard, "2,C1,1.25,,0.75,102.00,100.75,,,,,"}),
    [](const auto& info) { return std::string(info.param.name); });

// The run file's own name; the folder of the last export while it is there, else the
// documents folder when there is one, else the home folder.
TEST_F(ExportMenuTest, TheProposedFileIsNamedAfterTheRunInTheLastFolderOrDocumentsOrHome) {
    typeBenchMark("100");
    ASSERT_NE(window.runFile(), nullptr);
    const QString name =
        QFileInfo(toQString(window.runFile()->path())).completeBaseName() + QStringLiteral(".csv");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documents.isEmpty());
    // The documents folder is removed and made again only where it is the test's own,
    // in its private home. On Windows QStandardPaths gives the user's own known folder
    // whatever HOME says (under Wine, a link to the build machine's home): never emptied.
    const QString home = QDir::fromNativeSeparators(qEnvironmentVariable("HOME"));
    if (home.isEmpty() || !documents.startsWith(home + QLatin1Char('/'))) {
        GTEST_SKIP() << "the documents folder " << documents.toStdString()
                     << " is the user's own, not the test's";
    }
    QDir(documents).removeRecursively();
    QTemporaryDir client;
    ASSERT_TRUE(client.isValid());
    answerSaveDialog(CsvDestination{QDir(client.path()).filePath(QStringLiteral("cliente.csv")),
                                    CsvVariant::Standard});

    child<QAction>("exportarCsv")->trigger(); // no documents folder yet: home
    ASSERT_TRUE(QDir().mkpath(documents));
    answerSaveDialog(std::nullopt);
    child<QAction>("exportarCsv")->trigger(); // the folder of the last export
    ASSERT_TRUE(client.remove());
    child<QAction>("exportarCsv")->trigger(); // that folder gone: documents

    EXPECT_EQ(suggestions, (QStringList{QDir(QDir::homePath()).filePath(name),
                                        QDir(client.path()).filePath(name),
                                        QDir(documents).filePath(name)}));
    const auto last = lastCsvDestination();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->variant, CsvVariant::Standard);
    QDir(documents).removeRecursively();
}

TEST_F(ExportMenuTest, CancelledWritesNothingAndSaysNothing) {
    typeBenchMark("100");
    answerSaveDialog(std::nullopt);
    child<QAction>("exportarCsv")->trigger();
    EXPECT_EQ(suggestions.size(), 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

TEST_F(ExportMenuTest, AFileThatCannotBeWrittenIsSaidInABox) {
    typeBenchMark("100");
    const QString path = folder.filePath(QStringLiteral("falta/libreta.csv"));
    answerSaveDialog(CsvDestination{path, CsvVariant::Spanish});
    const std::optional<SeenBox> seen =
        closeMessageBoxDuring([&] { child<QAction>("exportarCsv")->trigger(); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->objectName, "refusal");
    EXPECT_EQ(seen->title, "Exportar CSV");
    EXPECT_EQ(seen->text, "No se pudo exportar «" + QDir::toNativeSeparators(path).toStdString() + "».");
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace tarquela
