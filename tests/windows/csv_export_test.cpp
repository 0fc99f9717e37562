// Exportar CSV's save dialog and its file, written whole or not at all.

#include "exchange/csv_export.h"
#include "exchange_fixture.h"
#include "run_builder.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

namespace tarquela {
namespace {

using exchange::CsvVariant;

struct FileTypeCase {
    const char* name;
    const char* filterSays; // a word of the file type the surveyor picks; empty: none picked
    CsvVariant variant;
};

class CsvSaveDialogTest : public ::testing::TestWithParam<FileTypeCase> {};

TEST_P(CsvSaveDialogTest, TheFileTypeChosenIsTheVariantWritten) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tramo 3.csv"));
    QStringList offered;
    DialogScript script({{QStringLiteral("dialogoExportarCsv"), [&](QWidget& shown) {
                              auto& dialog = static_cast<QFileDialog&>(shown);
                              offered = dialog.nameFilters();
                              for (const QString& filter : offered) {
                                  if (*GetParam().filterSays &&
                                      filter.contains(QString::fromUtf8(GetParam().filterSays))) {
                                      dialog.selectNameFilter(filter);
                                  }
                              }
                              // The name typed in the dialog's own box: selectFile() is
                              // taken up only once the folder has been read.
                              auto* name = dialog.findChild<QLineEdit*>(
                                  QStringLiteral("fileNameEdit"));
                              ASSERT_NE(name, nullptr);
                              name->setText(path);
                              static_cast<QDialog&>(dialog).accept();
                          }}});
    const std::optional<CsvDestination> chosen =
        csvSaveDialog()(nullptr, folder.filePath(QStringLiteral("libreta.csv")));
    EXPECT_TRUE(script.finished());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path.toStdString(), path.toStdString());
    EXPECT_EQ(chosen->variant, GetParam().variant);
    EXPECT_EQ(offered, (QStringList{
                           QStringLiteral("CSV para hojas de cálculo en español: «;» y coma "
                                          "decimal (*.csv)"),
                           QStringLiteral("CSV estándar: «,» y punto decimal (*.csv)")}));
}

INSTANTIATE_TEST_SUITE_P(
    FileTypes, CsvSaveDialogTest,
    ::testing::Values(FileTypeCase{"spanish_unless_told", "", CsvVariant::Spanish},
                      FileTypeCase{"spanish", "español", CsvVariant::Spanish},
                      FileTypeCase{"standard", "estándar", CsvVariant::Standard}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvSaveDialog, CancelledChoosesNothing) {
    DialogScript script({{QStringLiteral("dialogoExportarCsv"),
                          [](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); }}});
    EXPECT_EQ(csvSaveDialog()(nullptr, QDir::temp().filePath(QStringLiteral("libreta.csv"))),
              std::nullopt);
    EXPECT_TRUE(script.finished());
}

TEST(CsvExport, AFolderThatIsNotThereIsRefusedAndNothingIsWritten) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("falta/libreta.csv"));
    const tarquela::Run run = workedRun();
    const std::optional<Message> refusal =
        exportCsv(run, Reduction(run), {path, CsvVariant::Spanish});
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->title, "Exportar CSV");
    EXPECT_EQ(refusal->text, "No se pudo exportar «" + QDir::toNativeSeparators(path).toStdString() + "».");
    EXPECT_TRUE(refusal->detail.ends_with(
        ". No se ha escrito nada: si ya había un archivo con ese nombre, queda como estaba."))
        << refusal->detail;
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

} // namespace
} // namespace tarquela
