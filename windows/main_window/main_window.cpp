#include "main_window/main_window.h"

#include "about/about_window.h"
#include "closing/closing_window.h"
#include "controls/program_texts.h"
#include "document/document_events.h"
#include "help/help_window.h"
#include "main_window/lamp_widget.h"
#include "main_window/level_grid.h"
#include "main_window/level_table_model.h"
#include "main_window/refusal_box.h"
#include "network/network_window.h"
#include "quality/control_window.h"
#include "report/print_preview.h"
#include "run_keeper.h"
#include "collimation/collimation_dialog.h"
#include "collimation/collimation_texts.h"
#include "collimation_correction.h"
#include "controls/program_settings.h"
#include "survey/survey_dialog.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace tarquela {
namespace {

void showLamp(LampWidget& widget, const Rgb& fill) {
    widget.setFillColor(QColor(fill.red, fill.green, fill.blue));
}

void showText(QLineEdit& box, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    // Rewriting an unchanged text would move the cursor under the surveyor's hands.
    if (box.text() != shown) {
        box.setText(shown);
    }
}

bool isEnterKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// A button that gives the command of `action`: a click triggers the action, and the
// button takes typing and clicks while the action is enabled.
void triggerFrom(QAbstractButton& button, QAction& action) {
    QObject::connect(&button, &QAbstractButton::clicked, &action, &QAction::trigger);
    const auto followEnabled = [&button, &action] { button.setEnabled(action.isEnabled()); };
    QObject::connect(&action, &QAction::changed, &button, followEnabled);
    followEnabled();
}

// How long after the last key a header or bench-mark text is given to the run.
constexpr int kRunBoxPauseMs = 1000;

// A window kept one at a time: made when there is none, then shown and brought forward.
template <class Window, class Make> void showOne(QPointer<Window>& window, Make make) {
    if (!window) {
        window = make();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), chooser_(fileDialogs()) {
    importQuestions_ = importDialogs(&showRefusal);
    createControls();
    createLevelLink();
    createMenus();
    connectCommands();
    reset();
}

MainWindow::~MainWindow() {
    // An About window left open outlives this window while the program runs, not
    // beyond.
    delete about_.data();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    commitRunBoxes();
    letRunFileGo();
    QMainWindow::closeEvent(event);
}

void MainWindow::connectCommands() {
    // A command given by a button and a menu item is one action: the button triggers it.
    connect(m_.addEntry, &QAction::triggered, this, &MainWindow::addEntry);
    connect(m_.deleteLast, &QAction::triggered, this, &MainWindow::deleteLast);
    connect(m_.turningPointMode, &QAction::triggered, this,
            [this] { selectMode(EntryMode::TurningPoint); });
    connect(m_.intermediateMode, &QAction::triggered, this,
            [this] { selectMode(EntryMode::IntermediateSight); });
    triggerFrom(*c_.addButton, *m_.addEntry);
    triggerFrom(*c_.deleteButton, *m_.deleteLast);
    // `clicked`, not `toggled`: a click on the mode already selected selects it again,
    // which is how the surveyor re-enables the foresight box after the bench mark.
    triggerFrom(*c_.turningPointOption, *m_.turningPointMode);
    triggerFrom(*c_.intermediateOption, *m_.intermediateMode);
    // "@" on the menu bar is Ayuda's Acerca De.
    connect(m_.aboutBarItem, &QAction::triggered, m_.about, &QAction::trigger);
    connect(m_.about, &QAction::triggered, this, &MainWindow::showAboutWindow);
    // Not Archivo's Salir: the button closes this window only.
    connect(c_.exitButton, &QPushButton::clicked, this, &MainWindow::closeWindow);

    connect(m_.print, &QAction::triggered, this, &MainWindow::printBook);
    connect(m_.quit, &QAction::triggered, this, &MainWindow::quit);
    connect(m_.newRun, &QAction::triggered, this, &MainWindow::newRun);
    connect(m_.openRun, &QAction::triggered, this, &MainWindow::openRun);
    connect(m_.saveAs, &QAction::triggered, this, &MainWindow::saveAs);
    // The list is read again as it opens: a file removed meanwhile is left out.
    connect(m_.recentRuns, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    connectCorrections();
    connect(m_.closing, &QAction::triggered, this, &MainWindow::showClosing);
    connect(m_.qualityControl, &QAction::triggered, this, &MainWindow::showQualityControl);
    connect(m_.surveyRecord, &QAction::triggered, this, &MainWindow::editSurvey);
    connect(m_.collimation, &QAction::triggered, this, &MainWindow::editCollimation);
    connect(m_.help, &QAction::triggered, this, &MainWindow::showHelp);
    connect(&events_, &DocumentEvents::changed, this, &MainWindow::documentChanged);
    connect(m_.bookDigits, &QAction::toggled, this, &MainWindow::showBookDigits);
    connect(m_.distances, &QAction::toggled, this, &MainWindow::showDistances);
    connect(m_.threeWires, &QAction::toggled, this, &MainWindow::showThreeWires);
    connect(m_.profile, &QAction::toggled, this, &MainWindow::showProfile);
    m_.profile->setChecked(profileSetting());
    // Esc on the grid, with no cell being corrected, goes back to the entry panel.
    c_.grid->installEventFilter(this);

    // A text box claims Ctrl+A (select all) for itself; the menu's shortcuts must win.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->installEventFilter(this);
    }
    runBoxTimer_ = new QTimer(this);
    runBoxTimer_->setObjectName(QStringLiteral("runBoxTimer"));
    runBoxTimer_->setSingleShot(true);
    runBoxTimer_->setInterval(kRunBoxPauseMs);
    connect(runBoxTimer_, &QTimer::timeout, this, &MainWindow::commitRunBoxes);
    // The header and bench-mark boxes give the run their text as the surveyor leaves
    // them, or a second after the last key.
    runBoxWatcher_.onLeft(
        [this](QLineEdit& box) { commitRunBox(&box, RefusalShown::AfterTheFocusMoves); });
    for (QLineEdit* box :
         {c_.headerBoxes[0], c_.headerBoxes[1], c_.headerBoxes[2], c_.benchMarkBox}) {
        connect(box, &QLineEdit::textEdited, runBoxTimer_, qOverload<>(&QTimer::start));
        runBoxWatcher_.watch(box);
    }
}

void MainWindow::reset() {
    document_.reset();
    clearEntryBoxes();
    events_.setBookDigits(m_.bookDigits->isChecked());
    showDistanceColumns(*c_.grid, m_.distances->isChecked());
    showWireColumns(*c_.grid, m_.threeWires->isChecked());
    showCorrectionColumn(*c_.grid, false);
    fitGridToHeight();
    startNewRun();
}

void MainWindow::addEntry() {
    const TypedEntry typed = typedEntry();
    if (!confirmDoubts(static_cast<int>(document_.run().entries.size()) + 1, typed)) {
        return;
    }
    // Refused, the entry stays in its boxes to be mended.
    if (!changeRun([&] { return document_.addEntry(typed); })) {
        return;
    }
    clearEntryBoxes();
    c_.grid->scrollToBottom();
    focusFirstEntryControl();
}

void MainWindow::deleteLast() {
    if (!changeRun([this] { return document_.deleteLast(); })) {
        return;
    }
    focusFirstEntryControl();
}

bool MainWindow::confirmDoubts(int record, const TypedEntry& typed) {
    // Esc books nothing and leaves the entry in its boxes to be mended.
    return confirmDoubts(document_.typedDoubts(record, typed));
}

bool MainWindow::confirmDoubts(const std::vector<ReadingDoubt>& doubts) {
    // One question for each thing that looks wrong; Enter books it as typed.
    for (const ReadingDoubt& doubt : doubts) {
        QMessageBox box(QMessageBox::Question, kProgramTitle,
                        QString::fromStdString(doubtQuestion(doubt)),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("dudaLectura"));
        box.button(QMessageBox::Yes)->setText(tr("&Anotar"));
        box.button(QMessageBox::No)->setText(tr("&Corregir"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        const bool book = box.exec() == QMessageBox::Yes;
        // Typing goes on in this window, where it was.
        activateWindow();
        if (!book) {
            return false;
        }
    }
    return true;
}

bool MainWindow::changeRun(const std::function<std::optional<Message>()>& command,
                           RefusalShown shown) {
    const std::optional<Message> refusal = command();
    showPanel();
    if (!refusal) {
        return true;
    }
    if (shown == RefusalShown::AtOnce) {
        showRefusal(this, *refusal);
    } else {
        QTimer::singleShot(0, this, [this, message = *refusal] { showRefusal(this, message); });
    }
    return false;
}

void MainWindow::commitRunBox(QLineEdit* box, RefusalShown shown) {
    if (box == c_.benchMarkBox) {
        // As read: the box showing the run's elevation to its places is no new one.
        const std::optional<std::string> typed = typedEntry().benchMark;
        if (!typed || *typed == document_.run().benchMark) {
            return;
        }
        changeRun(
            [&] {
                auto refusal = document_.setBenchMark(*typed);
                if (refusal) {
                    // The box shows the run's elevation again: the records are reduced
                    // from it.
                    showText(*c_.benchMarkBox, document_.run().benchMark);
                }
                return refusal;
            },
            shown);
        return;
    }
    const std::string text = box->text().toStdString();
    const auto field = static_cast<std::size_t>(
        std::find(c_.headerBoxes.begin(), c_.headerBoxes.end(), box) - c_.headerBoxes.begin());
    if (text == document_.run().header[field]) {
        return;
    }
    changeRun(
        [&] {
            auto refusal = document_.setHeader(static_cast<HeaderField>(field), text);
            if (refusal) {
                // The box shows what the run holds, which the paper prints.
                showText(*box, document_.run().header[field]);
            }
            return refusal;
        },
        shown);
}

void MainWindow::commitRunBoxes() {
    runBoxTimer_->stop();
    for (QLineEdit* box :
         {c_.headerBoxes[0], c_.headerBoxes[1], c_.headerBoxes[2], c_.benchMarkBox}) {
        commitRunBox(box, RefusalShown::AtOnce);
    }
}

void MainWindow::selectMode(EntryMode mode) {
    // Choosing a mode, even the one selected, starts the entry afresh.
    document_.selectMode(mode);
    clearEntryBoxes();
    showPanel();
    focusFirstEntryControl();
}

void MainWindow::closeWindow() {
    // Only this window: an open About window stays, and the program ends with the last
    // window.
    close();
}

void MainWindow::quit() {
    close();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void MainWindow::showAboutWindow() {
    // One About window at a time: a second request brings the open one forward. It has
    // no parent, so that it may stay open after this window closes.
    showOne(about_, [] { return new AboutWindow(); });
}

void MainWindow::showClosing() {
    // Beside the book, which stays usable: the closing follows what is booked.
    showOne(closing_, [this] {
        auto* window = new ClosingWindow(events_, &showRefusal, this);
        window->setWindowFlag(Qt::Window);
        window->setRegisterLookup(registerLookup(window));
        return window;
    });
}

void MainWindow::showQualityControl() {
    showOne(control_, [this] {
        auto* window = new ControlWindow(events_, &showRefusal, this);
        window->setWindowFlag(Qt::Window);
        return window;
    });
}

void MainWindow::editSurvey() {
    commitRunBoxes();
    const SurveyRecord& survey = document_.run().survey;
    // A run not yet booked, or kept before its day was recorded, is offered today.
    const std::string day =
        survey[SurveyField::Date].empty() ? dayOf(document_.now()) : survey[SurveyField::Date];
    const QString collimation =
        survey.collimation
            ? collimationSummary(*survey.collimation, chosenStandard(document_.run().standard))
            : QString();
    SurveyDialog dialog(survey, day, collimation, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const SurveyRecord given = dialog.record();
    changeRun([&] { return document_.setSurvey(given); });
}

void MainWindow::editCollimation() {
    commitRunBoxes();
    const SurveyRecord& survey = document_.run().survey;
    // A new test is the day's: the level is tested before the job.
    CollimationDialog dialog(survey.collimation, chosenStandard(document_.run().standard),
                             dayOf(document_.now()), this);
    if (dialog.exec() != QDialog::Accepted || !dialog.test()) {
        return;
    }
    SurveyRecord tested = survey;
    tested.collimation = dialog.test();
    changeRun([&] { return document_.setSurvey(tested); });
}

void MainWindow::showHelp() {
    showOne(help_, [this] {
        auto* window = new HelpWindow(this);
        window->setWindowFlag(Qt::Window);
        return window;
    });
}

void MainWindow::printBook() {
    // The printed header is the run's: what is still being typed goes with it.
    commitRunBoxes();
    openPrintPreview(*this, document_, events_.display().bookDigits);
}

TypedEntry MainWindow::typedEntry() const {
    const auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
    TypedEntry typed;
    if (document_.mode() == EntryMode::TurningPoint) {
        typed = {text(c_.pointBox), text(c_.backsightBox), text(c_.foresightBox)};
    } else {
        typed = {text(c_.intermediatePointBox), text(c_.intermediateReadingBox), {}};
    }
    if (c_.benchMarkBox->text() != benchMarkShown_) {
        typed.benchMark = text(c_.benchMarkBox);
    }
    return typed;
}

void MainWindow::clearEntryBoxes() {
    for (QLineEdit* box : {c_.pointBox, c_.backsightBox, c_.foresightBox, c_.intermediatePointBox,
                           c_.intermediateReadingBox}) {
        box->clear();
    }
}

void MainWindow::showHeaderBoxes(bool always) {
    for (std::size_t field = 0; field < c_.headerBoxes.size(); ++field) {
        const std::string& run = document_.run().header[field];
        if (always || run != headerShown_[field]) {
            headerShown_[field] = run;
            showText(*c_.headerBoxes[field], run);
        }
    }
}

void MainWindow::documentChanged(const DocumentChange& change) {
    // Whoever changed the run: the results and the next record's caption follow the
    // reduction, the header and bench-mark boxes the run's texts (an undo puts them
    // back), the caption the run's file (a new run's first change makes it).
    showResults();
    if (change.header) {
        showHeaderBoxes(change.runOpened);
    }
    if (change.benchMark) {
        showText(*c_.benchMarkBox, document_.run().benchMark);
    }
    // A reading finer than the run's places, or Cifras del libro, writes the bench
    // mark anew.
    showBenchMarkBox(change.header || change.benchMark);
    showRunFile();
    if (change.undoState) {
        showUndoItems();
    }
    if (change.survey || change.runOpened) {
        showCorrectionColumn(*c_.grid, correctsForCollimation(document_.run()));
        fitGridToHeight(); // the columns share the grid's width anew
    }
    // The level tested for this run is offered to the next run of the day: the newest
    // test, so that a run of last week looked at again leaves today's.
    if ((change.survey || change.runOpened) && document_.run().survey.collimation) {
        const CollimationTest& test = *document_.run().survey.collimation;
        ProgramSettings settings;
        const std::optional<CollimationTest> kept =
            collimationFromLine(settings.lastCollimationTest().toStdString());
        if (!kept || kept->day <= test.day) { // ISO days sort as they fall
            settings.setLastCollimationTest(QString::fromStdString(collimationLine(test)));
        }
    }
}

void MainWindow::offerDaysCollimation() {
    const std::optional<CollimationTest> last = collimationFromLine(
        ProgramSettings().lastCollimationTest().toStdString());
    const SurveyRecord& survey = document_.run().survey;
    if (!last || survey.collimation || last->day != dayOf(document_.now())) {
        return;
    }
    QMessageBox box(QMessageBox::Question, kProgramTitle,
                    tr("¿Tomar para esta libreta la prueba de colimación de hoy?\n%1")
                        .arg(collimationSummary(*last, chosenStandard(document_.run().standard))),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("tomarColimacion"));
    box.button(QMessageBox::Yes)->setText(tr("&Tomar"));
    box.button(QMessageBox::No)->setText(tr("&No"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    const bool take = box.exec() == QMessageBox::Yes;
    activateWindow();
    if (take) {
        SurveyRecord taken = survey;
        taken.collimation = last;
        changeRun([&] { return document_.setSurvey(taken); });
    }
}

void MainWindow::showResults() {
    const ResultTexts texts = resultTexts(document_.run(), document_.reduction(), events_.display());
    showText(*c_.differenceBox, texts.difference);
    showText(*c_.backsightTotal, texts.sumBacksights);
    showText(*c_.foresightTotal, texts.sumForesights);
    const QString caption =
        tr("Registro N° %1").arg(static_cast<int>(document_.run().entries.size()) + 1);
    if (c_.nextRecordCaption->text() != caption) {
        c_.nextRecordCaption->setText(caption);
        c_.nextRecordCaption->adjustSize(); // the caption is sized to its text
    }
}

QWidget* MainWindow::entryControl(EntryControl control) const {
    switch (control) {
    case EntryControl::Point:
        return c_.pointBox;
    case EntryControl::Backsight:
        return c_.backsightBox;
    case EntryControl::Foresight:
        return c_.foresightBox;
    case EntryControl::IntermediatePoint:
        return c_.intermediatePointBox;
    case EntryControl::IntermediateReading:
        return c_.intermediateReadingBox;
    case EntryControl::AddButton:
        return c_.addButton;
    }
    return nullptr;
}

void MainWindow::showBenchMarkBox(bool fromRun) {
    const QString typed = c_.benchMarkBox->text();
    const bool runsOwn = typed == benchMarkShown_ ||
                         (fromRun && typed.toStdString() == document_.run().benchMark);
    if (!runsOwn) {
        return;
    }
    benchMarkShown_ =
        QString::fromStdString(shownBenchMark(document_.run(), events_.display()));
    showText(*c_.benchMarkBox, benchMarkShown_.toStdString());
}

void MainWindow::showPanel() {
    showBenchMarkBox(true);
    showResults();
    // Which boxes take typing, the lamps and the tab order follow from the mode.
    const PanelState state = panelState(document_.mode(), document_.foresightHeld());
    for (QLineEdit* box : {c_.pointBox, c_.backsightBox}) {
        box->setEnabled(state.turningPointBoxes);
    }
    c_.foresightBox->setEnabled(state.foresightBox);
    for (QLineEdit* box : {c_.intermediatePointBox, c_.intermediateReadingBox}) {
        box->setEnabled(state.intermediateBoxes);
    }
    showLamp(*c_.turningPointLamp, state.turningPointLamp);
    showLamp(*c_.intermediateLamp, state.intermediateLamp);
    c_.turningPointOption->setChecked(document_.mode() == EntryMode::TurningPoint);
    c_.intermediateOption->setChecked(document_.mode() == EntryMode::IntermediateSight);
    showTabOrder(state.tabOrder);
}

void MainWindow::showTabOrder(const std::vector<EntryControl>& entryOrder) {
    // The mode's entry controls first, as the panel orders them; then the rest of the
    // window in a fixed order.
    std::vector<QWidget*> chain;
    for (EntryControl control : entryOrder) {
        chain.push_back(entryControl(control));
    }
    chain.insert(chain.end(),
                 {c_.deleteButton, c_.turningPointOption, c_.intermediateOption, c_.benchMarkBox,
                  c_.headerBoxes[0], c_.headerBoxes[1], c_.headerBoxes[2], c_.grid, c_.exitButton,
                  c_.differenceBox, c_.backsightTotal, c_.foresightTotal});
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

void MainWindow::focusFirstEntryControl() {
    for (EntryControl control :
         panelState(document_.mode(), document_.foresightHeld()).tabOrder) {
        QWidget* widget = entryControl(control);
        if (widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        fitGridToHeight();
    }
    if (watched == c_.grid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // An open cell editor takes its own Esc (it cancels the correction) before this.
        focusFirstEntryControl();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action :
             {m_.addEntry, m_.deleteLast, m_.quit, m_.newRun, m_.openRun, m_.saveAs, m_.undo,
              m_.redo, m_.turningPointMode, m_.intermediateMode}) {
            if (action->shortcuts().contains(pressed)) {
                // Left unaccepted, the key goes on to the menu's shortcut.
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // The add button is the window's default button: Enter in any box books the entry.
    // A box passes Enter on to its window; a focused button takes it for itself.
    if (isEnterKey(*event)) {
        m_.addEntry->trigger();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace tarquela
