#pragma once

// A level book printed to a PDF file with no dialog, and read back as text with
// poppler's pdftotext, the way a surveyor would read the printed pages.

#include "report/level_book_report.h"
#include "run_builder.h"
#include "run_document.h"

#include <QDate>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarquela {

inline const QDate kPrintDate(2025, 3, 14);

// Runs a poppler tool on a printed file and returns what it wrote.
inline std::string poppler(const char* tool, QStringList arguments, const QString& pdf) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    EXPECT_FALSE(program.isEmpty()) << tool << " is missing: install poppler-utils";
    QProcess process;
    arguments << pdf;
    if (QString::fromLatin1(tool) == QLatin1String("pdftotext")) {
        arguments << QStringLiteral("-");
    }
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool;
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

// The book printed on `device`, which writes the PDF file `pdf`, as the text of its
// pages, columns kept in place.
inline std::vector<std::string> printedPages(const RunDocument& book, QPagedPaintDevice& device,
                                             const QString& pdf, bool bookDigits = false) {
    EXPECT_TRUE(renderLevelBook(book, bookDigits, device, kPrintDate));
    std::vector<std::string> pages;
    std::string text = poppler("pdftotext", {QStringLiteral("-layout")}, pdf);
    std::size_t start = 0;
    // pdftotext ends every page with a form feed.
    for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1) {
        pages.push_back(text.substr(start, feed - start));
    }
    return pages;
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        book.reset();
    }

    void bookEntries(const std::string& benchMark, const std::vector<Entry>& entries) {
        ASSERT_EQ(book.open(runFrom(benchMark, entries)), std::nullopt);
    }

    void bookWorkedRun() { ASSERT_EQ(book.open(workedRun()), std::nullopt); }

    QString pdfPath() const { return folder.filePath(QStringLiteral("libreta.pdf")); }

    std::string poppler(const char* tool, QStringList arguments) {
        return tarquela::poppler(tool, std::move(arguments), pdfPath());
    }

    // The printed pages as text, columns kept in place.
    std::vector<std::string> printedPages(QPagedPaintDevice& device) {
        return tarquela::printedPages(book, device, pdfPath(), bookDigits);
    }

    QTemporaryDir folder;
    RunDocument book;
    bool bookDigits = false; // printed in the field book's digits, as the window may show them
};

// The line of `text` that holds every one of `words`, left to right; empty if none.
inline std::string lineWith(const std::string& text, const std::vector<std::string>& words) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        std::size_t at = 0;
        bool all = true;
        for (const std::string& word : words) {
            at = line.find(word, at);
            if (at == std::string::npos) {
                all = false;
                break;
            }
            at += word.size();
        }
        if (all) {
            return line;
        }
        start = end + 1;
    }
    return {};
}

// The page's text with every run of blanks and line ends made one blank, so that a text
// wrapped across lines on paper reads as one.
inline std::string flowing(const std::string& text) {
    std::string flowed;
    bool blank = false;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\f';
        if (space && !blank && !flowed.empty()) {
            flowed += ' ';
        }
        if (!space) {
            flowed += c;
        }
        blank = space;
    }
    return flowed;
}

inline int occurrences(const std::string& text, const std::string& word) {
    int count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos;
         at = text.find(word, at + word.size())) {
        ++count;
    }
    return count;
}

} // namespace tarquela
